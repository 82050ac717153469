#include "addressui/AddressPreview.h"

#include <QPainter>

#include "output/AddressSidePainter.h"

namespace {

constexpr int kMarginPixels = 8;

} // namespace

AddressPreview::AddressPreview(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(200, 296);
}

void AddressPreview::Show(AddressLayout layout, const AddressLayoutOptions& options, AddressFace face)
{
    m_layout = std::move(layout);
    m_options = options;
    m_face = face;
    update();
}

QSize AddressPreview::sizeHint() const
{
    // The card at its real size on a screen of the usual density.
    const double pixelsPerMm = logicalDpiY() / 25.4;
    return QSize(static_cast<int>(kCardWidthMm * pixelsPerMm) + 2 * kMarginPixels,
                 static_cast<int>(kCardHeightMm * pixelsPerMm) + 2 * kMarginPixels);
}

void AddressPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double scale = std::min((width() - 2.0 * kMarginPixels) / kCardWidthMm,
                                  (height() - 2.0 * kMarginPixels) / kCardHeightMm);
    painter.translate((width() - kCardWidthMm * scale) / 2, (height() - kCardHeightMm * scale) / 2);
    painter.scale(scale, scale);
    painter.setPen(QPen(Qt::darkGray, 0));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(0, 0, kCardWidthMm, kCardHeightMm));
    if (HasPrintedBoxes(m_options.cardType))
        PaintPrintedBoxes(painter, RecipientBoxes(m_options.nudge));
    // The sender's boxes are on the user's cards already: shown where they were measured.
    if (m_options.sender && m_options.senderBoxes)
        PaintPrintedBoxes(painter, *m_options.senderBoxes);
    PaintAddressSide(painter, m_layout, m_face);
}
