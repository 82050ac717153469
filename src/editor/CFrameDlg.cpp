/*
 * Edits a picture's frame and shows the result as it changes. The constructor loads the controls
 * from the seven arguments of the starting edit, and Edit() reads them back in the same order.
 * Changes to the shape, border, feather, pattern or colour end in Refresh, which updates the
 * colour button and passes the present edit to the preview.
 */
#include "editor/CFrameDlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

#include "design/FrameWagara.h"
#include "editor/FramePreview.h"
#include "editor/OperationDialogService.h"
#include "imaging/FrameShape.h"
#include "model/FramePatterns.h"

namespace {

// In the order of the shapes' numbers.
constexpr std::array<const char*, kFrameShapeCount> kShapeNames = {"円",
                                                                   "楕円",
                                                                   "角丸四角",
                                                                   "ハート",
                                                                   "雲形",
                                                                   "扇形",
                                                                   "花形",
                                                                   "切手形（ミシン目）",
                                                                   "ポラロイド（白い縁）",
                                                                   "縁取り（色の縁）"};

const PictureEditArgument& FrameArgument(size_t index)
{
    return PictureEditArgumentOf(PictureEditKind::Frame, index);
}

QSpinBox* PercentBox(size_t argument, int value, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    // The range goes first because setValue clamps to the range in force; a new spin box stops at
    // 99, so a value of 100 would be cut.
    box->setRange(FrameArgument(argument).low, FrameArgument(argument).high);
    box->setSuffix(QStringLiteral(" %"));
    box->setValue(value);
    return box;
}

}  // namespace

// The arguments are, in order: shape, border width, feather, red, green, blue, pattern. at()
// throws if the edit holds fewer than it needs.
CFrameDlg::CFrameDlg(const PictureEdit& start, QImage picture, QWidget* parent)
    : OperationDialog(parent), m_shape(new QComboBox(this)), m_width(PercentBox(1, start.arguments.at(1), this)),
      m_feather(PercentBox(2, start.arguments.at(2), this)), m_pattern(new QComboBox(this)),
      m_colourButton(new QPushButton(this)), m_preview(new FramePreview(std::move(picture), this)),
      m_colour(start.arguments.at(3), start.arguments.at(4), start.arguments.at(5))
{
    setWindowTitle(QStringLiteral("フレーム"));
    for (const char* name : kShapeNames)
        m_shape->addItem(QString::fromUtf8(name));
    // A shape's number is its place in the list, so the names must stay in number order.
    m_shape->setCurrentIndex(start.arguments.at(0));
    // Patterns are known by their item data rather than by position, so this extra first item does
    // not shift their numbers.
    m_pattern->addItem(QStringLiteral("なし（縁の色）"), kNoFramePattern);
    for (const WagaraKindRow& row : WagaraKindTable())
        m_pattern->addItem(QString::fromUtf8(row.name), FramePatternNumber(row.kind));
    // findData gives -1 for a number not in the list, which becomes 0, the item for no pattern.
    m_pattern->setCurrentIndex(std::max(0, m_pattern->findData(start.arguments.at(6))));
    auto* layout = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("形(&S)"), m_shape);
    form->addRow(QStringLiteral("縁の幅(&W)（短い辺に対して）"), m_width);
    form->addRow(QStringLiteral("縁の色(&C)"), m_colourButton);
    form->addRow(QStringLiteral("縁の和柄(&P)"), m_pattern);
    form->addRow(QStringLiteral("ぼかし(&B)（短い辺に対して）"), m_feather);
    columns->addLayout(form);
    columns->addWidget(m_preview);
    layout->addLayout(columns);
    AddOkCancel(layout, QStringLiteral("OK"), QStringLiteral("ｷｬﾝｾﾙ"));
    ShowColour();
    // A cancelled colour choice returns nothing and leaves the colour as it was.
    connect(m_colourButton, &QPushButton::clicked, this, [this] {
        if (const std::optional<QColor> chosen = OperationDialogService::Instance().ChooseColour(m_colour, this))
            SetColour(*chosen);
    });
    // Connected after the starting values are in, so filling the controls does not redraw the
    // preview each time; the one Refresh at the end draws it first.
    connect(m_shape, &QComboBox::currentIndexChanged, this, &CFrameDlg::Refresh);
    connect(m_pattern, &QComboBox::currentIndexChanged, this, &CFrameDlg::Refresh);
    connect(m_width, &QSpinBox::valueChanged, this, &CFrameDlg::Refresh);
    connect(m_feather, &QSpinBox::valueChanged, this, &CFrameDlg::Refresh);
    Refresh();
}

void CFrameDlg::SetColour(const QColor& colour)
{
    m_colour = colour;
    ShowColour();
    Refresh();
}

void CFrameDlg::ShowColour()
{
    // name() gives the #rrggbb form, which serves both as the label and as the style sheet's
    // colour.
    m_colourButton->setText(m_colour.name());
    m_colourButton->setStyleSheet(QStringLiteral("background-color: %1").arg(m_colour.name()));
    // A 和柄 border takes the pattern's own colours.
    m_colourButton->setEnabled(m_pattern->currentData().toInt() == kNoFramePattern);
}

void CFrameDlg::Refresh()
{
    // The button is brought up to date here too, because choosing a pattern decides whether it can
    // be pressed.
    ShowColour();
    m_preview->Show(Edit());
}

PictureEdit CFrameDlg::Edit() const
{
    // The order must match the one the constructor reads. The border colour is returned even while
    // a pattern is chosen, so it is still there when the pattern is set back to none. Its alpha is
    // not part of the edit.
    return {PictureEditKind::Frame,
            {m_shape->currentIndex(), m_width->value(), m_feather->value(), m_colour.red(), m_colour.green(),
             m_colour.blue(), m_pattern->currentData().toInt()}};
}
