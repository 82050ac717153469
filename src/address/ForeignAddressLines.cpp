/*
 * Builds the text lines for mail sent abroad, one function for the recipient and one for the
 * sender. For the recipient, the stored address is divided into street, town, region and code, and
 * a pattern belonging to the country then arranges the town lines. The script of the street lines
 * decides whether the block runs from the name down or from the largest part down. Fields arrive
 * as UTF-8 and are worked on as UTF-32, so that single characters can be compared.
 */
#include "address/ForeignAddressLines.h"

#include <algorithm>

#include "address/AddressPostal.h"
#include "address/AddressText.h"
#include "address/ForeignCountries.h"
#include "address/Utf8.h"

namespace {

std::u32string TrimmedText(const std::string& utf8)
{
    return TrimBlanks(DecodeUtf8(utf8));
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

bool HoldsOwnScript(const std::vector<std::u32string>& lines)
{
    return std::any_of(lines.begin(), lines.end(), [](const std::u32string& line) {
        return std::any_of(line.begin(), line.end(), IsEastAsianLetter);
    });
}

// A Japanese-script name keeps its family name first; a Latin one is given name first.
std::u32string PersonLine(const AddressPerson& person)
{
    const std::u32string family = TrimmedText(person.family);
    const std::u32string given = TrimmedText(person.given);
    const bool eastern = std::any_of(family.begin(), family.end(), IsEastAsianLetter);
    return TrimBlanks(eastern ? family + U" " + given : given + U" " + family);
}

// Cuts at Latin, full-width and ideographic commas, and drops blank parts: "a,,b" gives a and b. A
// line with nothing but commas gives an empty list.
std::vector<std::u32string> SplitAtCommas(const std::u32string& line)
{
    std::vector<std::u32string> parts;
    size_t start = 0;
    // The last part sets start to size + 1, which ends the loop. A start equal to the size, after
    // a closing comma, is still valid for substr and gives a blank part.
    while (start <= line.size()) {
        size_t comma = line.find_first_of(U",，、", start);
        if (comma == std::u32string::npos)
            comma = line.size();
        if (std::u32string part = TrimBlanks(line.substr(start, comma - start)); !part.empty())
            parts.push_back(std::move(part));
        start = comma + 1;
    }
    return parts;
}

// Takes the parts from from up to but not including to, which must not exceed the size. An empty
// range gives empty text.
std::u32string Joined(const std::vector<std::u32string>& parts, size_t from, size_t to)
{
    std::u32string out;
    for (size_t i = from; i < to; ++i)
        out += (out.empty() ? U"" : U", ") + parts[i];
    return out;
}

struct ForeignParts {
    std::vector<std::u32string> street;  // street lines and the building, as written
    std::u32string city;
    std::u32string region;
    std::u32string code;
};

// Tries three readings in turn: the address kept whole, the town on the last line of address1, and
// the town on the last line of address2. If none finds a town, city and region stay empty and only
// the code is left for the town line.
ForeignParts PartsOf(const AddressRecipient& recipient)
{
    ForeignParts parts;
    parts.code = TrimmedText(recipient.postalCode);
    std::vector<std::u32string> first = AddressFieldLines(recipient.address1);
    std::vector<std::u32string> second = AddressFieldLines(recipient.address2);
    // The code is searched for inside the lines, so 75001 is found in "75001 Paris".
    const auto holdsCode = [&](const std::vector<std::u32string>& lines) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::u32string& line) { return line.find(parts.code) != std::u32string::npos; });
    };
    // With the code cleared and city and region still empty, TownLines adds nothing, and the
    // address is not printed twice.
    if (parts.code.empty() || holdsCode(first) || holdsCode(second)) {
        // Written out by the user, town line and all.
        parts.code.clear();
        parts.street = std::move(first);
        parts.street.insert(parts.street.end(), second.begin(), second.end());
        return parts;
    }
    // Only the last line is examined; lines above it stay part of the street.
    std::vector<std::u32string> split = first.empty() ? std::vector<std::u32string>() : SplitAtCommas(first.back());
    if (split.size() >= 2) {
        // "street, town[, region]" as the importers keep it; 住所2 is the building.
        first.pop_back();
        // With two parts the second is the town; with more, the one before the last. "12 High St,
        // Flat 2, Springfield, IL" has four parts, so town is 2: the street becomes "12 High St,
        // Flat 2", the city Springfield and the region IL.
        const size_t town = split.size() == 2 ? 1 : split.size() - 2;
        first.push_back(Joined(split, 0, town));
        parts.city = split[town];
        if (split.size() > 2)
            parts.region = split.back();
        parts.street = std::move(first);
        parts.street.insert(parts.street.end(), second.begin(), second.end());
        return parts;
    }
    parts.street = std::move(first);
    if (!second.empty()) {
        // The street in 住所1, the town (and region) on 住所2's last line.
        split = SplitAtCommas(second.back());
        second.pop_back();
        parts.street.insert(parts.street.end(), second.begin(), second.end());
        // A single part is the town. With more, the last is the region and the rest is the town:
        // "Springfield, IL" gives Springfield and IL, while "Paris" gives only a city.
        parts.city = Joined(split, 0, split.size() > 1 ? split.size() - 1 : split.size());
        if (split.size() > 1)
            parts.region = split.back();
    }
    return parts;
}

