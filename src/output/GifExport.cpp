#include "output/GifExport.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <vector>

#include "card/CardDrawLayers.h"
#include "card/CardGround.h"
#include "codecs/GifEncode.h"
#include "imaging/CPalette.h"
#include "imaging/DibCreate.h"
#include "imaging/DibQuery.h"
#include "model/CHagiroDoc.h"
#include "model/FileBytes.h"
#include "output/ExportDialog.h"
#include "output/PrePrintCheck.h"
#include "output/StampLayer.h"
#include "platform/MessageService.h"
#include "platform/SafeFileWrite.h"
#include "text/CClptext.h"
#include "text/TextLayout.h"

namespace {

constexpr uint8_t kWhite = 255;
constexpr COLORREF kWhiteColour = RGB(255, 255, 255);
constexpr COLORREF kNearWhite = RGB(254, 255, 255);

// The card area's right and bottom as the card keeps them (outside the area).
int CardRight(const QRect& rcCard)
{
    return rcCard.x() + rcCard.width();
}
int CardBottom(const QRect& rcCard)
{
    return rcCard.y() + rcCard.height();
}

RECT Offset(RECT rect, int dx, int dy)
{
    return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

// Where the text picture lies on the card: it starts at the frame rectangle grown by the outline and the shadow
// (the text sits at the same spot in the picture as on the card) and is as large as the picture.
// The frame rectangle alone would lift a text with a shadow falling down by the shadow's height,
// since the picture is anchored at the rectangle's bottom.
RECT TextPictureRect(const CClptext& text, const DibBlock& picture)
{
    RECT origin = text.PictureFrame(text.m_rcFrameSave);
    if (text.m_bShadow == 1) {
        const POINT offset = ShadowOffset(text.m_nShadowAngle, text.m_nShadowDist);
        if (offset.x < 0)
            origin.left += offset.x;
        if (offset.y < 0)
            origin.top += offset.y;
    }
    const int width = DibGetWidth(picture.Data());
    const int height = DibGetHeight(picture.Data());
    return {origin.left, origin.top, origin.left + width, origin.top + height};
}

// Renders one text block and composes it through a temporary clip; 0 when memory is short.
int ComposeText(CClptext& text, const QRect& rcCard, const CPalette& palette, DibBlock& canvas)
{
    // The picture's table carries the block's back colour beside its white background entry; a
    // white back colour would be the entry nearest to white and leave the background opaque, so it
    // is nudged off white for the rendering (no pixel uses that entry).
    const COLORREF back = text.m_crBack;
    if (back == kWhiteColour)
        text.m_crBack = kNearWhite;
    const DibBlock picture = text.RenderToDib();
    text.m_crBack = back;
    // A block with nothing to draw (an empty rectangle) adds nothing to the card.
    if (picture.IsNull())
        return 1;
    CClipDIB2 clip;
    if (clip.SetFromDib(picture) == 0)
        return 0;
    clip.SetImageRect(Offset(TextPictureRect(text, picture), -rcCard.x(), -rcCard.y()));
    return clip.Composite(palette, canvas);
}

// The card's ground over the white canvas, laid as the screen lays it over the card's outline.
int PaintGroundOnCanvas(const CHagiroDoc& card, const QRect& rcCard, DibBlock& canvas)
{
    const CardGround ground = CardGroundOf(card);
    if (ground.Empty())
        return 1;
    const int width = DibGetWidth(canvas.Data());
    const int height = DibGetHeight(canvas.Data());
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return 0;
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        const QRectF outline = ScreenCardRect(card.Orientation()).translated(-rcCard.x(), -rcCard.y());
        PaintCardGround(painter, ground, outline, QRectF(image.rect()));
    }
    // The canvas's rows run from the bottom up, three bytes a pixel in blue, green, red.
    uint8_t* bits = DibGetBits(canvas.Data());
    const size_t stride = DibRowStride(static_cast<size_t>(width) * 3);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uint8_t* out = bits + static_cast<size_t>(height - 1 - y) * stride;
        for (int x = 0; x < width; ++x) {
            out[3 * x] = static_cast<uint8_t>(qBlue(row[x]));
            out[3 * x + 1] = static_cast<uint8_t>(qGreen(row[x]));
            out[3 * x + 2] = static_cast<uint8_t>(qRed(row[x]));
        }
    }
    return 1;
}

