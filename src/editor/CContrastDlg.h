#pragma once
// The contrast dialog: contrast in percent, words and range from the operation's row.

#include "editor/CValueDlg.h"

class CContrastDlg : public CValueDlg {
    Q_OBJECT
public:
    explicit CContrastDlg(QWidget* parent = nullptr);
};
