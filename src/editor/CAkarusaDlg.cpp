#include "editor/CAkarusaDlg.h"

namespace {
constexpr ValueDlgText kText{"明るさの設定", "明るさ", "(0から200%)", " %"};
} // namespace

CAkarusaDlg::CAkarusaDlg(QWidget* parent) : CValueDlg(kText, 100, 0, 200, parent) {}
