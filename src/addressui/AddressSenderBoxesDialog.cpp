/*
 * Edits the seven boxes for the sender's postal code as seven left edges plus one shared top,
 * width and height. The constructor fills the fields from the given boxes or from the suggestion,
 * and Boxes reads them back, so callers ask for the result after the dialog has closed.
 */
#include "addressui/AddressSenderBoxesDialog.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QDoubleSpinBox* MillimetreBox(double low, double high, double value, QWidget* parent)
{
    auto* box = new QDoubleSpinBox(parent);
    // Decimals and range come before the value, because the spin box rounds and clamps a value as
    // it is set.
    box->setDecimals(1);
    box->setSingleStep(0.1);
    box->setRange(low, high);
    box->setSuffix(QStringLiteral(" mm"));
    box->setValue(value);
    return box;
}

}  // namespace

PostalBoxes SuggestedSenderBoxes()
{
    // The lefts are 4 mm apart except for 5 mm between the third and fourth (14 to 19), which
    // separates the first three digits from the last four.
    constexpr std::array<double, 7> kLefts = {6.0, 10.0, 14.0, 19.0, 23.0, 27.0, 31.0};
    PostalBoxes boxes;
    for (size_t i = 0; i < boxes.size(); ++i)
        boxes[i] = {kLefts[i], 130.0, 3.5, 5.5};
    return boxes;
}

AddressSenderBoxesDialog::AddressSenderBoxesDialog(const std::optional<PostalBoxes>& boxes, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("差出人の郵便番号枠"));
    const PostalBoxes shown = boxes.value_or(SuggestedSenderBoxes());
    m_use = new QGroupBox(QStringLiteral("はがきに印刷された枠に入れる"), this);
    m_use->setCheckable(true);
    // Unticked, the group still shows the suggested numbers but disables its fields, and Boxes
    // returns nothing.
    m_use->setChecked(boxes.has_value());

    auto* form = new QFormLayout(m_use);
    for (size_t i = 0; i < m_lefts.size(); ++i) {
        m_lefts[i] = MillimetreBox(0.0, kCardWidthMm, shown[i].x, m_use);
        form->addRow(QStringLiteral("%1番目の枠の左端:").arg(i + 1), m_lefts[i]);
    }
    // Top, width and height are taken from the first box and apply to all seven.
    m_top = MillimetreBox(0.0, kCardHeightMm, shown[0].y, m_use);
    m_width = MillimetreBox(0.5, 20.0, shown[0].width, m_use);
    m_height = MillimetreBox(0.5, 20.0, shown[0].height, m_use);
    form->addRow(QStringLiteral("枠の上端:"), m_top);
    form->addRow(QStringLiteral("枠の幅:"), m_width);
    form->addRow(QStringLiteral("枠の高さ:"), m_height);

    auto* hint = new QLabel(QStringLiteral("はがきの左上の角から定規で測った長さです。"
                                           "枠に入れないときは、郵便番号を数字の列で印刷します。"),
                            this);
    hint->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addWidget(m_use);
    layout->addWidget(buttons);
}

std::optional<PostalBoxes> AddressSenderBoxesDialog::Boxes() const
{
    if (!m_use->isChecked())
        return std::nullopt;
    PostalBoxes boxes;
    for (size_t i = 0; i < boxes.size(); ++i)
        boxes[i] = {m_lefts[i]->value(), m_top->value(), m_width->value(), m_height->value()};
    return boxes;
}
