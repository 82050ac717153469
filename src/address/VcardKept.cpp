#include "address/VcardKept.h"

#include <algorithm>

#include "address/ContactFields.h"
#include "address/Utf8.h"

namespace {

// Ours, and those another program writes for itself alone.
constexpr std::string_view kModeled[] = {"BEGIN",          "END",          "VERSION", "FN", "CATEGORIES",
                                         "X-HAGIRO-JOINT", "X-HAGIRO-YEAR"};

bool IsEncodingParameter(const std::pair<std::string, std::string>& parameter)
{
    return parameter.first == "CHARSET" || parameter.first == "ENCODING" ||
           (parameter.first.empty() && parameter.second == "QUOTED-PRINTABLE");
}

// True when the line, written with the card's end after it, would take that end for its own.
bool TakesTheNextLine(const std::string& line)
{
    ImportProblems problems;
    return SplitVcardLines(line + "\r\nEND:VCARD", problems).size() < 2;
}

// True when the line, written among the others, reads back as itself and nothing more: UTF-8,
// one property, neither joined to the line before it nor taking the line after it.
bool ReadsBackAsItself(const std::string& line)
{
    if (!IsValidUtf8(line))
        return false;
    ImportProblems problems;
    const std::vector<VcardProperty> again = SplitVcardLines("BEGIN:VCARD\r\n" + line + "\r\nEND:VCARD", problems);
    return again.size() == 3 && again[1].raw == line;
}

}  // namespace

bool IsModeledVcardProperty(const VcardProperty& property)
{
    if (property.name == "SOUND")
        return property.HasParameter("X-IRMC-N");
    if (std::find(std::begin(kModeled), std::end(kModeled), property.name) != std::end(kModeled))
        return true;
    for (const ContactFieldRow& field : ContactFields())
        if (!field.vcard.property.empty() && field.vcard.property == property.name)
            return true;
    return false;
}

std::string KeptVcardLine(const VcardProperty& property, const std::string& decodedValue)
{
    // A line that begins with a space or a tab would be read again as the end of the line before it.
    if (property.raw.starts_with(' ') || property.raw.starts_with('\t')) {
        VcardProperty trimmed = property;
        trimmed.raw.erase(0, trimmed.raw.find_first_not_of(" \t"));
        return KeptVcardLine(trimmed, decodedValue);
    }
    if (ReadsBackAsItself(property.raw))
        return property.raw;
    std::string value;
    for (size_t i = 0; i < decodedValue.size(); ++i) {
        if (decodedValue[i] == '\r' || decodedValue[i] == '\n') {
            value += "\\n";
            if (decodedValue[i] == '\r' && i + 1 < decodedValue.size() && decodedValue[i + 1] == '\n')
                ++i;
        } else {
            value.push_back(decodedValue[i]);
        }
    }
    std::string line = property.group.empty() ? property.name : property.group + "." + property.name;
    for (const auto& parameter : property.parameters) {
        if (IsEncodingParameter(parameter))
            continue;
        line += ";" + (parameter.first.empty() ? parameter.second : parameter.first + "=" + parameter.second);
    }
    line += ":" + value;
    if (ReadsBackAsItself(line))
        return line;
    // Where decoding changed how it splits, the line is kept as read, each byte that is not UTF-8
    // replaced. A quoted-printable line that ends in "=" would take the line after it (END:VCARD)
    // for its continuation when read again; such an ending says nothing and is left out.
    std::string kept = EncodeUtf8(DecodeUtf8(property.raw));
    while (kept.ends_with('=') && TakesTheNextLine(kept))
        kept.pop_back();
    return kept;
}
