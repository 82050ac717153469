/*
 * Reads, replaces and creates the UID of a contact, which lives as one line among keptProperties
 * and not in a field of its own. Reading and replacing share one search that parses the kept lines
 * in turn, so both work on the first line found to be a UID. Creating one touches no contact; a
 * new UID reaches a contact through SetContactUid.
 */
#include "address/ContactUid.h"

#include <random>

#include "address/VcardLines.h"

namespace {

// The position of the kept UID line, or the end.
std::vector<std::string>::const_iterator FindUidLine(const std::vector<std::string>& lines, std::string& value)
{
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        ImportProblems problems;
        const std::vector<VcardProperty> properties = SplitVcardLines(*line, problems);
        if (properties.size() == 1 && properties.front().name == "UID") {
            value = UnescapeVcardText(properties.front().value);
            return line;
        }
    }
    return lines.end();
}

}  // namespace

std::string ContactUid(const Contact& contact)
{
    std::string value;
    FindUidLine(contact.keptProperties, value);
    return value;
}

void SetContactUid(Contact& contact, const std::string& uid)
{
    std::string old;
    const auto found = FindUidLine(contact.keptProperties, old);
    const std::string line = "UID:" + EscapeVcardText(uid);
    if (found == contact.keptProperties.end())
        contact.keptProperties.insert(contact.keptProperties.begin(), line);
    else
        contact.keptProperties[static_cast<size_t>(found - contact.keptProperties.begin())] = line;
}

std::string NewContactUid()
{
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    std::uniform_int_distribution<unsigned> nibble(0, 15);
    std::string uuid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    constexpr char kHex[] = "0123456789abcdef";
    // Turns y into 8, 9, a or b, the variant digits of a version 4 UUID: a nibble of 14 gives 8 +
    // 14 % 4 = 10, which is a.
    for (char& c : uuid) {
        if (c == 'x')
            c = kHex[nibble(generator)];
        else if (c == 'y')
            c = kHex[8 + nibble(generator) % 4];
    }
    return "urn:uuid:" + uuid;
}
