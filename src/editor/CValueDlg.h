#pragma once
// The one-value dialogs (brightness, contrast, colorize): a read-only edit box 1000 showing
// m_nValue and scroll bar 1006 over the dialog's range.

#include "editor/OperationDialog.h"

class QBoxLayout;
class QLineEdit;
class QScrollBar;

struct ValueDlgText {
    const char* caption;
    const char* name;       // the value's name above the bar
    const char* range;      // the range in words
    const char* unit;       // after the edit box; may be empty
};

class CValueDlg : public OperationDialog {
    Q_OBJECT
public:
    int m_nValue;

protected:
    CValueDlg(const ValueDlgText& text, int value, int minimum, int maximum, QWidget* parent);

    void OnInitDialog() override;
    void ReadControls() override;
    // Where a subclass adds what it shows below the bar.
    QBoxLayout* BelowBar() const { return m_below; }

private:
    QLineEdit* m_edit1000;
    QScrollBar* m_bar1006;
    QBoxLayout* m_below;
};
