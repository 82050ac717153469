/*
 * Builds a whole card from a template row and puts photos into the places a card keeps free for
 * them. MakeTemplateCard opens a new card, writes texts, sender lines and stamps relative to the
 * top left corner of the card area, then the ground, and fills the photo places last. A photo
 * place is itself a stamp: filling one removes that stamp and moves the later ones down, so a
 * stamp index holds only until the next fill. FillPhotoPlace takes the slot and the path, and
 * leaves scaling, centring and the removal to FitIntoPhotoPlace.
 */
#include "card/TemplateCard.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "card/CardBackground.h"
#include "design/GroundBlock.h"
#include "design/GroundLook.h"
#include "design/YearWords.h"
#include "model/CardItemOrder.h"
#include "model/SenderData.h"
#include "model/ShiftJis.h"

namespace {

// LOGFONT counts in tenths of a degree, so this is 270 degrees: the line runs down the card.
constexpr int kVerticalEscapement = 2700;
// Picture scales are whole percents. At 100 one pixel covers one card unit, which is also the cap
// that keeps a small photo from being enlarged.
constexpr int kFullScale = 100;
// Room left free at the card area's right of a sender line.
constexpr int kSenderMargin = 8;

std::string FaceOf(TemplateFace face)
{
    // Shift-JIS face names: the brush faces by their installed names, the Windows faces as cards keep them.
    switch (face) {
    case TemplateFace::Brush: return Utf8ToShiftJis("衡山毛筆フォント").value_or("");
    case TemplateFace::BrushGyousho: return Utf8ToShiftJis("衡山毛筆フォント行書").value_or("");
    case TemplateFace::Mincho: return kFaceMincho;
    case TemplateFace::Gothic: return Utf8ToShiftJis("ＭＳ ゴシック").value_or("");
    case TemplateFace::Klee: return "Klee One";
    }
    // Reached only by a value that is none of the enumerators.
    return kFaceMincho;
}

void SetColour(CMojimode& style, uint32_t colour)
{
    // The colour is 0xRRGGBB: 0xC81E32 gives red 200, green 30, blue 50. The casts drop the higher
    // bits.
    style.m_byRed = static_cast<uint8_t>(colour >> 16);
    style.m_byGreen = static_cast<uint8_t>(colour >> 8);
    style.m_byBlue = static_cast<uint8_t>(colour);
}

void PutText(CHagiroDoc& card, size_t slot, const TemplateText& text, int year, QPoint origin)
{
    CMojimode& style = card.m_TextStyle[slot];
    // Start from the defaults, so that nothing of the slot's earlier style shows through.
    style = CMojimode{};
    style.SetAnchor(origin.x() + text.x, origin.y() + text.y);
    SetColour(style, text.colour);
    LOGFONT lf;
    lf.lfHeight = text.height;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    // Windows takes a leading @ as the face with glyphs turned for vertical writing; together with
    // the 270 degree escapement the characters stand upright in a line running down.
    lf.SetFaceName(text.vertical ? "@" + FaceOf(text.face) : FaceOf(text.face));
    if (text.vertical) {
        lf.lfEscapement = kVerticalEscapement;
        lf.lfOrientation = kVerticalEscapement;
    }
    style.m_lf = lf;
    // The year's words go in while the text is still UTF-8, and only the result is converted. A
    // text that does not convert becomes empty.
    card.m_strText[slot] = Utf8ToShiftJis(FillYearWords(text.text, year)).value_or("");
    card.m_nTextState[slot] = 1;
}

// Characters in cells: a two-byte Shift-JIS character one, a single byte half.
double CellsOf(const std::string& text)
{
    double cells = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // A lead byte takes the byte after it along, because a trail byte can have the value of an
        // ASCII letter and would be counted again. Two kanji and four digits make 2 + 4 * 0.5 = 4
        // cells.
        const bool lead = IsShiftJisLeadByte(static_cast<uint8_t>(text[i]));
        cells += lead ? 1.0 : 0.5;
        i += lead ? 1 : 0;
    }
    return cells;
}

// The height a line of the sender is set in: the template's, or smaller so a long address still
// fits across the card (a cell is about 1.15 of the height wide in the faces we use).
int FittedHeight(const std::string& text, int height, int room)
{
    constexpr double kCellWidth = 1.15;
    const double cells = CellsOf(text);
    // An empty line keeps the template's height; dividing by its zero cells would give no usable
    // number.
    if (cells <= 0)
        return height;
    // With room 300 and 20 cells the line gets 300 / 23 = 13, or the template's height if that is
    // smaller. The height passed in must be at least 6, since clamp needs its lower bound not
    // above its upper one.
    return std::clamp(static_cast<int>(room / (cells * kCellWidth)), 6, height);
}