const CPalette& CanvasPalette(const CPalette* palette)
{
    static const CPalette none;
    return palette ? *palette : none;
}

}  // namespace

DibBlock MakeCanvas(const QRect& rcCard)
{
    const uint32_t width = static_cast<uint16_t>(CardRight(rcCard) - rcCard.x() + 1);
    const uint32_t height = static_cast<uint16_t>(CardBottom(rcCard) - rcCard.y() + 1);
    DibBlock canvas = DibNew24(width, height);
    if (canvas)
        std::fill(canvas.Data() + kInfoHeaderSize, canvas.Data() + canvas.Size(), kWhite);
    return canvas;
}

DibBlock ComposeCard(const CardItemSlots& items, const CHagiroDoc& card, const QRect& rcCard, const CPalette* palette)
{
    DibBlock canvas = MakeCanvas(rcCard);
    if (!canvas || PaintGroundOnCanvas(card, rcCard, canvas) == 0)
        return {};
    const CPalette& canvasPalette = CanvasPalette(palette);
    for (const CardDrawLayer& layer : CardDrawLayers(card)) {
        if (layer.picture < 0) {
            ComposeStamps(layer.stamps, rcCard, canvas);
            continue;
        }
        CClipDIB2* clip = items.pictures[static_cast<size_t>(layer.picture)].get();
        if (!clip)
            continue;
        clip->OffsetBy(-rcCard.x(), -rcCard.y());
        const int composed = clip->Composite(canvasPalette, canvas);
        clip->OffsetBy(rcCard.x(), rcCard.y());
        if (composed == 0)
            return {};
    }
    for (size_t slot = 0; slot < kTextSlotCount; ++slot) {
        if (card.m_nTextState[slot] == 1 && items.texts[slot] &&
            ComposeText(*items.texts[slot], rcCard, canvasPalette, canvas) == 0)
            return {};
    }
    for (size_t item = 0; item < kSenderItemCount; ++item) {
        if (card.m_nSenderShow[item] == 1 && items.senders[item] &&
            ComposeText(*items.senders[item], rcCard, canvasPalette, canvas) == 0)
            return {};
    }
    return canvas;
}

OutputResult ExportGif(const CardItemSlots& items, const CHagiroDoc& card, const QRect& rcCard, const CPalette* palette,
                       const std::string& path)
{
    const DibBlock canvas = ComposeCard(items, card, rcCard, palette);
    if (!canvas)
        return OutputResult::Failed(OutputProblem::NotDrawn);
    std::vector<uint8_t> bytes;
    if (GifEncodeBytes(canvas, bytes) == 0)
        return OutputResult::Failed(OutputProblem::NotEncoded);
    std::string reason;
    if (!WriteFileBytesAtomically(path, bytes, reason))
        return OutputResult::Failed(OutputProblem::NotWritten, reason);
    return {};
}

void OnSaveAsGif(const OutputCard& output, QWidget* parent)
{
    if (!ConfirmPrePrintCheck(output, parent, OutputAction::SaveGif))
        return;
    const ExportFileKind kind{QString::fromUtf8(kGifSaveTitle), QStringLiteral("GIF Files(*.gif) | *.gif ||"),
                              QStringLiteral("gif")};
    const std::optional<QString> path = AskExportPath(kind, output.name, parent);
    if (!path)
        return;
    const std::string file = FilePathBytes(*path);
    const OutputResult result = ExportGif(output.items, output.card, output.rcCard, output.palette, file);
    if (!result.Ok()) {
        ShowExportFailed(file, OutputFailureReason(result), parent);
        return;
    }
    if (!output.missingPictures.empty())
        AfxMessage(MissingPicturesMessage(output.missingPictures), MsgIcon::Information, MsgButtons::Ok, parent);
}
