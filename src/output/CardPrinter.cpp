#include "output/CardPrinter.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

#include "card/CardDrawLayers.h"
#include "card/CardGround.h"
#include "card/ClipDisplay.h"
#include "design/CardStamps.h"
#include "design/StampPainter.h"
#include "model/CHagiroDoc.h"
#include "output/PaperSize.h"
#include "output/PdfPhotoPassThrough.h"
#include "platform/MessageService.h"
#include "text/CClptext.h"

namespace {

// A postcard's size in millimetres, and the smallest printable page it is printed at.
constexpr int kPostcardShort = 93;
constexpr int kPostcardLong = 130;
constexpr int kPageShortLimit = 100;
constexpr int kPageLongLimit = 150;
// The はがき sheet.
constexpr double kHagakiShortMm = 100;
constexpr double kHagakiLongMm = 148;
constexpr double kMmPerInch = 25.4;
// How far a ground reaches past the card's edges: on paper the printable area cuts it; on a
// borderless print it is the overspray a shifted sheet still finds under its edges.
constexpr double kPrintBleedMm = 3;
constexpr double kBorderlessOversprayMm = 2;

RECT Offset(RECT rect, int dx, int dy)
{
    return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

// Moves a text block by (dx, dy) for one print and back when it goes out of scope. The block is
// shifted as it stands, whatever its position: a move bound to the card's edges could be refused
// on one way and granted on the other, leaving the block displaced after printing.
class ShiftedText {
public:
    ShiftedText(CClptext& text, int dx, int dy)
        : m_text(text), m_rcText(text.m_rcText), m_rcFrame(text.m_rcFrame), m_rcShadow(text.m_rcShadow)
    {
        text.m_rcText = Offset(m_rcText, dx, dy);
        text.m_rcFrame = Offset(m_rcFrame, dx, dy);
        text.m_rcShadow = Offset(m_rcShadow, dx, dy);
    }
    ~ShiftedText()
    {
        m_text.m_rcText = m_rcText;
        m_text.m_rcFrame = m_rcFrame;
        m_text.m_rcShadow = m_rcShadow;
    }
    ShiftedText(const ShiftedText&) = delete;
    ShiftedText& operator=(const ShiftedText&) = delete;

private:
    CClptext& m_text;
    RECT m_rcText;
    RECT m_rcFrame;
    RECT m_rcShadow;
};

// Where a picture's rectangle lands in printer pixels, truncated as the picture's print truncates it.
QRect PrintedRect(const RECT& rc, float sx, float sy)
{
    const auto at = [](float scale, int32_t units) { return static_cast<int>(scale * static_cast<float>(units)); };
    return QRect(QPoint(at(sx, rc.left), at(sy, rc.top)), QPoint(at(sx, rc.right) - 1, at(sy, rc.bottom) - 1));
}

void PrintText(QPainter& painter, CClptext& text, const QRect& rcCard, float sx, float sy)
{
    const ShiftedText shifted(text, -rcCard.x(), -rcCard.y());
    text.Print(painter, kTextFrameHidden, sx, sy);
}

// On a はがき sheet that holds a postcard, and when the placement asks so, the card area at
// postcard size in the middle of the sheet rather than where the printable page puts it.
CardPlace PlaceCard(const QPaintDevice& device, bool vertical, const QSize& cardUnits, const PrinterPage& page,
                    const PrintPlacement& placement)
{
    CardPlace place = PrintTargetPlace(vertical, cardUnits, page);
    place.cornerMm += QPointF(placement.dxMm, placement.dyMm);
    const auto* paged = dynamic_cast<const QPagedPaintDevice*>(&device);
    const bool centre = placement.centreOnHagaki || placement.ground == GroundReach::PastTheCard;
    if (!centre || !paged)
        return place;
    const QPageLayout layout = paged->pageLayout();
    const QRectF paper = layout.fullRect(QPageLayout::Millimeter);
    const QRectF printable = layout.paintRect(QPageLayout::Millimeter);
    const QSize postcard = PostcardSizeMm(vertical);
    if (!IsHagakiPaper(paper.size()) || postcard.width() > paper.width() || postcard.height() > paper.height())
        return place;
    place.sizeMm = postcard;
    place.cornerMm = QPointF(placement.dxMm + (paper.width() - postcard.width()) / 2 - printable.left(),
                             placement.dyMm + (paper.height() - postcard.height()) / 2 - printable.top());
    return place;
}

// The area the device prints on, in its pixels from the printable corner. On a side without a
// margin it reaches on past the page, whose edge cuts what is drawn there.
QRectF PrintableArea(const QPaintDevice& device)
{
    QRectF area(0, 0, device.width(), device.height());
    const auto* paged = dynamic_cast<const QPagedPaintDevice*>(&device);
    if (!paged)
        return area;
    const QPageLayout layout = paged->pageLayout();
    const QRectF full = layout.fullRect(QPageLayout::Millimeter);
    const QRectF paint = layout.paintRect(QPageLayout::Millimeter);
    const double far = area.width() + area.height();
    constexpr double kNoMarginMm = 0.05;
    area.adjust(paint.left() - full.left() < kNoMarginMm ? -far : 0, paint.top() - full.top() < kNoMarginMm ? -far : 0,
                full.right() - paint.right() < kNoMarginMm ? far : 0,
                full.bottom() - paint.bottom() < kNoMarginMm ? far : 0);
    return area;
}

// Stamps in the printer's pixels, clipped as the pictures are.
void PrintStamps(QPainter& painter, const std::vector<CardStamp>& stamps, const QRect& rcCard, float sx, float sy,
                 const QRect& limits)
{
    if (stamps.empty())
        return;
    painter.save();
    painter.setClipRect(limits, Qt::IntersectClip);
    painter.scale(sx, sy);
    painter.translate(-rcCard.x(), -rcCard.y());
    PaintCardStamps(painter, stamps);
    painter.restore();
}

}  // namespace

QRectF GroundAreaOnPage(const QRectF& cardRect, const QRectF& printable, GroundReach reach)
{
    const double perMm = cardRect.width() / (cardRect.width() < cardRect.height() ? kHagakiShortMm : kHagakiLongMm);
    if (reach == GroundReach::PastTheCard) {
        const double overspray = kBorderlessOversprayMm * perMm;
        return cardRect.adjusted(-overspray, -overspray, overspray, overspray);
    }
    const double bleed = kPrintBleedMm * perMm;
    return cardRect.adjusted(-bleed, -bleed, bleed, bleed).intersected(printable);
}

PrinterPage PrinterPageOf(const QPaintDevice& device)
{
    return {device.widthMM(), device.heightMM(), device.width(), device.height()};
}

QRectF CardRectAround(const QRectF& cardArea, bool vertical)
{
    const QSize area = PostcardSizeMm(vertical);
    const QSizeF card = vertical ? QSizeF(kHagakiShortMm, kHagakiLongMm) : QSizeF(kHagakiLongMm, kHagakiShortMm);
    const QSizeF size(cardArea.width() * card.width() / area.width(),
                      cardArea.height() * card.height() / area.height());
    return QRectF(cardArea.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

QSize PostcardSizeMm(bool vertical)
{
    return vertical ? QSize(kPostcardShort, kPostcardLong) : QSize(kPostcardLong, kPostcardShort);
}

CardPlace PrintTargetPlace(bool vertical, const QSize& cardUnits, const PrinterPage& page)
{
    const bool larger = vertical ? page.horzSize > kPageShortLimit && page.vertSize > kPageLongLimit
                                 : page.horzSize > kPageLongLimit && page.vertSize > kPageShortLimit;
    if (larger)
        return {QPointF(0, 0), QSizeF(PostcardSizeMm(vertical))};
    if (cardUnits.width() <= 0 || cardUnits.height() <= 0)
        return {QPointF(0, 0), QSizeF(page.horzSize, page.vertSize)};
    const double mmPerUnit = std::min(static_cast<double>(page.horzSize) / cardUnits.width(),
                                      static_cast<double>(page.vertSize) / cardUnits.height());
    const QSizeF size(cardUnits.width() * mmPerUnit, cardUnits.height() * mmPerUnit);
    return {QPointF((page.horzSize - size.width()) / 2, (page.vertSize - size.height()) / 2), size};
}

int PrintCard(QPainter& painter, const CardItemSlots& items, const CHagiroDoc& card, const QRect& rcCard,
              const PrinterPage& page, double widthMm, double heightMm, CardLayers layers, PdfPhotoPassThrough* photos)
{
    const int cardWidth = rcCard.width();
    const int cardHeight = rcCard.height();
    if (page.horzSize <= 0 || page.vertSize <= 0 || cardWidth <= 0 || cardHeight <= 0)
        return 0;
    const float sx = static_cast<float>(page.horzRes * widthMm / (static_cast<double>(page.horzSize) * cardWidth));
    const float sy = static_cast<float>(page.vertRes * heightMm / (static_cast<double>(page.vertSize) * cardHeight));
    const int limitRight = static_cast<int>(static_cast<float>(cardWidth + 1) * sx);
    const int limitBottom = static_cast<int>(static_cast<float>(cardHeight + 1) * sy);

    for (const CardDrawLayer& layer :
         layers != CardLayers::Texts ? CardDrawLayers(card) : std::vector<CardDrawLayer>{}) {
        if (layer.picture < 0) {
            PrintStamps(painter, layer.stamps, rcCard, sx, sy, QRect(0, 0, limitRight, limitBottom));
            continue;
        }
        const size_t slot = static_cast<size_t>(layer.picture);
        CClipDIB2* clip = items.pictures[slot].get();
        if (!clip)
            continue;
        clip->OffsetBy(-rcCard.x(), -rcCard.y());
        if (!photos || !photos->DrawStandIn(painter, items, card, slot, PrintedRect(clip->ImageRect(), sx, sy),
                                            QRect(0, 0, limitRight, limitBottom), !CardGroundOf(card).Empty()))
            ClipDisplay::Print(*clip, painter, sx, sy, limitRight, limitBottom);
        clip->OffsetBy(rcCard.x(), rcCard.y());
    }
    if (layers == CardLayers::Pictures)
        return 1;
    for (size_t slot = 0; slot < kTextSlotCount; ++slot) {
        if (card.m_nTextState[slot] == 1 && items.texts[slot])
            PrintText(painter, *items.texts[slot], rcCard, sx, sy);
    }
    for (size_t item = 0; item < kSenderItemCount; ++item) {
        if (card.m_nSenderShow[item] == 1 && items.senders[item])
            PrintText(painter, *items.senders[item], rcCard, sx, sy);
    }
    painter.setClipping(false);
    return 1;
}

int OnPrint(QPaintDevice& device, const CardItemSlots& items, const CHagiroDoc& card, const QRect& rcCard,
            const PrintPlacement& placement, PdfPhotoPassThrough* photos)
{
    const PrinterPage page = PrinterPageOf(device);
    // Without a page size there is no scale: nothing is printed rather than a page of nonsense.
    if (page.horzSize <= 0 || page.vertSize <= 0) {
        AfxMessage(QString::fromUtf8(kMsgNoPageSize), MsgIcon::Information);
        return 0;
    }
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    return PrintCardPage(painter, items, card, rcCard, placement, photos);
}

int PrintCardPage(QPainter& painter, const CardItemSlots& items, const CHagiroDoc& card, const QRect& rcCard,
                  const PrintPlacement& placement, PdfPhotoPassThrough* photos)
{
    const QPaintDevice& device = *painter.device();
    const PrinterPage page = PrinterPageOf(device);
    if (page.horzSize <= 0 || page.vertSize <= 0)
        return 0;
    const CardPlace place = PlaceCard(device, card.IsVertical(), rcCard.size(), page, placement);
    const QTransform pageOrigin = painter.transform();
    const double dotsX = device.logicalDpiX() / kMmPerInch;
    const double dotsY = device.logicalDpiY() / kMmPerInch;
    const QPointF corner(place.cornerMm.x() * dotsX, place.cornerMm.y() * dotsY);
    painter.translate(corner);
    const CardGround ground = CardGroundOf(card);
    if (!ground.Empty()) {
        const QRectF cardRect = CardRectAround(
            QRectF(0, 0, place.sizeMm.width() * dotsX, place.sizeMm.height() * dotsY), card.IsVertical());
        PaintCardGround(painter, ground, cardRect,
                        GroundAreaOnPage(cardRect, PrintableArea(device).translated(-corner), placement.ground));
    }
    const int printed = PrintCard(painter, items, card, rcCard, page, place.sizeMm.width(), place.sizeMm.height(),
                                  CardLayers::All, photos);
    painter.setTransform(pageOrigin);
    return printed;
}