// The sender's postal code, address and name as three lines across; the other items hidden.
void PlaceSender(CHagiroDoc& card, const TemplateSender& sender, QPoint origin, int cardWidth)
{
    constexpr std::array<int, 3> kShown = {SENDER_POSTAL, SENDER_ADDRESS, SENDER_NAME};
    // Hide all the items first; the loop then shows its three again.
    card.m_nSenderShow.fill(0);
    for (size_t line = 0; line < kShown.size(); ++line) {
        const size_t item = static_cast<size_t>(kShown[line]);
        CMojimode& style = card.m_SenderStyle[item];
        style.SetHorizontalFont();
        const int height = item == SENDER_NAME ? sender.height + 2 : sender.height;
        style.m_lf.lfHeight = FittedHeight(card.m_strSender[item], height, cardWidth - sender.x - kSenderMargin);
        // Lines are spaced by the template's height, not the fitted one, so a shrunken address
        // does not move the name. With height 14 they start at 0, 18 and 36, and the name, 16
        // high, still ends before the next step.
        style.SetAnchor(origin.x() + sender.x, origin.y() + sender.y + static_cast<int>(line) * (sender.height + 4));
        SetColour(style, sender.colour);
        card.m_nSenderShow[item] = 1;
    }
}

// The stamp's text stays as FillYearWords returns it, without the Shift-JIS step that PutText
// takes. The variant follows the year only for an Eto stamp; other kinds keep the default.
CardStamp StampOf(const TemplateStamp& row, int year, QPoint origin, uint32_t seed)
{
    CardStamp stamp;
    stamp.kind = row.kind;
    stamp.x = static_cast<int16_t>(origin.x() + row.x);
    stamp.y = static_cast<int16_t>(origin.y() + row.y);
    stamp.width = row.width;
    stamp.height = row.height;
    stamp.angle = row.angle;
    stamp.colour = row.colour;
    stamp.shape = row.shape;
    stamp.ink = row.ink;
    stamp.seed = seed;
    stamp.text = FillYearWords(row.text, year);
    if (row.kind == StampKind::Eto)
        stamp.variant = static_cast<uint8_t>(EtoIndexOf(year));
    return stamp;
}

// A template names a photo's top left corner, but a stamp lies by its centre, so half the size is
// added: x 20 with width 101 gives 20 + 50 = 70. FitIntoPhotoPlace and PhotoPlaceAt count on the
// centre.
CardStamp PlaceOf(const TemplatePhoto& photo, QPoint origin)
{
    CardStamp place;
    place.kind = StampKind::PhotoPlace;
    place.width = photo.width;
    place.height = photo.height;
    place.x = static_cast<int16_t>(origin.x() + photo.x + photo.width / 2);
    place.y = static_cast<int16_t>(origin.y() + photo.y + photo.height / 2);
    return place;
}

}  // namespace

std::optional<GroundLook> TemplateGround(std::string_view words)
{
    std::vector<std::string> split;
    size_t start = 0;
    while (start < words.size()) {
        // At the last word find returns npos; min turns that into the end of the text, so start
        // lands past it and the loop stops.
        const size_t end = std::min(words.find(' ', start), words.size());
        // Spaces in a row or at the start give no empty words.
        if (end > start)
            split.emplace_back(words.substr(start, end - start));
        start = end + 1;
    }
    if (split.empty())
        return GroundLook{};
    return ParseGroundWords(split).look;
}

CHagiroDoc MakeTemplateCard(const CardTemplate& row, int year, const SenderData& sender,
                            const std::optional<TemplatePhotoFile>& photo)
{
    CHagiroDoc card;
    // The sender's data goes in here, before PlaceSender reads the card's sender strings to fit
    // their heights.
    card.OnOpenDocument({}, row.orientation, sender);
    const QPoint origin = CardGeometryFor(row.orientation).cardArea.topLeft();
    // Texts beyond the card's slots are dropped.
    for (size_t slot = 0; slot < row.texts.size() && slot < static_cast<size_t>(kTextSlotCount); ++slot)
        PutText(card, slot, row.texts[slot], year, origin);
    PlaceSender(card, row.sender, origin, CardGeometryFor(row.orientation).cardArea.width());
    // Photo places go in before the template's stamps and so have the lowest indexes.
    std::vector<CardStamp> stamps;
    for (const TemplatePhoto& place : row.photos)
        stamps.push_back(PlaceOf(place, origin));
    // The seed comes from the year and the stamp's own index, so the same template and year give
    // the same seeds. In 2025, after two photo places, the first stamp gets 2025 * 31 + 2 = 62777.
    for (const TemplateStamp& stamp : row.stamps)
        stamps.push_back(
            StampOf(stamp, year, origin, static_cast<uint32_t>(year) * 31u + static_cast<uint32_t>(stamps.size())));
    SetCardStamps(card, stamps);
    // Ground words that do not read leave the card's ground as it was opened.
    if (const std::optional<GroundLook> ground = TemplateGround(row.ground))
        WriteCardGround(card, *ground);
    if (photo) {
        // A successful fill removes its place, so the loop runs out of places. A failed one must
        // break, or the same place would be found again without end.
        while (const std::optional<size_t> place = FirstPhotoPlace(card))
            if (!FillPhotoPlace(card, *place, *photo))
                break;
    }
    return card;
}

