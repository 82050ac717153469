/*
 * Sets up the shared value dialog for a hue with words of its own, then adds a row of three colour
 * marks under the bar.
 */
#include "editor/CColorizeDlg.h"

#include <QBoxLayout>
#include <QLabel>

#include "editor/DialogPictures.h"

namespace {
constexpr ValueDialogText kText{"カラーライズの設定", "色相", "(0から255)", ""};
constexpr int kMarkSize = 7;

QLabel* Mark(QWidget* parent, const QColor& colour)
{
    auto* label = new QLabel(parent);
    label->setPixmap(ColourMark(colour, kMarkSize));
    return label;
}
}  // namespace

CColorizeDlg::CColorizeDlg(QWidget* parent)
    : CValueDlg(kText, PictureEditArgumentOf(PictureEditKind::Colorize, 0), parent)
{
    // The hue runs from red through green to blue along the bar.
    auto* marks = new QHBoxLayout;
    marks->addWidget(Mark(this, Qt::red));
    // The equal stretches hold red and blue at the ends and green midway.
    marks->addStretch();
    marks->addWidget(Mark(this, Qt::green));
    marks->addStretch();
    marks->addWidget(Mark(this, Qt::blue));
    BelowBar()->addLayout(marks);
}
