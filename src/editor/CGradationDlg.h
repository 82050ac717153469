#pragma once
// The gradation dialog: direction and distribution as two choices, the strongest and weakest
// light in percent, the pitch, and which of red, green and blue it changes. Its edit boxes take
// typing, read back through their spins.

#include <utility>
#include <vector>

#include "editor/OperationDialog.h"

class QCheckBox;
class QLineEdit;
class UpDownControl;

class CGradationDlg : public OperationDialog {
    Q_OBJECT
public:
    explicit CGradationDlg(QWidget* parent = nullptr);

    int m_nDirection = 0;
    int m_nDistribution = 0;
    int m_nMaximum = 150;
    int m_nMinimum = 50;
    int m_nPitch = 1;
    int m_bRed = 1;
    int m_bGreen = 1;
    int m_bBlue = 1;
    // 0 until the dialog is set up, so its own edit writes change nothing.
    int m_bReady = 0;

protected:
    void OnInitDialog() override;

private:
    UpDownControl* MakeSpin(int id, QLineEdit* buddy);
    QCheckBox* MakeColourCheck(int id, int& member);
    void OnEditChanged(UpDownControl* spin, int& member);

    UpDownControl* m_spin1001;
    UpDownControl* m_spin1014;
    UpDownControl* m_spin1015;
    QLineEdit* m_edit1000;
    QLineEdit* m_edit1003;
    QLineEdit* m_edit1006;
    std::vector<std::pair<QCheckBox*, int>> m_directionBoxes;
    std::vector<std::pair<QCheckBox*, int>> m_distributionBoxes;
    QCheckBox* m_check1016 = nullptr;
    QCheckBox* m_check1017 = nullptr;
    QCheckBox* m_check1018 = nullptr;
};
