#pragma once
// The colorize dialog: a hue over the range of the operation's row (0 to 255), with red, green and blue marks below the bar as a
// hue scale.

#include "editor/CValueDlg.h"

class CColorizeDlg : public CValueDlg {
    Q_OBJECT
public:
    explicit CColorizeDlg(QWidget* parent = nullptr);
};
