#pragma once
// What the ContactXML reader and writer share: the namespace, the words of our application part,
// the labels as ContactXML's attributes say them, and the elements of other programs kept with a
// contact (as lines among its kept properties, so vCard export and sync carry them too).

#include <optional>
#include <string>
#include <string_view>

inline constexpr std::string_view kContactXmlNamespace = "http://www.xmlns.org/2002/ContactXML";

// The common extensions the Japanese card programs exchange: ExtensionItem extensionType="Common"
// named Suffix (the honorific) and NamesOfFamily (one a joint name, "姓 名" or the given name alone).
inline constexpr std::string_view kCommonType = "Common";
inline constexpr std::string_view kCommonSuffix = "Suffix";
inline constexpr std::string_view kCommonJoint = "NamesOfFamily";

// Our application part: ExtensionItem extensionType="Application" with these names.
inline constexpr std::string_view kAppType = "Application";
inline constexpr std::string_view kAppPrefix = "hagiro:";  // + a field's key for the fields ContactXML has no place for
inline constexpr std::string_view kAppJoint = "hagiro:joint";
inline constexpr std::string_view kAppGroup = "hagiro:group";
inline constexpr std::string_view kAppYear = "hagiro:year";
inline constexpr std::string_view kAppVcard = "hagiro:vcard";  // a vCard line kept from another program

// The label of a phone, mail or postal address from its locationType and (for phones) its
// phoneDevice: Home 自宅, Office 勤務先, Others (or Other) その他, Mobile 携帯, Fax FAX, any other word
// as written.
std::string LabelOfContactXml(std::string_view locationType, std::string_view device);

// The attributes that give the label back: phoneDevice for 携帯 and FAX (deviceOnly: for phones),
// locationType for the others; both empty for no label.
struct LabelAttributes {
    std::string locationType;
    std::string device;
};
LabelAttributes ContactXmlLabelAttributes(std::string_view label, bool phone);

// An element of another program kept as written, with the path (local names from the
// ContactXMLItem down, "" for the item itself) of the element it stood in.
struct KeptElement {
    std::string path;
    std::string xml;
};
std::string KeptElementLine(const KeptElement& element);
// nullopt for a line that is not exactly what KeptElementLine writes.
std::optional<KeptElement> KeptElementOfLine(std::string_view line);

// Where a kept line goes among the others: kept vCard lines first, then the elements in the
// order the writer places them (deeper ones before those of the element around them), so that
// reading our own file gives the lines back in the same order.
int KeptLineRank(std::string_view line);
