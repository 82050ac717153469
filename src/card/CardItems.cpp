/*
 * Holds a card's live pictures and text blocks, rebuilds them from its records and draws the whole
 * card. Pictures take two steps: ReloadPictures reads the pixels and empties the slots that fail,
 * then ReplayPictures applies the recorded changes to those that remain. Text blocks are simply
 * made anew by BuildTextBlocks. PaintCard lays down background and ground, then lets Draw put the
 * items on top; the records decide what is shown, and an item without its live object is skipped.
 */
#include "card/CardItems.h"

#include <QPainter>

#include <algorithm>

#include "card/CardBackground.h"
#include "card/CardDrawLayers.h"
#include "card/CardGround.h"
#include "card/ClipDisplay.h"
#include "card/PictureImport.h"
#include "card/TasksTogether.h"
#include "card/ToolRules.h"
#include "design/CardStamps.h"
#include "design/FrameWagara.h"
#include "design/StampPainter.h"
#include "model/CardItemOrder.h"
#include "model/PackedPhotos.h"
#include "model/ShiftJis.h"
#include "model/TextExtras.h"
#include "platform/AppGlobals.h"

namespace {

// Scales are whole percentages; at this value a picture keeps its size and SetScale is not called.
constexpr int kFullScale = 100;

COLORREF ColourOf(const CMojimode& style)
{
    return RGB(style.m_byRed, style.m_byGreen, style.m_byBlue);
}

}  // namespace

CardItems::CardItems()
{
    InstallFrameWagara();
}

std::unique_ptr<CClptext> CardItems::MakeTextBlock(const CMojimode& style, const std::string& text)
{
    auto block = std::make_unique<CClptext>();
    block->ApplyStyle(&style.m_lf, ColourOf(style), 0);
    // Keeps at most one byte less than kOpenTextBuffer, which leaves room for the terminating
    // zero.
    const std::string buffered(ShiftJisPrefix(text, kOpenTextBuffer - 1));
    // Positions are handed over as 16-bit values, so -5 goes in as 65531.
    block->SetText(buffered.c_str(), static_cast<uint16_t>(style.m_nX), static_cast<uint16_t>(style.m_nY));
    return block;
}

void CardItems::BuildTextBlocks(const CHagiroDoc& card)
{
    // One table serves both loops: text slots use their own number, sender items go through
    // SenderExtrasIndex.
    const TextExtrasTable extras = TextExtrasOf(card);
    for (int k = 0; k < kSenderItemCount; ++k) {
        const size_t item = static_cast<size_t>(k);
        // Dropped before the check, so an item that is no longer shown loses its old block.
        m_pSender[item].reset();
        if (card.m_nSenderShow[item] != 1)
            continue;
        m_pSender[item] = MakeTextBlock(card.m_SenderStyle[item], card.m_strSender[item]);
        m_pSender[item]->SetExtras(extras[SenderExtrasIndex(k)]);
    }
    for (int i = 0; i < kTextSlotCount; ++i) {
        const size_t slot = static_cast<size_t>(i);
        m_pText[slot].reset();
        if (card.m_nTextState[slot] != 1)
            continue;
        m_pText[slot] = MakeTextBlock(card.m_TextStyle[slot], card.m_strText[slot]);
        m_pText[slot]->SetExtras(extras[slot]);
        if (card.m_bShadow[slot] == 1) {
            CClptext& text = *m_pText[slot];
            text.m_bShadow = 1;
            text.m_crShadow = RGB(card.m_byShadowRed[slot], card.m_byShadowGreen[slot], card.m_byShadowBlue[slot]);
            text.m_nShadowAngle = card.m_nShadowAngle[slot];
            text.m_nShadowDist = card.m_wShadowDist[slot];
        }
    }
}

