#include "editor/CContrastDlg.h"

namespace {
constexpr ValueDlgText kText{"コントラストの設定", "コントラスト", "(0から200%)", " %"};
} // namespace

CContrastDlg::CContrastDlg(QWidget* parent) : CValueDlg(kText, 100, 0, 200, parent) {}
