#pragma once
// The brightness dialog: brightness in percent, 0 to 200.

#include "editor/CValueDlg.h"

class CAkarusaDlg : public CValueDlg {
    Q_OBJECT
public:
    explicit CAkarusaDlg(QWidget* parent = nullptr);
};