// Reads the pictures of all present slots in one call and records the failures. Each failed slot
// is set to empty in the card itself, which is why card is not const and why ReplayPictures passes
// over it later.
void CardItems::ReloadPictures(CHagiroDoc& card, MissingFiles missing, const PictureReadProgress& progress)
{
    m_missingPictures.clear();
    m_missingSlots.clear();
    const std::vector<PackedPhoto> packed = PackedPhotosOf(card.m_extensionBlocks);
    std::vector<int> present;
    std::vector<CardPictureToRead> pictures;
    for (int i = 0; i < kPictureSlotCount; ++i) {
        const size_t slot = static_cast<size_t>(i);
        if (card.m_nImgState[slot] != IMG_PRESENT)
            continue;
        const std::string& path = card.m_strImgPath[slot];
        present.push_back(i);
        // The entries point at m_pImage and at the card's own path strings, so neither may change
        // until the read returns.
        pictures.push_back({&m_pImage[slot], &path, FindPackedPhoto(packed, path)});
    }
    const std::vector<CardPictureRead> reads = ReloadCardPictures(pictures, missing, progress);
    // Results follow the order of present, not the slot numbers: with slots 0 and 3 filled,
    // reads[1] belongs to slot 3.
    for (size_t k = 0; k < present.size(); ++k) {
        const size_t slot = static_cast<size_t>(present[k]);
        if (reads[k] != CardPictureRead::Read) {
            card.m_nImgState[slot] = IMG_EMPTY;
            m_missingPictures.push_back(ShiftJisToUtf8Lossy(card.m_strImgPath[slot]));
        }
        // Every failure is listed by path above, but only a file that was not found has its slot
        // listed here; a picture that failed to decode does not.
        if (reads[k] == CardPictureRead::FileMissing)
            m_missingSlots.push_back(present[k]);
    }
}

// Replays the recipes of the loaded pictures, one after another without a progress callback and as
// parallel tasks with one. The tasks may run together because each touches only its own slot's
// clip and records.
void CardItems::ReplayPictures(CHagiroDoc& card, const CPalette* displayPalette, PictureLimits area,
                               const PictureReadProgress& progress)
{
    std::vector<int> present;
    for (int i = 0; i < kPictureSlotCount; ++i) {
        const size_t slot = static_cast<size_t>(i);
        if (card.m_nImgState[slot] == IMG_PRESENT && m_pImage[slot])
            present.push_back(i);
    }
    if (!progress) {
        for (const int i : present)
            ReplayRecipe(card, i, displayPalette, area);
        return;
    }
    // Each picture and its own records only, on threads of their own while the window waits; what
    // a picture has to say is said afterwards, in slot order as one after the other.
    std::vector<std::vector<ClipMessage>> messages(present.size());
    // Each sink keeps a reference into messages, which has its full size from the start and must
    // not grow while the sinks are set.
    for (size_t k = 0; k < present.size(); ++k)
        m_pImage[static_cast<size_t>(present[k])]->SetMessageSink(
            [&said = messages[k]](ClipMessage message) { said.push_back(message); });
    RunTasksTogether(
        present.size(), [&](size_t k) { ReplayRecipe(card, present[k], displayPalette, area); },
        [&](size_t, size_t) { progress(present.size(), present.size()); });
    for (size_t k = 0; k < present.size(); ++k) {
        // The clip outlives this function but messages does not, so the sink has to be removed
        // before returning.
        m_pImage[static_cast<size_t>(present[k])]->SetMessageSink({});
        for (const ClipMessage message : messages[k])
            ReportClipMessage(message);
    }
}

