#pragma once
// The one-value dialogs (brightness, contrast, colorize, and every operation whose row gives a
// value dialog's words): a read-only edit box 1000 showing m_nValue and scroll bar 1006 over the
// range of the operation's argument, starting where the argument starts.

#include "editor/OperationDialog.h"
#include "model/PictureEdit.h"

class QBoxLayout;
class QLineEdit;
class QScrollBar;

class CValueDlg : public OperationDialog {
    Q_OBJECT
public:
    int m_nValue;

protected:
    CValueDlg(const ValueDialogText& text, const PictureEditArgument& argument, QWidget* parent);

    void OnInitDialog() override;
    void ReadControls() override;
    // Where a subclass adds what it shows below the bar.
    QBoxLayout* BelowBar() const { return m_below; }

private:
    QLineEdit* m_edit1000;
    QScrollBar* m_bar1006;
    QBoxLayout* m_below;
};
