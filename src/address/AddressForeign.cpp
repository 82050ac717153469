/*
 * Lays out a card going abroad as horizontal blocks of glyphs: an optional air mail mark, the
 * sender if one is given, then the recipient. Words cuts each text into units with a break
 * preference, and PlaceLines wraps those units into a rectangle given in millimetres and appends
 * the glyphs. LayOutForeign supplies the rectangles and adds its warnings to the same layout, so
 * whatever the caller has already put there is kept.
 */
#include "address/AddressForeign.h"

#include "address/AddressFit.h"
#include "address/AddressText.h"
#include "address/ContactText.h"
#include "address/ForeignAddressLines.h"

namespace {

constexpr double kRecipientSize = 5.0;
constexpr double kRecipientLeft = 22.0;
constexpr double kRecipientRight = 94.0;
constexpr double kRecipientTop = 78.0;
constexpr double kRecipientBottom = 132.0;
constexpr double kSenderSize = 3.2;
constexpr double kSenderLeft = 8.0;
constexpr double kSenderRight = 60.0;
constexpr double kSenderTop = 34.0;
constexpr double kSenderBottom = 62.0;
constexpr double kAirMailSize = 3.5;
constexpr double kAirMailTop = 24.0;
constexpr double kLinePitch = 1.35;

// A line broken at its spaces, and between the letters of Han, kana and Hangul: each word one
// unit, each of those letters one.
UnitLine Words(std::u32string_view line)
{
    // A run of blanks becomes one unit marked as space and keeps BreakPreference::Never, so no
    // break is offered before it; the word after it gets AtSpace. "Main St" gives "Main", the
    // blank and "St", with its one break before "St".
    UnitLine units;
    size_t i = 0;
    while (i < line.size()) {
        const bool space = IsWhiteSpaceChar(line[i]);
        const bool letter = IsEastAsianLetter(line[i]);
        size_t end = i + 1;
        while (!letter && end < line.size() && IsWhiteSpaceChar(line[end]) == space &&
               (space || !IsEastAsianLetter(line[end])))
            ++end;
        LineUnit unit{PlainCells(line.substr(i, end - i), AddressDirection::Horizontal), BreakPreference::Never, space};
        // Units that touch without a blank may part too, unless the character at i may not start a
        // line: then the unit keeps Never and stays with the one before it.
        if (!space && !units.empty()) {
            if (units.back().space)
                unit.before = BreakPreference::AtSpace;
            else if (!MayNotStartLine(line[i]))
                unit.before = letter ? BreakPreference::BetweenKanji : BreakPreference::ScriptBoundary;
        }
        units.push_back(std::move(unit));
        i = end;
    }
    return units;
}

// Places the lines from `top`, each starting at `left` and broken at spaces into `right - left`.
bool PlaceLines(const std::vector<std::u32string>& texts, double left, double right, double top, double bottom,
                double nominal, AddressPart part, std::vector<AddressGlyph>& out)
{
    std::vector<UnitLine> lines;
    for (const std::u32string& text : texts)
        lines.push_back(Words(text));
    WrapRoom room;
    room.lengthMm = right - left;
    // nextLineIndentEm stays 0, so each text starts flush at `left` and only a part carried over
    // is set one em in.
    room.continuationIndentEm = 1.0;
    room.columnsAt = [&](double size) { return LinesThatFit(bottom - top, size, kLinePitch); };
    const WrappedText wrapped = WrapAddressLines(lines, nominal, room);
    // PlaceRun is given the middle of the line, hence the half size: from a top of 78 at size 5
    // the lines are centred on 80.5, 87.25 and so on.
    double across = top + wrapped.size / 2;
    for (const WrappedLine& line : wrapped.lines) {
        PlaceRun(line.cells, AddressDirection::Horizontal, left + line.indentEm * wrapped.size, across,
                 {wrapped.size, line.squeeze}, part, out);
        across += kLinePitch * wrapped.size;
    }
    return wrapped.fits;
}

}  // namespace

bool IsForeignCountry(std::string_view country)
{
    // An empty key counts as domestic, so a card without a country takes the Japanese layout.
    return !CountryKey(country).empty() && !NamesJapan(country);
}

void LayOutForeign(const AddressRecipient& recipient, const AddressSender* sender, const AddressLayoutOptions& options,
                   AddressLayout& layout)
{
    layout.warnings.push_back({AddressWarningKind::Foreign, AddressPart::RecipientAddress, recipient.country});
    if (options.airMail) {
        const CellRun mark = PlainCells(U"AIR MAIL / PAR AVION", AddressDirection::Horizontal);
        PlaceRun(mark, AddressDirection::Horizontal, kSenderLeft, kAirMailTop + kAirMailSize / 2, {kAirMailSize},
                 AddressPart::AirMail, layout.glyphs);
    }
    if (sender) {
        const ReturnAddress from = ForeignReturnAddress(*sender);
        if (!from.latin)
            layout.warnings.push_back({AddressWarningKind::SenderNotLatin, AddressPart::SenderAddress, {}});
        PlaceLines(from.lines, kSenderLeft, kSenderRight, kSenderTop, kSenderBottom, kSenderSize,
                   AddressPart::SenderAddress, layout.glyphs);
    }
    const std::vector<std::u32string> lines = ForeignRecipientLines(recipient);
    // The country stands on the last line, and back() needs that line to exist.
    if (!HasLatinLetter(lines.back()))
        layout.warnings.push_back(
            {AddressWarningKind::CountryNotLatin, AddressPart::RecipientAddress, recipient.country});
    if (!PlaceLines(lines, kRecipientLeft, kRecipientRight, kRecipientTop, kRecipientBottom, kRecipientSize,
                    AddressPart::RecipientAddress, layout.glyphs))
        layout.warnings.push_back({AddressWarningKind::TextSqueezed, AddressPart::RecipientAddress, {}});
}
