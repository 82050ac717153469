/*
 * Turns a recipient, a sender and options into placed glyphs, boxes and warnings for one card
 * side, or for both halves of an unfolded reply card. LayOutAddressSide chooses by card type;
 * LayOutCard hands foreign recipients to LayOutForeign and otherwise adds the postal digits, the
 * address with the name, and the sender. The steps append to one AddressLayout, and
 * WarnBelowReadableSize comes last because it looks at the glyphs collected so far. In a vertical
 * layout name and address compete for room, so the name is fitted first, the address wrapped
 * beside it, and the name then stretched.
 */
#include "address/AddressLayout.h"

#include <algorithm>
#include <map>

#include "address/AddressFit.h"
#include "address/AddressForeign.h"
#include "address/AddressNames.h"
#include "address/AddressNumbers.h"
#include "address/AddressPostal.h"
#include "address/AddressSenderLayout.h"
#include "address/AddressText.h"
#include "address/Utf8.h"

namespace {

// The card's writing area starts just below the postal-code boxes.
constexpr double kWritingTop = 22.0;

constexpr double kAddressSize = 5.5;
constexpr double kBesideSize = 4.5;
constexpr double kNameSize = 10.5;
constexpr double kNameMaxSize = 14.0;
// The name stays this much larger than the address, condensed before it is set any smaller.
constexpr double kNameOverAddress = 1.15;
constexpr double kLinePitch = 1.5;  // between address lines, in sizes
constexpr double kNamePitch = 1.25;  // between joint names
constexpr double kContinuationIndentEm = 1.0;
constexpr double kNextLineIndentEm = 2.0;

// Vertical: columns from the right edge of the boxes leftwards; the name in the centre.
constexpr double kFirstColumnRight = 91.5;
constexpr double kVerticalAddressTop = kWritingTop + kAddressSize;  // one character below
constexpr double kVerticalBottom = 135.0;
constexpr double kNameBottom = 138.0;
constexpr double kNameCentre = kCardWidthMm / 2;
constexpr double kNameMaxAcross = 40.0;
constexpr double kColumnGap = 1.0;
// The honorific ends this little below the address, so that it never reads as ending above it.
constexpr double kNameBelowAddressMm = 0.5;

// Horizontal: lines from below the boxes downwards; the name in the middle of the card.
constexpr double kLineLeft = 14.0;
constexpr double kLineRight = 92.0;
constexpr double kHorizontalAddressTop = 30.0;
constexpr double kHorizontalAddressBottom = 58.0;
constexpr double kHorizontalNameTop = 66.0;
constexpr double kHorizontalNameBottom = 105.0;

// 郵便はがき at the top of a private card, centred above the boxes.
constexpr std::u32string_view kPrivateCardMark = U"郵便はがき";
constexpr double kCardMarkSize = 3.5;
constexpr double kCardMarkCentreY = 6.0;

// How low the parts of a card may reach: above the lottery band of a 年賀はがき.
double Lowest(AddressCardType type, double usual)
{
    // The 1 mm keeps text clear of the band, and min leaves a usual limit that is already higher
    // as it is.
    return type == AddressCardType::NewYear ? std::min(usual, kNewYearLotteryTopMm - 1.0) : usual;
}

// Builds the input of WrapAddressLines: address1 before address2, and each line within a field as
// a UnitLine of its own, so that it starts a new column. The postal digits are parsed once and
// offered to WithoutPostalCode for every line; they are nullopt when the field holds no usable
// code.
std::vector<UnitLine> AddressUnits(const AddressRecipient& recipient, const AddressLayoutOptions& options)
{
    const std::optional<std::u32string> code = PostalDigits(recipient.postalCode);
    std::vector<UnitLine> lines;
    for (const std::string* field : {&recipient.address1, &recipient.address2}) {
        for (const std::u32string& line : AddressFieldLines(*field)) {
            lines.push_back(
                AddressLineUnits(WithoutPostalCode(line, code), options.direction, options.digits, options.hyphens));
        }
    }
    return lines;
}

// Company and department, each on its own line (column) beside the name, fitted on its own.
double PlaceBeside(const RecipientNames& names, AddressDirection direction, double along, double length,
                   double firstAcross, double acrossStep, std::vector<AddressGlyph>& out)
{
    double across = firstAcross;
    for (const auto& [text, part] : names.beside) {
        const CellRun cells = PlainCells(text, direction);
        const RunFit fit = FitRun(LengthEm(cells), length, kBesideSize);
        PlaceRun(cells, direction, along, across, {fit.size, fit.squeeze}, part, out);
        across += acrossStep;
    }
    return across;
}

// Takes the lowest cell of the glyphs from index `from` on, not the last one, because the last
// column may be shorter than an earlier one. The fallback is also a lower bound and stands alone
// when nothing was added.
double LowestBottom(const std::vector<AddressGlyph>& glyphs, size_t from, double fallback)
{
    double bottom = fallback;
    for (size_t i = from; i < glyphs.size(); ++i)
        bottom = std::max(bottom, glyphs[i].cell.Bottom());
    return bottom;
}

// Works from the name outwards and back. The name's fitted width decides how far left the address
// may run, the wrapped address decides where company and department stand, and what remains
// decides how far the name may grow. Fit must therefore come before the wrapping, and Reach after
// it.
void LayOutVertical(const AddressRecipient& recipient, const RecipientNames& names, const AddressLayoutOptions& options,
                    AddressLayout& layout)
{
    const double bottom = Lowest(options.cardType, kVerticalBottom);
    const double nameTop = kVerticalAddressTop + kAddressSize;
    NameBlock nameBlock(names.people, names.title, AddressDirection::Vertical);
    nameBlock.Fit(kNameSize, Lowest(options.cardType, kNameBottom) - nameTop, kNameMaxAcross, kNamePitch,
                  kAddressSize * kNameOverAddress);
    const double nameRight = kNameCentre + nameBlock.AcrossMm() / 2;
    const double besidePitch = kBesideSize * kLinePitch;
    // Reserves a column for each text beside the name before the address gets its share. One name
    // at 10.5 mm ends at 55.25, so with a company the limit is 55.25 + 1 + 6.75 = 63. The 28.5 mm
    // up to 91.5 then hold three address columns of 5.5 mm (22 mm), but not four (30.25 mm).
    const double addressLeftLimit = nameRight + kColumnGap + static_cast<double>(names.beside.size()) * besidePitch;

    WrapRoom room;
    room.lengthMm = bottom - kVerticalAddressTop;
    room.continuationIndentEm = kContinuationIndentEm;
    room.nextLineIndentEm = kNextLineIndentEm;
    room.columnsAt = [&](double size) { return LinesThatFit(kFirstColumnRight - addressLeftLimit, size, kLinePitch); };
    const WrappedText address = WrapAddressLines(AddressUnits(recipient, options), kAddressSize, room);
    if (!address.fits)
        layout.warnings.push_back({AddressWarningKind::TextSqueezed, AddressPart::RecipientAddress, {}});

    // Remembers where the address glyphs begin, as the postal digits are already in the same
    // vector and must not count towards its lowest point.
    const size_t addressFrom = layout.glyphs.size();
    double across = kFirstColumnRight - address.size / 2;
    for (const WrappedLine& column : address.lines) {
        PlaceRun(column.cells, AddressDirection::Vertical, kVerticalAddressTop + column.indentEm * address.size, across,
                 {address.size, column.squeeze}, AddressPart::RecipientAddress, layout.glyphs);
        across -= kLinePitch * address.size;
    }
    const double addressEnd = LowestBottom(layout.glyphs, addressFrom, nameTop);
    // After the loop `across` is one pitch past the last column. Adding the pitch back gives that
    // column's centre, and half a size less gives its left edge: for one column at 5.5 mm, 80.5 +
    // 8.25 - 2.75 = 86.
    const double lastAddressRight = across + kLinePitch * address.size - address.size / 2;
    // The centre of the first column beside the name: from a left edge of 86 it is 86 - 1 - 3.375
    // = 81.625. The following columns step leftwards by besidePitch.
    const double besideFrom = lastAddressRight - kColumnGap - besidePitch / 2;
    PlaceBeside(names, AddressDirection::Vertical, nameTop, bottom - nameTop, besideFrom, -besidePitch, layout.glyphs);

    // The name reaches down to where the address ends, as wide as the room beside it allows.
    const double besideLeft = besideFrom - static_cast<double>(names.beside.size()) * besidePitch + besidePitch / 2;
    const double nameRoomRight = (names.beside.empty() ? lastAddressRight : besideLeft) - kColumnGap;
    // The name is centred on the card, so its width may be only twice the distance from the centre
    // to the nearest text on the right. With that limit at 77.25 the room would be 54.5 mm, and
    // kNameMaxAcross cuts it to 40.
    nameBlock.Reach(addressEnd + kNameBelowAddressMm - nameTop, kNameMaxSize,
                    std::min(kNameMaxAcross, 2 * (nameRoomRight - kNameCentre)));
    // Read only after Reach, which may have enlarged the name. The first person stands at the
    // right edge of the block and the joint names follow leftwards, hence the negative step.
    const double firstNameCentre = kNameCentre + nameBlock.AcrossMm() / 2 - nameBlock.LineWidth() / 2;
    nameBlock.Place(nameTop, firstNameCentre, -nameBlock.Pitch(), {}, layout.glyphs);
}

// Stacks everything downwards: address lines, then company and department, then the name. Here the
// name is fitted once and not stretched, since its length runs across the card and does not have
// to match the address.
void LayOutHorizontal(const AddressRecipient& recipient, const RecipientNames& names,
                      const AddressLayoutOptions& options, AddressLayout& layout)
{
    const double lineLength = kLineRight - kLineLeft;
    WrapRoom room;
    room.lengthMm = lineLength;
    room.continuationIndentEm = kContinuationIndentEm;
    room.nextLineIndentEm = kNextLineIndentEm;
    room.columnsAt = [&](double size) {
        return LinesThatFit(kHorizontalAddressBottom - kHorizontalAddressTop, size, kLinePitch);
    };
    const WrappedText address = WrapAddressLines(AddressUnits(recipient, options), kAddressSize, room);
    if (!address.fits)
        layout.warnings.push_back({AddressWarningKind::TextSqueezed, AddressPart::RecipientAddress, {}});

    double across = kHorizontalAddressTop + address.size / 2;
    for (const WrappedLine& line : address.lines) {
        PlaceRun(line.cells, AddressDirection::Horizontal, kLineLeft + line.indentEm * address.size, across,
                 {address.size, line.squeeze}, AddressPart::RecipientAddress, layout.glyphs);
        across += kLinePitch * address.size;
    }
    const double besidePitch = kBesideSize * kLinePitch;
    const double besideLeft = kLineLeft + kNextLineIndentEm * kBesideSize;
    // Half an address pitch back from `across` is the lower edge of the last line's band, and half
    // a besidePitch further is the centre of the next line. After one address line at 5.5 mm that
    // is 41 - 4.125 + 3.375 = 40.25. PlaceBeside returns the centre for the line after its last
    // one.
    across = PlaceBeside(names, AddressDirection::Horizontal, besideLeft, kLineRight - besideLeft,
                         across - kLinePitch * address.size / 2 + besidePitch / 2, besidePitch, layout.glyphs);

    // The name keeps its usual top unless the lines above run past it. Three address lines with
    // company and department leave `across` at 70.25, so the name starts there and has 34.75 mm of
    // height.
    const double nameTop = std::max(kHorizontalNameTop, across);
    NameBlock nameBlock(names.people, names.title, AddressDirection::Horizontal);
    // The height offered never falls below kNameSize, so a long address cannot drive it to zero or
    // below.
    nameBlock.Fit(kNameSize, lineLength, std::max(kHorizontalNameBottom - nameTop, kNameSize), kNamePitch,
                  kAddressSize * kNameOverAddress);
    const double nameLeft = kNameCentre - nameBlock.LengthMm() / 2;
    nameBlock.Place(nameLeft, nameTop + nameBlock.Size() / 2, nameBlock.Pitch(), {}, layout.glyphs);
}

// Gives one warning for each part, with all its small characters joined in glyph order, rather
// than one for each glyph.
void WarnBelowReadableSize(AddressLayout& layout)
{
    std::map<AddressPart, std::u32string> small;
    for (const AddressGlyph& glyph : layout.glyphs) {
        // Measures the cell across the line, because a name can be narrowed that way while its
        // font size stays large. A cell squeezed along the line does not count as small.
        const double across = glyph.flow == GlyphFlow::Horizontal ? glyph.cell.height : glyph.cell.width;
        // The tolerance keeps a size computed as 3.0 mm from being reported over a rounding error.
        if (std::min(glyph.size, across) < kReadableSizeMm - 1e-9 && glyph.part != AddressPart::CardMark)
            small[glyph.part] += glyph.text;
    }
    for (const auto& [part, text] : small)
        layout.warnings.push_back({AddressWarningKind::BelowReadableSize, part, EncodeUtf8(text)});
}

// The boxes, the hyphen mark and 郵便はがき a private card must carry.
void AddPrivateCardMarks(const PostalBoxes& boxes, AddressLayout& layout)
{
    for (size_t i = 0; i < boxes.size(); ++i)
        layout.boxes.push_back({boxes[i], BoxRuleMm(i)});
    // A rule of 0 makes the painter fill this mark instead of outlining it.
    layout.boxes.push_back({HyphenMark(boxes), 0});
    const CellRun mark = PlainCells(kPrivateCardMark, AddressDirection::Horizontal);
    // PlaceRun takes the start of the run, so half its length is taken off the card's middle: five
    // full-width characters at 3.5 mm are 17.5 mm long and start at 41.25.
    PlaceRun(mark, AddressDirection::Horizontal, kCardWidthMm / 2 - LengthEm(mark) * kCardMarkSize / 2,
             kCardMarkCentreY, {kCardMarkSize}, AddressPart::CardMark, layout.glyphs);
}

// One card's side: the recipient, the sender, the boxes.
AddressLayout LayOutCard(const AddressRecipient& recipient, const AddressSender* sender,
                         const AddressLayoutOptions& options)
{
    AddressLayout layout;
    // Returns before any box is drawn or digit placed, so a foreign postal code is neither put
    // into boxes nor reported as missing.
    if (IsForeignCountry(recipient.country)) {
        LayOutForeign(recipient, options.sender ? sender : nullptr, options, layout);
        WarnBelowReadableSize(layout);
        return layout;
    }
    const PostalBoxes boxes = RecipientBoxes(options.nudge);
    if (options.drawBoxes && !HasPrintedBoxes(options.cardType))
        AddPrivateCardMarks(boxes, layout);
    if (const std::optional<std::u32string> digits = PostalDigits(recipient.postalCode))
        PlaceDigitsInBoxes(*digits, boxes, AddressPart::RecipientPostal, layout.glyphs);
    else
        layout.warnings.push_back(
            {AddressWarningKind::NoPostalCode, AddressPart::RecipientPostal, recipient.postalCode});

    const RecipientNames names = ResolveRecipientNames(recipient, options.onchu, layout.warnings);
    if (options.direction == AddressDirection::Vertical)
        LayOutVertical(recipient, names, options, layout);
    else
        LayOutHorizontal(recipient, names, options, layout);
    if (sender && options.sender)
        LayOutSender(*sender, options, layout.glyphs);
    WarnBelowReadableSize(layout);
    return layout;
}

// The 返信 half of a 往復はがき: addressed to the sender, with 行 in place of 様, and no sender.
AddressLayout LayOutReturnHalf(const AddressSender* sender, const AddressLayoutOptions& options)
{
    // Without a sender the half stays blank, with no boxes either, and carries only the warning.
    if (!sender) {
        AddressLayout layout;
        layout.warnings.push_back({AddressWarningKind::NoReturnAddress, AddressPart::RecipientAddress, {}});
        return layout;
    }
    // The country is left empty, so LayOutCard treats this half as domestic.
    AddressRecipient back;
    back.person = {sender->person.family, sender->person.given, "行"};
    back.postalCode = sender->postalCode;
    back.address1 = sender->address1;
    back.address2 = sender->address2;
    AddressLayoutOptions half = options;
    half.sender = false;
    return LayOutCard(back, nullptr, half);
}

}  // namespace

