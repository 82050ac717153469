/*
 * Appends the sender's glyphs, in millimetres on the card, to the caller's list. LayOutSender
 * first decides whether the postal code goes into measured boxes or into a row of its own, since
 * that settles the room left for the address. The address is wrapped next, and the size it ends up
 * with sets its line spacing and the lower size limit of the names. The names come last, in the
 * space the address leaves.
 */
#include "address/AddressSenderLayout.h"

#include <algorithm>

#include "address/AddressFit.h"
#include "address/AddressNames.h"
#include "address/AddressNumbers.h"
#include "address/AddressPostal.h"
#include "address/AddressText.h"
#include "address/Utf8.h"

namespace {

constexpr double kAddressSize = 3.5;
constexpr double kNameSize = 5.0;
constexpr double kPostalSize = 4.0;
// Both pitches are multiples of the type size: at 3.5 mm the address lines are 5.25 mm apart.
constexpr double kLinePitch = 1.5;
constexpr double kNamePitch = 1.25;
constexpr double kGap = 1.0;
// The sender's name stays larger than its address.
constexpr double kNameOverAddress = 1.15;

// The sender's corner of the card.
constexpr double kLeft = 6.0;
constexpr double kRight = 28.0;  // vertical: right edge of the columns
constexpr double kTop = 85.0;  // vertical: highest a column may start
constexpr double kBottom = 128.0;  // vertical: where the columns end
constexpr double kPostalRowTop = 131.0;
constexpr double kAddressRoom = 12.0;  // across the address columns (lines)
constexpr double kHorizontalTop = 108.0;
constexpr double kHorizontalRight = 62.0;

const NameBlockParts kSenderParts = {AddressPart::SenderName, AddressPart::SenderName, AddressPart::SenderName};

// On a 年賀はがき the corner moves up, clear of the lottery band.
double Raise(AddressCardType type)
{
    // The postal row ends at 131 + 4 = 135 mm. The corner rises by as much as that passes the
    // limit 1 mm above the band, and by nothing if the row already clears it.
    constexpr double kPostalRowBottom = kPostalRowTop + kPostalSize;
    return type == AddressCardType::NewYear ? std::max(0.0, kPostalRowBottom - (kNewYearLotteryTopMm - 1.0)) : 0.0;
}

std::vector<NamedPerson> SenderPeople(const AddressSender& sender)
{
    std::vector<NamedPerson> people{{DecodeUtf8(sender.person.family), DecodeUtf8(sender.person.given), {}}};
    for (const AddressPerson& joint : sender.joint)
        people.push_back({DecodeUtf8(joint.family), DecodeUtf8(joint.given), {}});
    return people;
}

// The sender's address lines wrapped into lengthMm along each line.
WrappedText WrapSenderAddress(const AddressSender& sender, const AddressLayoutOptions& options, double lengthMm)
{
    std::vector<UnitLine> lines;
    for (const std::string* field : {&sender.address1, &sender.address2}) {
        for (const std::u32string& line : AddressFieldLines(*field))
            lines.push_back(AddressLineUnits(line, options.direction, options.digits, options.hyphens));
    }
    WrapRoom room;
    room.lengthMm = lengthMm;
    // A function rather than a number, because how many lines fit depends on the type size.
    room.columnsAt = [](double size) { return LinesThatFit(kAddressRoom, size, kLinePitch); };
    return WrapAddressLines(lines, kAddressSize, room);
}

// The postal code in a row of half-width digits, the hyphen after the third, or as written when
// it is not seven digits.
void PlacePostalRow(const std::string& postalCode, double left, double top, AddressPart part,
                    std::vector<AddressGlyph>& out)
{
    std::u32string text = DecodeUtf8(postalCode);
    // 1234567 becomes 123-4567.
    if (const std::optional<std::u32string> digits = PostalDigits(postalCode))
        text = digits->substr(0, 3) + U"-" + digits->substr(3);
    if (text.empty())
        return;
    // PlaceRun is given the centre line of the run, hence half the digit size below the top edge.
    PlaceRun(PlainCells(text, AddressDirection::Horizontal), AddressDirection::Horizontal, left, top + kPostalSize / 2,
             {kPostalSize}, part, out);
}

void LayOutVerticalSender(const AddressSender& sender, const AddressLayoutOptions& options, double bottom,
                          std::vector<AddressGlyph>& out)
{
    const WrappedText address = WrapSenderAddress(sender, options, bottom - kTop);
    // Centre of the rightmost column: 28 - 1.75 = 26.25 at size 3.5, and the next one is at 21.
    double across = kRight - address.size / 2;
    for (const WrappedLine& column : address.lines) {
        // Columns end level at the bottom of the sender's corner.
        const double length = LengthEm(column.cells) * address.size * column.squeeze;
        PlaceRun(column.cells, AddressDirection::Vertical, bottom - length, across, {address.size, column.squeeze},
                 AddressPart::SenderAddress, out);
        across -= kLinePitch * address.size;
    }
    // The loop leaves across one pitch beyond the last column, so half a pitch is taken back
    // before the gap. One column at 3.5 gives 21 + 2.625 - 1 = 22.625.
    const double namesRight = address.lines.empty() ? kRight : across + kLinePitch * address.size / 2 - kGap;
    NameBlock names(SenderPeople(sender), {}, AddressDirection::Vertical);
    names.Fit(kNameSize, bottom - kTop, std::max(namesRight - kLeft, kAddressSize), kNamePitch,
              address.size * kNameOverAddress);
    // The negative pitch sets further names to the left, as vertical columns run.
    names.Place(bottom - names.LengthMm(), namesRight - names.Size() / 2, -names.Pitch(), kSenderParts, out);
}

void LayOutHorizontalSender(const AddressSender& sender, const AddressLayoutOptions& options, double top,
                            std::vector<AddressGlyph>& out)
{
    const WrappedText address = WrapSenderAddress(sender, options, kHorizontalRight - kLeft);
    double across = top + address.size / 2;
    for (const WrappedLine& line : address.lines) {
        PlaceRun(line.cells, AddressDirection::Horizontal, kLeft, across, {address.size, line.squeeze},
                 AddressPart::SenderAddress, out);
        across += kLinePitch * address.size;
    }
    NameBlock names(SenderPeople(sender), {}, AddressDirection::Horizontal);
    const double lowest = options.cardType == AddressCardType::NewYear ? kNewYearLotteryTopMm - 1 : kCardHeightMm - 8;
    names.Fit(kNameSize, kHorizontalRight - kLeft, lowest - across, kNamePitch, address.size * kNameOverAddress);
    // Here across is the top edge of the names. One address line of 3.5 mm from 114 leaves it at
    // 121, so a 5 mm name is centred at 123.5.
    names.Place(kLeft, across + names.Size() / 2, names.Pitch(), kSenderParts, out);
}

}  // namespace