// Brings a freshly read clip to the state the card records. The clip must exist and still be
// unedited, because the steps are applied on top of what it holds; replaying on an edited clip
// would apply them twice.
void CardItems::ReplayRecipe(CHagiroDoc& card, int i, const CPalette* displayPalette, PictureLimits area)
{
    const size_t slot = static_cast<size_t>(i);
    CClipDIB2& clip = *m_pImage[slot];
    const int cardWidth = area.width;
    const int cardHeight = area.height;
    ClipDisplay::Realize(clip, displayPalette);
    const PictureEditList& edits = card.m_imgEdits[slot];
    // An active edit list replaces the single-value records below, which are then not looked at,
    // except for the position.
    if (edits.active) {
        ReplayEditList(clip, edits, card.m_nImgX[slot], card.m_nImgY[slot], area);
        return;
    }
    if (card.m_nImgScaleX[slot] != kFullScale || card.m_nImgScaleY[slot] != kFullScale) {
        clip.SetScale(card.m_nImgScaleX[slot], card.m_nImgScaleY[slot]);
    } else if (g_bAutoFit == 1 && (clip.Width() > cardWidth || clip.Height() > cardHeight)) {
        // The smaller ratio wins so both sides fit: 1128 x 820 in a 282 x 410 area gives 25 and
        // 50, so 25 percent. Whole-number division rounds down, never past the edge.
        const int percent = std::min(cardWidth * kFullScale / clip.Width(), cardHeight * kFullScale / clip.Height());
        clip.SetScale(percent, percent);
        // Stored in the card, so the next replay finds a scale other than 100 and takes the first
        // branch, whatever g_bAutoFit says by then.
        card.m_nImgScaleX[slot] = percent;
        card.m_nImgScaleY[slot] = percent;
    }
    clip.MoveTo(static_cast<uint16_t>(card.m_nImgX[slot]), static_cast<uint16_t>(card.m_nImgY[slot]));
    if (card.m_nImgAngle[slot] != 0) {
        // The record keeps the angle's size and its sign apart: 30 with the flag at 1 turns by
        // -30.
        const int angle = card.m_bImgAngleNeg[slot] == 1 ? -card.m_nImgAngle[slot] : card.m_nImgAngle[slot];
        clip.Rotate(kFullScale, angle, true, cardWidth, cardHeight);
    }
    if (card.m_wImgMirror[slot] != 0)
        clip.MirrorLeftRight();
    if (card.m_wImgGray[slot] != 0)
        clip.ToGrayscale();
    // The record counts patterns from 1 and uses 0 for none, so a stored 3 selects pattern 2.
    if (card.m_wImgPattern[slot] != 0)
        clip.SetPattern(card.m_wImgPattern[slot] - 1);
}

// Starts one picture over from its source and replays its recipe. When the read fails it returns
// false and, unlike ReloadPictures, leaves the slot's state in the card alone. A slot number out
// of range throws from at().
bool CardItems::RebuildPicture(CHagiroDoc& card, int slot, const CPalette* displayPalette, PictureLimits area)
{
    const size_t i = static_cast<size_t>(slot);
    const std::string& path = card.m_strImgPath.at(i);
    const std::vector<PackedPhoto> packed = PackedPhotosOf(card.m_extensionBlocks);
    if (ReloadCardPicture(m_pImage.at(i), path, FindPackedPhoto(packed, path), MissingFiles::EachTold) !=
        CardPictureRead::Read)
        return false;
    ReplayRecipe(card, slot, displayPalette, area);
    return true;
}

// Reads into a clip of its own and replays nothing, so the caller gets the picture without the
// card's edits, and the live clip in the slot stays as it is.
std::unique_ptr<CClipDIB2> CardItems::SourcePicture(const CHagiroDoc& card, int slot)
{
    std::unique_ptr<CClipDIB2> source;
    // A photo the card carries is read from the card, as when it was opened.
    const std::string& path = card.m_strImgPath.at(static_cast<size_t>(slot));
    const std::vector<PackedPhoto> packed = PackedPhotosOf(card.m_extensionBlocks);
    ReloadCardPicture(source, path, FindPackedPhoto(packed, path), MissingFiles::EachTold);
    return source;
}

// Sets position and pattern only. Scale, angle, mirroring and grey are not applied here, so the
// clip must already carry them.
void CardItems::PlaceRestored(const CHagiroDoc& card, int i)
{
    const size_t slot = static_cast<size_t>(i);
    CClipDIB2& clip = *m_pImage[slot];
    clip.MoveTo(static_cast<uint16_t>(card.m_nImgX[slot]), static_cast<uint16_t>(card.m_nImgY[slot]));
    if (card.m_wImgPattern[slot] != 0)
        clip.SetPattern(card.m_wImgPattern[slot] - 1);
}

