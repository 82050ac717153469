#pragma once
// The rotation dialog: an angle from -180 to 180 degrees on a scroll bar, and "補間処理" to fill
// the holes rotating leaves. The size stays 100.

#include "editor/OperationDialog.h"

class QCheckBox;
class QLineEdit;
class QScrollBar;

class CKaitenDlg : public OperationDialog {
    Q_OBJECT
public:
    explicit CKaitenDlg(QWidget* parent = nullptr);

    int m_nAngle = 0;
    int m_nSize = 100;
    int m_bFill = 1;

protected:
    void OnInitDialog() override;
    void ReadControls() override;

private:
    void OnFillClicked();

    QLineEdit* m_edit1000;
    QScrollBar* m_bar1003;
    QCheckBox* m_check1002;
};
