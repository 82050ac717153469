/*
 * Edits the decorations of a text in a modal form. SetValue spreads a TextExtras over the widgets
 * and Value gathers one back from them, so the widgets hold the state, except for the outline
 * colour, which is kept in m_colour because the button only displays it. UpdateEnabled greys out
 * the fields that have no effect under the present choices, without clearing them.
 */
#include "editor/TextExtrasDialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The outline's width is shown in percent of the character height, stored in tenths of a percent.
constexpr double kPermillePerPercent = 10.0;

void PaintSwatch(QPushButton& button, const QColor& colour)
{
    // name() gives the colour as #rrggbb, the form a style sheet accepts, without its alpha.
    button.setStyleSheet(QStringLiteral("background-color: %1;").arg(colour.name()));
}

}  // namespace

TextExtrasDialog::TextExtrasDialog(const TextExtras& extras, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("文字の飾り"));

    auto* outlineBox = new QGroupBox(QStringLiteral("縁取り"), this);
    // The three buttons share one parent, which makes them exclusive: checking one unchecks the
    // others.
    m_none = new QRadioButton(QStringLiteral("なし"), outlineBox);
    m_edged = new QRadioButton(QStringLiteral("縁取り（文字の周りに縁）"), outlineBox);
    m_hollow = new QRadioButton(QStringLiteral("袋文字（縁だけ）"), outlineBox);
    m_width = new QDoubleSpinBox(outlineBox);
    m_width->setRange(kMinOutlinePermille / kPermillePerPercent, kMaxOutlinePermille / kPermillePerPercent);
    m_width->setDecimals(1);
    m_width->setSingleStep(0.5);
    m_width->setSuffix(QStringLiteral(" %"));
    m_colourButton = new QPushButton(outlineBox);
    m_colourButton->setFixedWidth(48);
    auto* widthRow = new QFormLayout;
    widthRow->addRow(QStringLiteral("太さ（文字の高さに対して）"), m_width);
    widthRow->addRow(QStringLiteral("縁の色"), m_colourButton);
    auto* outlineLayout = new QVBoxLayout(outlineBox);
    outlineLayout->addWidget(m_none);
    outlineLayout->addWidget(m_edged);
    outlineLayout->addWidget(m_hollow);
    outlineLayout->addLayout(widthRow);

    auto* verticalBox = new QGroupBox(QStringLiteral("縦書き"), this);
    m_upright = new QCheckBox(QStringLiteral("縦中横（半角の数字・英字を一文字分に横に並べる）"), verticalBox);
    m_uprightThree = new QCheckBox(QStringLiteral("3文字まで（しないときは2文字まで）"), verticalBox);
    auto* verticalLayout = new QVBoxLayout(verticalBox);
    verticalLayout->addWidget(m_upright);
    verticalLayout->addWidget(m_uprightThree);

    m_wrap = new QSpinBox(this);
    m_wrap->setRange(0, kMaxWrapExtent);
    // The special text stands in for the minimum, so a wrap length of 0 reads as no wrapping.
    m_wrap->setSpecialValueText(QStringLiteral("折り返さない"));
    auto* wrapRow = new QFormLayout;
    wrapRow->addRow(QStringLiteral("折り返す長さ（行の長さ、縦書きは列の長さ）"), m_wrap);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The buttons only close the dialog. What was entered stays in the widgets until Value() is
    // called.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_colourButton, &QPushButton::clicked, this, &TextExtrasDialog::ChooseColour);
    // Changing the choice toggles two buttons and so runs UpdateEnabled twice, which does no harm
    // because it only reads the present state.
    for (QRadioButton* choice : {m_none, m_edged, m_hollow})
        connect(choice, &QRadioButton::toggled, this, &TextExtrasDialog::UpdateEnabled);
    connect(m_upright, &QCheckBox::toggled, this, &TextExtrasDialog::UpdateEnabled);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(outlineBox);
    layout->addWidget(verticalBox);
    layout->addLayout(wrapRow);
    layout->addWidget(buttons);
    // This comes last because SetValue writes to the widgets made above.
    SetValue(extras);
}

QRadioButton* TextExtrasDialog::OutlineChoice(TextOutline outline) const
{
    switch (outline) {
    case TextOutline::Edged: return m_edged;
    case TextOutline::Hollow: return m_hollow;
    case TextOutline::None: break;
    }
    // None and any value outside the enum select the button for no outline, so the result is never
    // null.
    return m_none;
}

TextExtras TextExtrasDialog::Value() const
{
    TextExtras extras;
    extras.outline = m_edged->isChecked()    ? TextOutline::Edged
                     : m_hollow->isChecked() ? TextOutline::Hollow
                                             : TextOutline::None;
    // Tenths of a percent again: 2.5 % is stored as 25. Rounding matters because the
    // floating-point product can fall just under the whole number, and a plain cast would then
    // lose one.
    extras.outlinePermille = static_cast<uint16_t>(std::lround(m_width->value() * kPermillePerPercent));
    extras.outlineRed = static_cast<uint8_t>(m_colour.red());
    extras.outlineGreen = static_cast<uint8_t>(m_colour.green());
    extras.outlineBlue = static_cast<uint8_t>(m_colour.blue());
    // The box for three characters counts only while the upright box is checked. With it unchecked
    // the run is off, whatever the other box still shows.
    extras.uprightRun = !m_upright->isChecked()       ? kUprightRunOff
                        : m_uprightThree->isChecked() ? kMaxUprightRun
                                                      : kNewTextUprightRun;
    extras.wrapExtent = static_cast<uint16_t>(m_wrap->value());
    return extras;
}

void TextExtrasDialog::SetValue(const TextExtras& extras)
{
    OutlineChoice(extras.outline)->setChecked(true);
    // The spin box clamps to its range, so a stored width below kMinOutlinePermille comes back
    // from Value() as that minimum.
    m_width->setValue(extras.outlinePermille / kPermillePerPercent);
    SetOutlineColour(QColor(extras.outlineRed, extras.outlineGreen, extras.outlineBlue));
    m_upright->setChecked(extras.uprightRun != kUprightRunOff);
    // Just three settings can be shown. A run that is neither off nor kMaxUprightRun leaves this
    // box clear and comes back as kNewTextUprightRun.
    m_uprightThree->setChecked(extras.uprightRun == kMaxUprightRun);
    m_wrap->setValue(extras.wrapExtent);
    // A button set to the state it already has emits no toggled signal. Without this call, an
    // upright box that starts unchecked and stays so would leave the box for three characters
    // enabled.
    UpdateEnabled();
}

// Sets the colour and its swatch together, so that the button shows what Value() will return.
void TextExtrasDialog::SetOutlineColour(const QColor& colour)
{
    m_colour = colour;
    PaintSwatch(*m_colourButton, colour);
}

void TextExtrasDialog::ChooseColour()
{
    const QColor chosen = QColorDialog::getColor(m_colour, this, QStringLiteral("縁の色"));
    // A cancelled colour dialog returns an invalid colour, and the present one then stays.
    if (chosen.isValid())
        SetOutlineColour(chosen);
}

void TextExtrasDialog::UpdateEnabled()
{
    // Disabled fields keep their values, and Value() still reads the width and colour when there
    // is no outline, so switching the outline off and on again loses neither.
    const bool outlined = !m_none->isChecked();
    m_width->setEnabled(outlined);
    m_colourButton->setEnabled(outlined);
    m_uprightThree->setEnabled(m_upright->isChecked());
}