// The index counts all the card's stamps, not just the photo places, as FillPhotoPlace and
// FitIntoPhotoPlace expect.
std::optional<size_t> FirstPhotoPlace(const CHagiroDoc& card)
{
    const std::vector<CardStamp> stamps = CardStampsOf(card);
    for (size_t i = 0; i < stamps.size(); ++i)
        if (stamps[i].kind == StampKind::PhotoPlace)
            return i;
    return std::nullopt;
}

// Tests the unturned box around the centre, edges included: a place at x 70 with width 101 holds
// 20 to 120. Where places overlap, the lowest index wins.
std::optional<size_t> PhotoPlaceAt(const CHagiroDoc& card, int x, int y)
{
    const std::vector<CardStamp> stamps = CardStampsOf(card);
    for (size_t i = 0; i < stamps.size(); ++i) {
        const CardStamp& place = stamps[i];
        if (place.kind == StampKind::PhotoPlace && std::abs(x - place.x) <= place.width / 2 &&
            std::abs(y - place.y) <= place.height / 2)
            return i;
    }
    return std::nullopt;
}

bool FitIntoPhotoPlace(CHagiroDoc& card, size_t stampIndex, int slot, int width, int height)
{
    std::vector<CardStamp> stamps = CardStampsOf(card);
    // All checks come before the first change, so a false result leaves the card as it was.
    if (stampIndex >= stamps.size() || stamps[stampIndex].kind != StampKind::PhotoPlace || width <= 0 || height <= 0 ||
        slot < 0 || slot >= kPictureSlotCount)
        return false;
    const CardStamp& place = stamps[stampIndex];
    // The tighter side decides: 3000 x 2000 pixels in a 600 x 500 place give min(20, 25) = 20
    // percent, a picture of 600 x 400. The lower bound 1 keeps a huge photo from being scaled to
    // nothing.
    const int percent =
        std::clamp(std::min(place.width * kFullScale / width, place.height * kFullScale / height), 1, kFullScale);
    const size_t i = static_cast<size_t>(slot);
    card.m_nImgScaleX[i] = percent;
    card.m_nImgScaleY[i] = percent;
    // The picture lies by its top left corner, half its scaled size from the place's centre. place
    // refers into stamps, so it must be read before the erase below.
    card.m_nImgX[i] = place.x - width * percent / kFullScale / 2;
    card.m_nImgY[i] = place.y - height * percent / kFullScale / 2;
    stamps.erase(stamps.begin() + static_cast<std::ptrdiff_t>(stampIndex));
    SetCardStamps(card, stamps);
    // The picture lies where its place lay among the others; a card keeping no order keeps none.
    const ItemOrder order = StoredItemOrder(card);
    // stampIndex is the number the place had before the erase.
    if (!order.empty())
        StoreItemOrder(card,
                       StampReplacedByPicture(order, static_cast<uint16_t>(stampIndex), static_cast<uint16_t>(slot)));
    return true;
}

bool FillPhotoPlace(CHagiroDoc& card, size_t stampIndex, const TemplatePhotoFile& photo)
{
    const auto free = std::find(card.m_nImgState.begin(), card.m_nImgState.begin() + kPictureSlotCount, IMG_EMPTY);
    const std::optional<std::string> path = Utf8ToShiftJis(photo.path);
    // A path that has no Shift-JIS form fails as well, since the card could not store it.
    if (free == card.m_nImgState.begin() + kPictureSlotCount || !path)
        return false;
    const int slot = static_cast<int>(free - card.m_nImgState.begin());
    // The work is done on a copy, so a refusal by FitIntoPhotoPlace cannot leave a slot marked as
    // filled without its photo placed.
    CHagiroDoc filled = card;
    // Edits left from an earlier picture in this slot must not apply to the new one.
    filled.ClearPictureEdits(slot);
    filled.m_nImgState[static_cast<size_t>(slot)] = IMG_PRESENT;
    filled.m_strImgPath[static_cast<size_t>(slot)] = *path;
    if (!FitIntoPhotoPlace(filled, stampIndex, slot, photo.width, photo.height))
        return false;
    card = std::move(filled);
    return true;
}
