#include "addressui/AddressPreview.h"

#include <QPainter>

#include "output/AddressSidePainter.h"

namespace {

constexpr int kMarginPixels = 8;
// Between the faces of a sheet that has two (the unfolded 往復はがき), in mm of the card.
constexpr double kFaceGapMm = 6;

// The faces of the page one above the other, in mm.
QSizeF ShownSizeMm(const AddressPage& page)
{
    return {page.width, page.height * page.faces + kFaceGapMm * (page.faces - 1)};
}

}  // namespace

AddressPreview::AddressPreview(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(200, 296);
}

void AddressPreview::Show(AddressLayout layout, const AddressLayoutOptions& options, AddressFace face)
{
    m_layout = std::move(layout);
    m_options = options;
    m_face = face;
    updateGeometry();
    update();
}

QSize AddressPreview::sizeHint() const
{
    // The card at its real size on a screen of the usual density.
    const double pixelsPerMm = logicalDpiY() / 25.4;
    const QSizeF shown = ShownSizeMm(m_layout.page);
    return QSize(static_cast<int>(shown.width() * pixelsPerMm) + 2 * kMarginPixels,
                 static_cast<int>(shown.height() * pixelsPerMm) + 2 * kMarginPixels);
}

void AddressPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const AddressPage& page = m_layout.page;
    const QSizeF shown = ShownSizeMm(page);
    const double scale =
        std::min((width() - 2.0 * kMarginPixels) / shown.width(), (height() - 2.0 * kMarginPixels) / shown.height());
    painter.translate((width() - shown.width() * scale) / 2, (height() - shown.height() * scale) / 2);
    painter.scale(scale, scale);
    for (int sheetFace = 0; sheetFace < page.faces; ++sheetFace) {
        painter.save();
        painter.translate(0, sheetFace * (page.height + kFaceGapMm));
        PaintFace(painter, sheetFace);
        painter.restore();
    }
}

void AddressPreview::PaintFace(QPainter& painter, int sheetFace) const
{
    const AddressPage& page = m_layout.page;
    painter.setPen(QPen(Qt::darkGray, 0));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(0, 0, page.width, page.height));
    // An unfolded sheet folds down the middle; each face's address is on its left half.
    if (page.width > kCardWidthMm)
        painter.drawLine(QLineF(kCardWidthMm, 0, kCardWidthMm, page.height));
    if (HasPrintedBoxes(m_options.cardType))
        PaintPrintedBoxes(painter, RecipientBoxes(m_options.nudge));
    // The sender's boxes are on the user's cards already: shown where they were measured.
    if (sheetFace == 0 && m_options.sender && m_options.senderBoxes)
        PaintPrintedBoxes(painter, *m_options.senderBoxes);
    PaintAddressSide(painter, m_layout, m_face, sheetFace);
}
