#pragma once
// The trapezoid dialog: a rate from 1 to 99 on a spin, and the side that narrows (1 top,
// 2 bottom, 3 left, 4 right) as one choice.

#include <utility>
#include <vector>

#include "editor/OperationDialog.h"

class QCheckBox;
class QLineEdit;
class UpDownControl;

class CDaikeiDlg : public OperationDialog {
    Q_OBJECT
public:
    explicit CDaikeiDlg(QWidget* parent = nullptr);

    int m_nRate = 50;
    int m_nSide = 0;

protected:
    void OnInitDialog() override;
    void ReadControls() override;

private:
    UpDownControl* m_spin1001;
    QLineEdit* m_edit1000;
    std::vector<std::pair<QCheckBox*, int>> m_boxes;
};
