#pragma once
// The watermark dialog: six patterns and "透かしなし" (7) as one choice.

#include <utility>
#include <vector>

#include "editor/OperationDialog.h"

class QCheckBox;

class CSukashiDlg : public OperationDialog {
    Q_OBJECT
public:
    explicit CSukashiDlg(QWidget* parent = nullptr);

    int m_nPattern = 0;

protected:
    void OnInitDialog() override;

private:
    std::vector<std::pair<QCheckBox*, int>> m_boxes;
};
