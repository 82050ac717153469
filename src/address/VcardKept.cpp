#include "address/VcardKept.h"

#include <algorithm>

#include "address/ContactFields.h"
#include "address/Utf8.h"

namespace {

// Ours, and those another program writes for itself alone.
constexpr std::string_view kModeled[] = {"BEGIN", "END", "VERSION", "FN", "CATEGORIES",
                                         "X-HAGIRO-JOINT", "X-HAGIRO-YEAR"};

bool IsEncodingParameter(const std::pair<std::string, std::string>& parameter)
{
    return parameter.first == "CHARSET" || parameter.first == "ENCODING" ||
           (parameter.first.empty() && parameter.second == "QUOTED-PRINTABLE");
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
    if (IsValidUtf8(property.raw))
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
    // The line must read back as itself; where decoding changed how it splits, it is kept as
    // read, each byte that is not UTF-8 replaced.
    ImportProblems problems;
    const std::vector<VcardProperty> again = SplitVcardLines(line, problems);
    if (IsValidUtf8(line) && again.size() == 1 && again[0].name == property.name && again[0].raw == line)
        return line;
    return EncodeUtf8(DecodeUtf8(property.raw));
}