// For ReplyReturn the recipient is not used at all: that side is addressed to the sender. The
// sender may be null for every card type.
AddressLayout LayOutAddressSide(const AddressRecipient& recipient, const AddressSender* sender,
                                const AddressLayoutOptions& options)
{
    if (options.cardType == AddressCardType::ReplyReturn)
        return LayOutReturnHalf(sender, options);
    if (options.cardType != AddressCardType::ReplyUnfolded)
        return LayOutCard(recipient, sender, options);

    // Face 0 carries the 往信 address, face 1 the 返信 address, each on the left half.
    AddressLayout sheet = LayOutCard(recipient, sender, options);
    AddressLayout back = LayOutReturnHalf(sender, options);
    // Both halves are laid out in the same card coordinates, so only the face number tells their
    // glyphs and boxes apart. Warnings carry no face and simply follow those of the first half.
    for (AddressGlyph& glyph : back.glyphs) {
        glyph.face = 1;
        sheet.glyphs.push_back(std::move(glyph));
    }
    for (DrawnBox& box : back.boxes) {
        box.face = 1;
        sheet.boxes.push_back(box);
    }
    sheet.warnings.insert(sheet.warnings.end(), back.warnings.begin(), back.warnings.end());
    sheet.page = PageOf(options.cardType);
    return sheet;
}