// Base scale and position come first, then the edits in list order; each works on the result of
// the one before, so the order must be kept.
void CardItems::ReplayEditList(CClipDIB2& clip, const PictureEditList& edits, int left, int top, PictureLimits limits)
{
    if (edits.baseScaleX != kFullScale || edits.baseScaleY != kFullScale)
        clip.SetScale(edits.baseScaleX, edits.baseScaleY);
    clip.MoveTo(static_cast<uint16_t>(left), static_cast<uint16_t>(top));
    for (const PictureEdit& edit : edits.edits)
        ApplyPictureEdit(clip, edit, limits);
}

// Draws pictures and stamps layer by layer, then texts, then sender items, so text lies over every
// picture. The card's tool mode decides which kinds show their frames.
void CardItems::Draw(QPainter& painter, const CHagiroDoc& card, const QRect& rcCard) const
{
    const ItemKinds frames = FrameKindsForMode(card.m_nToolMode);
    // Both limits lie just outside the area: 15 + 282 gives 297, while the last pixel is 296.
    const int limitRight = rcCard.x() + rcCard.width();
    const int limitBottom = rcCard.y() + rcCard.height();
    for (const CardDrawLayer& layer : CardDrawLayers(card)) {
        const int i = layer.picture;
        if (i < 0) {
            PaintCardStamps(painter, layer.stamps);
            continue;
        }
        const size_t slot = static_cast<size_t>(i);
        if (!m_pImage[slot])
            continue;
        // The previewed picture is drawn with the preview's rectangle and angle in place of its
        // own; the clip itself is not changed.
        if (m_preview && m_preview->slot == i)
            ClipDisplay::DrawTurned(*m_pImage[slot], painter, m_preview->rect, m_preview->degrees);
        else
            ClipDisplay::Draw(*m_pImage[slot], painter, limitRight, limitBottom, frames.pictures ? 0 : 1);
    }
    for (int i = 0; i < kTextSlotCount; ++i) {
        const size_t slot = static_cast<size_t>(i);
        if (card.m_nTextState[slot] == 1 && m_pText[slot])
            m_pText[slot]->Draw(painter, frames.texts ? CClptext::kFrameSelected : kFrameHidden);
    }
    for (int k = 0; k < kSenderItemCount; ++k) {
        const size_t item = static_cast<size_t>(k);
        if (card.m_nSenderShow[item] == 1 && m_pSender[item])
            m_pSender[item]->Draw(painter, frames.senders ? CClptext::kFrameSelected : kFrameHidden);
    }
}

// Paints everything, or only the part of the card area inside dragRegion when one is given.
void CardItems::PaintCard(QPainter& painter, const CHagiroDoc& card, const QRegion* dragRegion) const
{
    const CardOrientation orientation = card.Orientation();
    const QRect rcCard = CardGeometryFor(orientation).cardArea;
    const QRegion cardRegion(rcCard);
    // The clip is set before the background, so a partial repaint leaves outline and shadow
    // untouched.
    if (dragRegion)
        painter.setClipRegion(dragRegion->intersected(cardRegion));
    else
        painter.setClipping(false);
    DrawCardBackground(painter, orientation);
    const CardGround ground = CardGroundOf(card);
    if (!ground.Empty()) {
        PaintScreenGround(painter, ground, orientation);
        // The ground has just covered the dots that came with the background.
        DrawCardAreaDots(painter, orientation);
    }
    // A full repaint narrows the clip only now: outline, shadow and ground reach past the card
    // area, while the items must stop at its edge.
    if (!dragRegion)
        painter.setClipRegion(cardRegion);
    Draw(painter, card, rcCard);
    painter.setClipping(false);
}