void LayOutSender(const AddressSender& sender, const AddressLayoutOptions& options, std::vector<AddressGlyph>& out)
{
    const std::optional<std::u32string> digits = PostalDigits(sender.postalCode);
    const bool inBoxes = digits && options.senderBoxes;
    if (inBoxes)
        PlaceDigitsInBoxes(*digits, *options.senderBoxes, AddressPart::SenderPostal, out);
    const double raise = Raise(options.cardType);
    if (options.direction == AddressDirection::Vertical) {
        // Columns must end above filled boxes. Without them this is kBottom, and the minimum below
        // then depends on the raise alone.
        const double boxesTop = inBoxes ? options.senderBoxes->front().y - kGap : kBottom;
        LayOutVerticalSender(sender, options, std::min(kBottom - raise, boxesTop), out);
        if (!inBoxes)
            PlacePostalRow(sender.postalCode, kLeft + 2, kPostalRowTop - raise, AddressPart::SenderPostal, out);
    } else {
        double top = kHorizontalTop - raise;
        // The row stands above the address here and takes 4 * 1.5 = 6 mm, so the address starts at
        // 114 instead of 108 on an unraised card.
        if (!inBoxes) {
            PlacePostalRow(sender.postalCode, kLeft, top, AddressPart::SenderPostal, out);
            top += kPostalSize * kLinePitch;
        }
        LayOutHorizontalSender(sender, options, top, out);
    }
}
