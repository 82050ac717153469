/*
 * Offers the watermark patterns, plus a choice for none, as check boxes of which one is chosen at
 * a time. The constructor collects each box with its pattern number in m_boxes; MakeExclusive and
 * CheckExclusive both work from that list. The current choice lives in m_nPattern, which must be
 * set before OnInitDialog shows it.
 */
#include "editor/CSukashiDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "editor/DialogControls.h"
#include "editor/DialogPictures.h"
#include "imaging/DibWatermark.h"

namespace {
// Ties a control id to its caption and pattern number. The ids are not consecutive, so the pattern
// cannot be worked out from them.
struct PatternChoice {
    int id;
    const char* text;
    int pattern;
};
constexpr PatternChoice kPatterns[] = {
    {1002, "ﾊﾟﾀｰﾝ1", 0}, {1019, "ﾊﾟﾀｰﾝ2", 1}, {1021, "ﾊﾟﾀｰﾝ3", 2},
    {1023, "ﾊﾟﾀｰﾝ4", 3}, {1025, "ﾊﾟﾀｰﾝ5", 4}, {1027, "ﾊﾟﾀｰﾝ6", 5},
};
constexpr int kNoneId = 1012;
constexpr int kColumns = 3;
}  // namespace

CSukashiDlg::CSukashiDlg(QWidget* parent) : OperationDialog(parent)
{
    setWindowTitle(QStringLiteral("透かしパターン設定"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("パターンを選択して下さい"), this));
    auto* grid = new QGridLayout;
    int cell = 0;
    for (const PatternChoice& choice : kPatterns) {
        QCheckBox* box = MakeCheckBox(this, choice.id, QString::fromUtf8(choice.text));
        m_boxes.emplace_back(box, choice.pattern);
        // Fills the grid row by row: cell 4 lands in row 1, column 1.
        grid->addWidget(WithPicture(box, WatermarkPatternPicture(choice.pattern)), cell / kColumns, cell % kColumns);
        ++cell;
    }
    layout->addLayout(grid);
    QCheckBox* none = MakeCheckBox(this, kNoneId, QStringLiteral("透かしなし"));
    // The box for no watermark joins the same list, so it excludes the patterns and they exclude
    // it.
    m_boxes.emplace_back(none, kNoWatermark);
    layout->addWidget(none);
    AddOkCancel(layout, QStringLiteral("設定"), QStringLiteral("ｷｬﾝｾﾙ"));
    // Comes after the last emplace_back, so the list handed over holds every choice.
    MakeExclusive(m_boxes, this, [this](int pattern) { m_nPattern = pattern; });
}

void CSukashiDlg::OnInitDialog()
{
    CheckExclusive(m_boxes, m_nPattern);
}