// The lines of a town pattern ("{city}, {region} {code}"): a part left empty takes the words
// before it along, and an empty line is left out.
std::vector<std::u32string> TownLines(std::u32string_view pattern, const ForeignParts& parts)
{
    std::vector<std::u32string> lines;
    std::u32string line;
    std::u32string pending;
    const auto endLine = [&] {
        if (!line.empty())
            lines.push_back(line);
        line.clear();
        pending.clear();
    };
    for (size_t i = 0; i < pattern.size();) {
        if (pattern[i] == U'\n') {
            endLine();
            ++i;
            continue;
        }
        if (pattern[i] == U'{') {
            // Each opening brace in the pattern needs its closing one, since the position moves on
            // from there.
            const size_t close = pattern.find(U'}', i);
            const std::u32string_view name = pattern.substr(i + 1, close - i - 1);
            // A name other than city or region stands for the code.
            const std::u32string& value = name == U"city" ? parts.city : name == U"region" ? parts.region : parts.code;
            if (!value.empty()) {
                line += (line.empty() ? U"" : pending) + value;
                pending.clear();
            }
            i = close + 1;
            continue;
        }
        const size_t next = pattern.find_first_of(U"{\n", i);
        // When nothing follows, next is npos and substr stops at the end of the pattern by itself.
        pending = pattern.substr(i, next - i);
        i = next == std::u32string_view::npos ? pattern.size() : next;
    }
    endLine();
    return lines;
}

// Takes its lines by value and moves the strings out, so a caller passing a named list keeps its
// own.
void Append(std::vector<std::u32string>& lines, std::vector<std::u32string> more)
{
    lines.insert(lines.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

}  // namespace

bool HasLatinLetter(std::u32string_view text)
{
    // Accented letters such as é count as well as plain ones; empty text gives false.
    return std::any_of(text.begin(), text.end(), [](char32_t ch) {
        return (ch >= U'A' && ch <= U'Z') || (ch >= U'a' && ch <= U'z') || (ch >= 0xC0 && ch <= 0x24F);
    });
}

std::vector<std::u32string> ForeignRecipientLines(const AddressRecipient& recipient)
{
    // The main person comes first and the joint names follow. The pointers lead into recipient, so
    // no person is copied.
    std::vector<const AddressPerson*> people{&recipient.person};
    for (const AddressPerson& joint : recipient.joint)
        people.push_back(&joint);
    std::vector<std::u32string> names;
    for (const AddressPerson* person : people) {
        if (std::u32string name = PersonLine(*person); !name.empty())
            names.push_back(std::move(name));
    }
    for (const std::string* field : {&recipient.department, &recipient.company}) {
        if (std::u32string text = TrimmedText(*field); !text.empty())
            names.push_back(std::move(text));
    }
    const ForeignCountry& country = ForeignCountryOf(EncodeUtf8(TrimmedText(recipient.country)));
    ForeignParts parts = PartsOf(recipient);
    // This must come before TownLines, which puts the region into the town line.
    parts.region = DecodeUtf8(RegionAsWritten(country, EncodeUtf8(parts.region)));
    std::vector<std::u32string> lines;
    // Both conditions are needed: a country with a pattern for its own script, and a street
    // written in such letters. A Latin address to the same country takes the other branch.
    if (!country.ownScript.empty() && HoldsOwnScript(parts.street)) {
        // 中国 and its neighbours, in their own script: from the largest part down, the name last.
        Append(lines, TownLines(country.ownScript, parts));
        Append(lines, parts.street);
        // The names were gathered as person, joint names, department, company; reversed, the
        // company comes first and the main person stands last.
        std::reverse(names.begin(), names.end());
        Append(lines, std::move(names));
    } else {
        Append(lines, std::move(names));
        Append(lines, parts.street);
        Append(lines, TownLines(country.locality, parts));
    }
    // The country's printed form is preferred; without one, the user's own text is used, with a to
    // z in capitals.
    lines.push_back(country.printed.empty() ? Capitals(TrimmedText(recipient.country))
                                            : std::u32string(country.printed));
    return lines;
}

ReturnAddress ForeignReturnAddress(const AddressSender& sender)
{
    ReturnAddress out;
    const std::u32string latinName = TrimmedText(sender.latinName);
    const std::vector<std::u32string> latinAddress = AddressFieldLines(sender.latinAddress);
    // Both the name and the address must be registered in Latin. With only one of them, that one
    // is still used below, next to the Japanese form of the other, and the flag stays false.
    out.latin = !latinName.empty() && !latinAddress.empty();
    std::u32string name = latinName;
    if (name.empty())
        name = TrimBlanks(TrimmedText(sender.person.family) + U" " + TrimmedText(sender.person.given));
    if (!name.empty())
        out.lines.push_back(U"From: " + name);
    std::u32string code;
    // Digits 1000001 become 100-0001; when PostalDigits gives nothing, the code stays empty and is
    // not written.
    if (const std::optional<std::u32string> digits = PostalDigits(sender.postalCode))
        code = digits->substr(0, 3) + U"-" + digits->substr(3);
    if (!latinAddress.empty()) {
        out.lines.insert(out.lines.end(), latinAddress.begin(), latinAddress.end());
        const bool written = std::any_of(latinAddress.begin(), latinAddress.end(), [&](const std::u32string& line) {
            return line.find(code) != std::u32string::npos;
        });
        // The code joins the last address line, which is still the last of all because JAPAN is
        // added afterwards. It is left out when the user already wrote it in one of the lines.
        if (!code.empty() && !written)
            out.lines.back() += U" " + code;
    } else {
        for (const std::string* field : {&sender.address1, &sender.address2})
            Append(out.lines, AddressFieldLines(*field));
        if (!code.empty())
            out.lines.push_back(code);
    }
    out.lines.push_back(U"JAPAN");
    return out;
}
