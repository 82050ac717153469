#include "address/AddressLayout.h"

#include <algorithm>
#include <map>

#include "address/AddressFit.h"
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
constexpr double kLinePitch = 1.5;   // between address lines, in sizes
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

// Horizontal: lines from below the boxes downwards; the name in the middle of the card.
constexpr double kLineLeft = 14.0;
constexpr double kLineRight = 92.0;
constexpr double kHorizontalAddressTop = 30.0;
constexpr double kHorizontalAddressBottom = 58.0;
constexpr double kHorizontalNameTop = 66.0;
constexpr double kHorizontalNameBottom = 105.0;

std::vector<std::vector<CellRun>> AddressUnits(const AddressRecipient& recipient, const AddressLayoutOptions& options)
{
    std::vector<std::vector<CellRun>> lines;
    for (const std::string* line : {&recipient.address1, &recipient.address2})
        lines.push_back(AddressLineUnits(DecodeUtf8(*line), options.direction, options.digits, options.hyphens));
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
        PlaceRun(cells, direction, along, across, fit.size, fit.squeeze, part, out);
        across += acrossStep;
    }
    return across;
}

void LayOutVertical(const AddressRecipient& recipient, const RecipientNames& names, const AddressLayoutOptions& options,
                    AddressLayout& layout)
{
    const double nameTop = kVerticalAddressTop + kAddressSize;
    NameBlock nameBlock(names.people, names.title, AddressDirection::Vertical);
    nameBlock.Fit(kNameSize, kNameBottom - nameTop, kNameMaxAcross, kNamePitch);
    const double nameRight = kNameCentre + nameBlock.AcrossMm() / 2;
    const double besidePitch = kBesideSize * kLinePitch;
    const double addressLeftLimit =
        nameRight + kColumnGap + static_cast<double>(names.beside.size()) * besidePitch;

    WrapRoom room;
    room.lengthMm = kVerticalBottom - kVerticalAddressTop;
    room.continuationIndentEm = kContinuationIndentEm;
    room.nextLineIndentEm = kNextLineIndentEm;
    room.columnsAt = [&](double size) { return LinesThatFit(kFirstColumnRight - addressLeftLimit, size, kLinePitch); };
    const WrappedText address = WrapAddressLines(AddressUnits(recipient, options), kAddressSize, room);

    double across = kFirstColumnRight - address.size / 2;
    for (const WrappedLine& column : address.lines) {
        PlaceRun(column.cells, AddressDirection::Vertical, kVerticalAddressTop + column.indentEm * address.size,
                 across, address.size, column.squeeze, AddressPart::RecipientAddress, layout.glyphs);
        across -= kLinePitch * address.size;
    }
    const double lastAddressRight = across + kLinePitch * address.size - address.size / 2;
    PlaceBeside(names, AddressDirection::Vertical, nameTop, kVerticalBottom - nameTop,
                lastAddressRight - kColumnGap - besidePitch / 2, -besidePitch, layout.glyphs);

    const double firstNameCentre = nameRight - nameBlock.Size() / 2;
    nameBlock.Place(nameTop, firstNameCentre, -nameBlock.Pitch(), {}, layout.glyphs);
}

void LayOutHorizontal(const AddressRecipient& recipient, const RecipientNames& names,
                      const AddressLayoutOptions& options, AddressLayout& layout)
{
    const double lineLength = kLineRight - kLineLeft;
    WrapRoom room;
    room.lengthMm = lineLength;
    room.continuationIndentEm = kContinuationIndentEm;
    room.nextLineIndentEm = kNextLineIndentEm;
    room.columnsAt = [&](double size) { return LinesThatFit(kHorizontalAddressBottom - kHorizontalAddressTop, size, kLinePitch); };
    const WrappedText address = WrapAddressLines(AddressUnits(recipient, options), kAddressSize, room);

    double across = kHorizontalAddressTop + address.size / 2;
    for (const WrappedLine& line : address.lines) {
        PlaceRun(line.cells, AddressDirection::Horizontal, kLineLeft + line.indentEm * address.size, across,
                 address.size, line.squeeze, AddressPart::RecipientAddress, layout.glyphs);
        across += kLinePitch * address.size;
    }
    const double besidePitch = kBesideSize * kLinePitch;
    const double besideLeft = kLineLeft + kNextLineIndentEm * kBesideSize;
    across = PlaceBeside(names, AddressDirection::Horizontal, besideLeft, kLineRight - besideLeft,
                         across - kLinePitch * address.size / 2 + besidePitch / 2, besidePitch, layout.glyphs);

    const double nameTop = std::max(kHorizontalNameTop, across);
    NameBlock nameBlock(names.people, names.title, AddressDirection::Horizontal);
    nameBlock.Fit(kNameSize, lineLength, std::max(kHorizontalNameBottom - nameTop, kNameSize), kNamePitch);
    const double nameLeft = kNameCentre - nameBlock.LengthMm() / 2;
    nameBlock.Place(nameLeft, nameTop + nameBlock.Size() / 2, nameBlock.Pitch(), {}, layout.glyphs);
}

void WarnBelowReadableSize(AddressLayout& layout)
{
    std::map<AddressPart, std::u32string> small;
    for (const AddressGlyph& glyph : layout.glyphs) {
        if (glyph.size < kReadableSizeMm)
            small[glyph.part] += glyph.text;
    }
    for (const auto& [part, text] : small)
        layout.warnings.push_back({AddressWarningKind::BelowReadableSize, part, EncodeUtf8(text)});
}

} // namespace

AddressLayout LayOutAddressSide(const AddressRecipient& recipient, const AddressSender* sender,
                                const AddressLayoutOptions& options)
{
    AddressLayout layout;
    const PostalBoxes boxes = RecipientBoxes(options.nudge);
    if (options.drawBoxes && !HasPrintedBoxes(options.cardType))
        layout.boxes.assign(boxes.begin(), boxes.end());
    if (const std::optional<std::u32string> digits = PostalDigits(recipient.postalCode))
        PlaceDigitsInBoxes(*digits, boxes, AddressPart::RecipientPostal, layout.glyphs);
    else
        layout.warnings.push_back({AddressWarningKind::NoPostalCode, AddressPart::RecipientPostal, recipient.postalCode});

    const RecipientNames names = ResolveRecipientNames(recipient, layout.warnings);
    if (options.direction == AddressDirection::Vertical)
        LayOutVertical(recipient, names, options, layout);
    else
        LayOutHorizontal(recipient, names, options, layout);
    if (sender && options.sender)
        LayOutSender(*sender, options, layout.glyphs);
    WarnBelowReadableSize(layout);
    return layout;
}
