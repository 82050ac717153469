/*
 * Translates between ContactXML's words and the book's: labels to and from the locationType and
 * phoneDevice attributes, and elements of other programs to and from single text lines. Such a
 * line holds a prefix, the element's path, a colon and the escaped XML. The line functions build
 * on one another, since parsing checks itself by writing the element again and ranking first
 * parses the line.
 */
#include "address/ContactXmlParts.h"

#include <iterator>

#include "address/ContactLists.h"
#include "address/ContactText.h"
#include "address/KanaFolding.h"
#include "address/VcardLines.h"

namespace {

constexpr std::string_view kKeptPrefix = "X-HAGIRO-CONTACTXML;X-PATH=";

// The elements that hold kept ones, in the order the writer closes them: an element's kept
// children are written after its own, so deeper ones come first.
constexpr std::string_view kHolders[] = {
    "PersonName/PersonNameItem/FullName",
    "PersonName/PersonNameItem/FirstName",
    "PersonName/PersonNameItem/LastName",
    "PersonName/PersonNameItem",
    "PersonName",
    "Address/AddressItem/AddressCode",
    "Address/AddressItem/FullAddress",
    "Address/AddressItem/AddressLine",
    "Address/AddressItem",
    "Address",
    "Occupation/OccupationItem/OrganizationName",
    "Occupation/OccupationItem/Department",
    "Occupation/OccupationItem/JobTitle",
    "Occupation/OccupationItem",
    "Occupation",
    "Phone/PhoneItem",
    "Phone",
    "Email/EmailItem",
    "Email",
    "Web/WebItem",
    "Web",
    "Birthday",
    "Note",
    "Extension/ExtensionItem",
    "Extension",
    "",
};

}  // namespace

std::string LabelOfContactXml(std::string_view locationType, std::string_view device)
{
    const std::string folded = FoldForSearch(device);
    if (folded == "mobile" || folded == "cellular" || folded == "cell")
        return std::string(kMobileLabel);
    if (folded == "fax")
        return "FAX";
    // The device word is a fallback for an empty locationType, unless it just says phone or voice,
    // which would tell nothing as a label.
    std::string_view word = locationType;
    if (word.empty() && folded != "phone" && folded != "voice")
        word = device;
    if (FoldForSearch(word) == "fax")
        return "FAX";
    return NormalizedLabel(word);
}

LabelAttributes ContactXmlLabelAttributes(std::string_view label, bool phone)
{
    // Phones say 携帯 and FAX through the device attribute; for a mail, 携帯 falls through to
    // locationType Mobile below.
    if (phone && label == kMobileLabel)
        return {{}, "Mobile"};
    if (phone && label == "FAX")
        return {{}, "Fax"};
    if (label == kHomeLabel)
        return {"Home", {}};
    if (label == kWorkLabel)
        return {"Office", {}};
    if (label == kOtherLabel)
        return {"Others", {}};
    if (label == kMobileLabel)
        return {"Mobile", {}};
    return {std::string(label), {}};
}

std::string KeptElementLine(const KeptElement& element)
{
    return std::string(kKeptPrefix) + element.path + ":" + EscapeVcardText(WithLfBreaks(element.xml));
}

std::optional<KeptElement> KeptElementOfLine(std::string_view line)
{
    if (!line.starts_with(kKeptPrefix))
        return std::nullopt;
    line.remove_prefix(kKeptPrefix.size());
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    KeptElement element{std::string(line.substr(0, colon)), UnescapeVcardText(line.substr(colon + 1))};
    // Writing the element again must give the same line. One escaped in another way stays an
    // ordinary kept line, so its exact text is not lost.
    if (KeptElementLine(element) != std::string(kKeptPrefix) + std::string(line))
        return std::nullopt;
    return element;
}

int KeptLineRank(std::string_view line)
{
    const std::optional<KeptElement> element = KeptElementOfLine(line);
    if (!element)
        return 0;
    // Ranks start at 1, as 0 is for lines that are not elements: PersonName is at index 4 and gets
    // 5, after PersonName/PersonNameItem with 4. A path not listed goes last.
    for (size_t i = 0; i < std::size(kHolders); ++i)
        if (kHolders[i] == element->path)
            return static_cast<int>(i) + 1;
    return static_cast<int>(std::size(kHolders)) + 1;
}
