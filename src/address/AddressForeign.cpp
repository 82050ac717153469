#include "address/AddressForeign.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "address/AddressFit.h"
#include "address/AddressPostal.h"
#include "address/AddressText.h"
#include "address/Utf8.h"

namespace {

constexpr std::array<std::string_view, 6> kJapan = {"日本", "日本国", "japan", "jp", "jpn", "nippon"};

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

std::string Lowered(std::string_view text)
{
    std::string out;
    for (const char ch : text) {
        if (ch != ' ' && ch != '.')
            out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(ch))));
    }
    return out;
}

std::u32string Trim(std::u32string text)
{
    const auto notBlank = [](char32_t ch) { return !IsWhiteSpaceChar(ch); };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notBlank));
    text.erase(std::find_if(text.rbegin(), text.rend(), notBlank).base(), text.end());
    return text;
}

// Latin capitals for the country line; other scripts as written.
std::u32string Capitals(std::u32string text)
{
    for (char32_t& ch : text) {
        if (ch >= U'a' && ch <= U'z')
            ch = ch - U'a' + U'A';
    }
    return text;
}

// A line broken only at its spaces: each word one unit.
UnitLine Words(std::u32string_view line)
{
    UnitLine units;
    size_t i = 0;
    while (i < line.size()) {
        const bool space = IsWhiteSpaceChar(line[i]);
        size_t end = i;
        while (end < line.size() && IsWhiteSpaceChar(line[end]) == space)
            ++end;
        LineUnit unit{PlainCells(line.substr(i, end - i), AddressDirection::Horizontal), BreakPreference::Never, space};
        if (!space && !units.empty())
            unit.before = BreakPreference::AtSpace;
        units.push_back(std::move(unit));
        i = end;
    }
    return units;
}

std::u32string PersonLine(const AddressPerson& person)
{
    return Trim(DecodeUtf8(person.given) + U" " + DecodeUtf8(person.family));
}

bool Holds(const std::vector<std::u32string>& lines, std::u32string_view text)
{
    return std::any_of(lines.begin(), lines.end(),
                       [text](const std::u32string& line) { return line.find(text) != std::u32string::npos; });
}

std::vector<std::u32string> RecipientLines(const AddressRecipient& recipient)
{
    std::vector<std::u32string> lines;
    std::vector<std::u32string> names{PersonLine(recipient.person)};
    for (const AddressPerson& joint : recipient.joint)
        names.push_back(PersonLine(joint));
    for (std::u32string& name : names) {
        if (!name.empty())
            lines.push_back(std::move(name));
    }
    for (const std::string* field : {&recipient.department, &recipient.company}) {
        if (std::u32string text = Trim(DecodeUtf8(*field)); !text.empty())
            lines.push_back(std::move(text));
    }
    std::vector<std::u32string> address;
    for (const std::string* field : {&recipient.address1, &recipient.address2}) {
        for (std::u32string& line : AddressFieldLines(*field))
            address.push_back(std::move(line));
    }
    const std::u32string code = Trim(DecodeUtf8(recipient.postalCode));
    if (!code.empty() && !Holds(address, code))
        address.push_back(code);
    lines.insert(lines.end(), address.begin(), address.end());
    lines.push_back(Capitals(Trim(DecodeUtf8(recipient.country))));
    return lines;
}

std::vector<std::u32string> SenderLines(const AddressSender& sender)
{
    std::vector<std::u32string> lines;
    std::u32string name = Trim(DecodeUtf8(sender.person.family) + U" " + DecodeUtf8(sender.person.given));
    if (!name.empty())
        lines.push_back(U"From: " + name);
    for (const std::string* field : {&sender.address1, &sender.address2}) {
        for (std::u32string& line : AddressFieldLines(*field))
            lines.push_back(std::move(line));
    }
    if (const std::optional<std::u32string> digits = PostalDigits(sender.postalCode))
        lines.push_back(digits->substr(0, 3) + U"-" + digits->substr(3));
    lines.push_back(U"JAPAN");
    return lines;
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
    room.continuationIndentEm = 1.0;
    room.columnsAt = [&](double size) { return LinesThatFit(bottom - top, size, kLinePitch); };
    const WrappedText wrapped = WrapAddressLines(lines, nominal, room);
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
    const std::string key = Lowered(EncodeUtf8(Trim(DecodeUtf8(country))));
    return !key.empty() && std::find(kJapan.begin(), kJapan.end(), key) == kJapan.end();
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
    if (sender)
        PlaceLines(SenderLines(*sender), kSenderLeft, kSenderRight, kSenderTop, kSenderBottom, kSenderSize,
                   AddressPart::SenderAddress, layout.glyphs);
    if (!PlaceLines(RecipientLines(recipient), kRecipientLeft, kRecipientRight, kRecipientTop, kRecipientBottom,
                    kRecipientSize, AddressPart::RecipientAddress, layout.glyphs))
        layout.warnings.push_back({AddressWarningKind::TextSqueezed, AddressPart::RecipientAddress, {}});
}
