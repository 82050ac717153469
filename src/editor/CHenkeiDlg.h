#pragma once
// The scale dialog: X and Y percentages over the range of the operation's row (20 to 100), each
// on a scroll bar with a read-only read-out.

#include "editor/OperationDialog.h"

class QLineEdit;
class QScrollBar;

class CHenkeiDlg : public OperationDialog {
    Q_OBJECT
public:
    explicit CHenkeiDlg(QWidget* parent = nullptr);

    int m_nScaleX = 100;
    int m_nScaleY = 100;

protected:
    void OnInitDialog() override;
    void ReadControls() override;

private:
    void OnHScroll();

    QLineEdit* m_edit1001;
    QLineEdit* m_edit1000;
    QScrollBar* m_bar1003;
    QScrollBar* m_bar1002;
};
