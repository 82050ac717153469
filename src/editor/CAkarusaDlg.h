#pragma once
// The brightness dialog: brightness in percent, words and range from the operation's row.

#include "editor/CValueDlg.h"

class CAkarusaDlg : public CValueDlg {
    Q_OBJECT
public:
    explicit CAkarusaDlg(QWidget* parent = nullptr);
};
