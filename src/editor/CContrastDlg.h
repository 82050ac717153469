#pragma once
// The contrast dialog: contrast in percent, 0 to 200.

#include "editor/CValueDlg.h"

class CContrastDlg : public CValueDlg {
    Q_OBJECT
public:
    explicit CContrastDlg(QWidget* parent = nullptr);
};
