/*
 * Turns the bytes of a ContactXML file into contacts. The bytes become UTF-8, the XML is parsed to
 * a tree, and an ItemReader goes through each ContactXMLItem, setting fields and marking the
 * elements it understood as used. What stays unmarked is cut from the same UTF-8 text by its
 * offsets and kept with the contact, so the marks decide what counts as another program's. The
 * readers must therefore run before FinishItem, and the text must live as long as the offsets are
 * used. Failures go to the problems list.
 */
#include <algorithm>
#include <cctype>

#include "address/ContactFields.h"
#include "address/ContactLists.h"
#include "address/ContactText.h"
#include "address/ContactXml.h"
#include "address/ContactXmlParts.h"
#include "address/HistoryText.h"
#include "address/KanaFolding.h"
#include "address/TextEncoding.h"
#include "address/VcardLines.h"
#include "address/XmlTree.h"

namespace {

using Declarations = std::vector<std::pair<std::string, std::string>>;

std::string Upper(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// The encoding the XML declaration names; "" when there is none.
std::string DeclaredEncoding(std::string_view bytes)
{
    const std::string_view head = bytes.substr(0, 512);
    if (!head.starts_with("<?xml"))
        return {};
    const size_t close = head.find("?>");
    const size_t at = head.substr(0, close).find("encoding");
    if (at == std::string_view::npos)
        return {};
    size_t quote = head.find_first_of("\"'", at);
    if (quote == std::string_view::npos || quote > close)
        return {};
    const size_t end = head.find(head[quote], quote + 1);
    if (end == std::string_view::npos || end > close)
        return {};
    return std::string(head.substr(quote + 1, end - quote - 1));
}

// The file as UTF-8, in the encoding EncodingOfContactXml finds.
std::optional<std::string> ContactXmlText(std::string_view bytes, ImportProblems& problems)
{
    const ContactXmlEncoding found = EncodingOfContactXml(bytes);
    std::optional<std::string> text;
    // The tree's offsets count from the start of this text, so the byte order mark is cut here,
    // before parsing.
    if (found.encoding == TextEncoding::Utf8)
        text = std::string(HasUtf8Bom(bytes) ? bytes.substr(kUtf8Bom.size()) : bytes);
    else if (found.encoding)
        text = ToUtf8(bytes, *found.encoding);
    else
        text = CharsetToUtf8(bytes, found.declared);
    if (!text)
        problems.push_back({1, ImportIssue::UnknownCharset, found.declared});
    return text;
}

// The first child of that local name, taken.
XmlElement* Take(XmlElement& parent, std::string_view localName)
{
    // Later elements of the name are left unmarked here, so a second Occupation, say, is kept as
    // it was written.
    for (XmlElement& child : parent.children)
        if (child.LocalName() == localName) {
            child.used = true;
            return &child;
        }
    return nullptr;
}

// The element at the path below the item ("Occupation/OccupationItem/JobTitle"), each step the
// first of its name, taken; null when the file has none.
XmlElement* TakePath(XmlElement& item, std::string_view path)
{
    XmlElement* at = &item;
    // Steps already passed stay marked when a later one is missing. For
    // Occupation/OccupationItem/JobTitle without a JobTitle, the two outer elements count as read,
    // and KeepOthers goes into them for what else they hold.
    while (at && !path.empty()) {
        const size_t slash = path.find('/');
        at = Take(*at, path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return at;
}

bool IsListPath(std::string_view path)
{
    return path.starts_with("Address/") || path.starts_with("Phone/") || path.starts_with("Email/");
}

// Fills one contact from one ContactXMLItem. It refers to the item and the problems list without
// owning them, so the XML tree must outlive it. A method that understands an element marks it
// used; what is passed by is left to KeepOthers.
struct ItemReader {
    XmlElement& item;
    Contact contact;
    ImportProblems& problems;
    std::vector<const ContactFieldRow*> taken;  // the application part's fields already read

    void Set(const ContactFieldRow& field, const std::string& text, size_t line)
    {
        if (!SetFieldText(contact, field, text))
            problems.push_back({line, ImportIssue::BadValue, text});
    }

    // The fields at a place of their own: names, readings, company, department, title, web
    // address, birthday, note.
    void ReadPlacedFields()
    {
        bool named = false;
        for (const ContactFieldRow& field : ContactFields()) {
            const std::string_view place = field.contactXml;
            if (place.empty() || IsListPath(place))
                continue;
            // A place such as A/B@c means attribute c of element A/B; without @ it is the
            // element's text.
            const size_t at = place.find('@');
            XmlElement* element = TakePath(item, place.substr(0, at));
            if (!element)
                continue;
            named = named || place.starts_with("PersonName/");
            Set(field, at == std::string_view::npos ? element->text : element->Attribute(place.substr(at + 1)),
                element->line);
        }
        // Only the whole name: split at its space, and its reading the same way.
        XmlElement* full = TakePath(item, "PersonName/PersonNameItem/FullName");
        // FullName was taken above in either case, so that it is not kept as a foreign element
        // beside the name's parts.
        if (!full || named)
            return;
        std::tie(contact.familyName, contact.givenName) = SplitFullName(full->text);
        std::tie(contact.familyReading, contact.givenReading) = SplitFullName(full->Attribute("pronunciation"));
    }

    void ReadAddresses()
    {
        XmlElement* address = Take(item, "Address");
        if (!address)
            return;
        std::optional<size_t> preferred;  // 0 the card address, n the n-th other address
        bool anyPreferred = false;
        for (XmlElement& one : address->children) {
            if (one.LocalName() != "AddressItem")
                continue;
            one.used = true;
            PostalAddress read = ReadAddressItem(one);
            const bool isPreferred = FoldForSearch(one.Attribute("preference")) == "true";
            if (read.postalCode.empty() && read.address1.empty() && read.address2.empty() && read.country.empty()) {
                // An item with a label alone gives the label to a card address that is still
                // wholly empty. It does not count as an address, and its preference is ignored.
                if (!read.label.empty() && CardAddress(contact) == PostalAddress{} && contact.moreAddresses.empty())
                    SetCardAddress(contact, read);
                continue;
            }
            const PostalAddress card = CardAddress(contact);
            // The label is left out of this test, so a card address that got just a label above
            // still counts as free.
            const bool toCard =
                card.postalCode.empty() && card.address1.empty() && card.address2.empty() && card.country.empty();
            // Worked out before the address is added, as adding changes the counts. With the card
            // filled and one other address, the next gets place 2, which is index 1 in
            // moreAddresses.
            const size_t place = toCard ? 0 : contact.moreAddresses.size() + 1;
            AddPostalAddress(contact, std::move(read));
            if (isPreferred && !anyPreferred) {
                anyPreferred = true;
                preferred = place;
            }
        }
        // The move waits until the loop is over, so that the places noted in it stay valid. Place
        // 0 is on the card already.
        if (preferred && *preferred > 0)
            ChooseCardAddress(contact, *preferred - 1);
        if (!anyPreferred)
            PreferHomeForCards(contact);
    }

    // One address: its code, and its lines when it has them (the finest level), else the whole.
    static PostalAddress ReadAddressItem(XmlElement& one)
    {
        PostalAddress read;
        read.label = LabelOfContactXml(one.Attribute("locationType"), {});
        if (XmlElement* code = Take(one, "AddressCode"))
            read.postalCode = PostalCodeText(code->text);
        // Taken even if lines follow, so that the whole address is not kept a second time as a
        // foreign element.
        XmlElement* full = Take(one, "FullAddress");
        // The main parts are gathered first, because how they are joined depends on the country,
        // which may come after them.
        std::vector<std::string> main;
        std::string building;
        std::string country;
        bool anyLine = false;
        for (XmlElement& line : one.children) {
            if (line.LocalName() != "AddressLine")
                continue;
            line.used = true;
            anyLine = true;
            const std::string type = FoldForSearch(line.Attribute("addressLineType"));
            if (type == "building" || type == "room" || type == "apartment")
                building += (building.empty() || line.text.empty() ? "" : " ") + line.text;
            else if (type == "country")
                country = line.text;
            else if (!line.text.empty())
                main.push_back(line.text);
        }
        read.country = NamesJapan(country) ? std::string() : country;
        // Japanese parts run together, 東京都 and 港区 giving 東京都港区; with a foreign country named, they
        // are joined as in 1 Main St, Springfield.
        const std::string joint = read.country.empty() ? "" : ", ";
        for (const std::string& part : main)
            read.address1 += (read.address1.empty() ? "" : joint) + part;
        // FullAddress is used just when there is no AddressLine at all, since it can repeat the
        // building that the lines give apart.
        if (!anyLine && full)
            read.address1 = full->text;
        read.address2 = building;
        return read;
    }

    // Reads the phones or the mails. The row named by key must have a label row and a list of
    // further values, as both are used without a null check.
    void ReadList(std::string_view container, std::string_view itemName, std::string_view key)
    {
        XmlElement* list = Take(item, container);
        if (!list)
            return;
        const ContactFieldRow& field = *FindContactField(key);
        const ContactFieldRow& labelField = *FindContactField(field.labelKey);
        for (XmlElement& one : list->children) {
            if (one.LocalName() != itemName)
                continue;
            one.used = true;
            std::string label = LabelOfContactXml(one.Attribute("locationType"), one.Attribute("phoneDevice"));
            // An item without a value can still carry a label, which is kept while the contact has
            // no value of this kind. The writer puts out such an item for a label alone.
            if (!one.text.empty())
                AddFieldValue(contact, field, std::move(label), one.text);
            else if (FieldText(contact, field).empty() && (contact.*field.more).empty())
                KeepFieldText(contact, labelField, std::move(label));
        }
    }

    // Rows are compared by address. A second element for a field already read is refused and so
    // stays among the kept ones.
    bool TakeOnce(const ContactFieldRow* field)
    {
        if (std::find(taken.begin(), taken.end(), field) != taken.end())
            return false;
        taken.push_back(field);
        return true;
    }

    // What our application part and other programs' extensions say that the book holds.
    void ReadExtension()
    {
        XmlElement* extension = Take(item, "Extension");
        if (!extension)
            return;
        // Looked for ahead of the main pass, because the writer puts the NamesOfFamily items
        // before ours; reading both would add the joint names twice.
        bool ownJoints = false;
        for (XmlElement& one : extension->children)
            ownJoints = ownJoints || (one.LocalName() == "ExtensionItem" && one.Attribute("name") == kAppJoint);
        for (XmlElement& one : extension->children) {
            if (one.LocalName() != "ExtensionItem")
                continue;
            // An empty NamesOfFamily falls to ReadExtensionItem, which does not take that name,
            // and is kept as written.
            if (one.Attribute("name") == kCommonJoint && !one.text.empty())
                one.used = ownJoints || ReadCommonJoint(one.text);  // ours say the same in full
            else
                one.used = ReadExtensionItem(one);
        }
    }

    // Another card program's joint name: "姓 名", or the given name alone under the contact's family name.
    bool ReadCommonJoint(const std::string& text)
    {
        JointName joint;
        std::tie(joint.familyName, joint.givenName) = SplitFullName(text);
        // When the split leaves no given name, as for a single word such as 花子, the word belongs
        // there and not in the family name.
        if (joint.givenName.empty())
            std::swap(joint.familyName, joint.givenName);
        contact.jointNames.push_back(std::move(joint));
        return true;
    }

    // True means the item is dealt with, which includes a joint name or year reported as a bad
    // value. False leaves the item unmarked, so KeepOthers stores it as written.
    bool ReadExtensionItem(const XmlElement& one)
    {
        const std::string name = one.Attribute("name");
        const std::string& text = one.text;
        if (name == kAppJoint) {
            // Five escaped parts in the order AddLedger writes them; missing ones read as empty.
            // If the honorific cannot be read, the joint name is still added, with
            // Honorific::Sama.
            const auto parts = SplitVcardValue(text, ';');
            auto part = [&parts](size_t i) { return i < parts.size() ? parts[i] : std::string(); };
            const auto honorific = HonorificFromText(part(4));
            if (!honorific)
                problems.push_back({one.line, ImportIssue::BadValue, text});
            contact.jointNames.push_back({part(0), part(1), part(2), part(3), honorific.value_or(Honorific::Sama)});
        } else if (name == kAppGroup) {
            if (!text.empty() && !contact.InGroup(text))
                contact.groups.push_back(text);
        } else if (name == kAppYear) {
            // The writer leaves empty records out, so one found here is reported like unreadable
            // text. A year given twice keeps the later record.
            const auto year = YearFromText(text);
            if (year && !year->second.Empty())
                contact.history[year->first] = year->second;
            else
                problems.push_back({one.line, ImportIssue::BadValue, text});
        } else if (name == kAppVcard) {
            ImportProblems lineProblems;
            // The text must be exactly one vCard line that comes back unchanged, since
            // keptProperties holds one property a line. Anything else stays an extension element.
            const auto lines = SplitVcardLines(text, lineProblems);
            if (lines.size() != 1 || !lineProblems.empty() || lines[0].raw != text)
                return false;
            contact.keptProperties.push_back(text);
        } else {
            const ContactFieldRow* field = FieldOfExtension(name);
            // A card program's honorific (ours writes "なし" for none) is taken when it names one of
            // ours; empty or another word, it stays as written and the contact keeps its default.
            const bool readable = name.starts_with(kAppPrefix) || (!text.empty() && HonorificFromText(text));
            if (!field || !readable || !TakeOnce(field))
                return false;
            Set(*field, text, one.line);
        }
        return true;
    }

    // Our own name for a field ContactXML has no place for, or another program's for the honorific.
    static const ContactFieldRow* FieldOfExtension(std::string_view name)
    {
        // A field with a place of its own in ContactXML is refused under our prefix, so it cannot
        // be set from two places.
        if (name.starts_with(kAppPrefix)) {
            const ContactFieldRow* field = FindContactField(name.substr(kAppPrefix.size()));
            return field && field->contactXml.empty() ? field : nullptr;
        }
        const std::string folded = FoldForSearch(name);
        if (folded == "suffix" || folded == "namesuffix" || folded == "honorific" || folded == "敬称")
            return FindContactField("honorific");
        return nullptr;
    }
};

// The elements no reader took, each kept with the place it stood in, written as it was (with the
// namespace prefixes it uses declared on it).
void KeepOthers(XmlElement& element, const std::string& path, std::string_view text, Declarations declarations,
                std::vector<std::string>& kept)
{
    // The list is a copy made for this call, so a prefix declared on one element reaches its
    // descendants and not its siblings.
    for (const auto& attribute : element.attributes)
        if (attribute.first.starts_with("xmlns:"))
            declarations.push_back(attribute);
    for (XmlElement& child : element.children) {
        const std::string local(child.LocalName());
        // A used element is entered, not kept: its own unread children are stored under the longer
        // path. An unused one is stored whole, children included.
        if (child.used) {
            KeepOthers(child, path.empty() ? local : path + "/" + local, text, declarations, kept);
            continue;
        }
        if (child.begin >= child.end || child.end > text.size())
            continue;
        std::string xml(text.substr(child.begin, child.end - child.begin));
        std::string added;
        // Cut out of the file, the element loses declarations made further out, so those it seems
        // to use are added. The search is for the prefix and its colon anywhere in the element; a
        // hit inside text just adds a declaration that is not needed.
        for (const auto& declaration : declarations) {
            const std::string& key = declaration.first;
            const std::string prefix = key.substr(6) + ":";  // after "xmlns:"
            const bool declaredHere = std::any_of(child.attributes.begin(), child.attributes.end(),
                                                  [&key](const auto& a) { return a.first == key; });
            if (!declaredHere && xml.find(prefix) != std::string::npos)
                added += " " + key + "=\"" + XmlAttribute(declaration.second) + "\"";
        }
        // The declarations go right after the tag name: ex:Memo has 7 characters and follows the
        // opening bracket, so they are inserted at position 8.
        xml.insert(1 + child.name.size(), added);
        kept.push_back(KeptElementLine({path, xml}));
    }
}

void FinishItem(ItemReader& reader, std::string_view text, const Declarations& declarations,
                std::vector<Contact>& contacts)
{
    Contact& c = reader.contact;
    KeepOthers(reader.item, "", text, declarations, c.keptProperties);
    // Lines from our application part were added before the elements. Ranking brings both into the
    // writer's order, and the stable sort leaves lines of equal rank as they were, so those of one
    // place keep their order.
    std::stable_sort(c.keptProperties.begin(), c.keptProperties.end(),
                     [](const std::string& a, const std::string& b) { return KeptLineRank(a) < KeptLineRank(b); });
    // Kept lines alone are enough to make a contact; an item with neither is reported and skipped.
    if (!HoldsAnyField(c) && c.keptProperties.empty()) {
        reader.problems.push_back({reader.item.line, ImportIssue::EmptyContact, {}});
        return;
    }
    contacts.push_back(std::move(c));
}

}  // namespace

ContactXmlEncoding EncodingOfContactXml(std::string_view bytes)
{
    // The bytes are judged before the declaration, because DeclaredEncoding searches for plain
    // ASCII and would find nothing in UTF-16. Without a mark, the side of the opening bracket on
    // which the zero byte lies tells the byte order.
    if (bytes.starts_with("\xFF\xFE") || (bytes.size() >= 2 && bytes[0] == '<' && bytes[1] == '\0'))
        return {TextEncoding::Utf16Le, {}};
    if (bytes.starts_with("\xFE\xFF") || (bytes.size() >= 2 && bytes[0] == '\0' && bytes[1] == '<'))
        return {TextEncoding::Utf16Be, {}};
    if (HasUtf8Bom(bytes))
        return {TextEncoding::Utf8, {}};
    const std::string declared = DeclaredEncoding(bytes);
    const std::string name = Upper(declared);
    if (name.empty() || name == "UTF-8" || name == "UTF8")
        return {TextEncoding::Utf8, declared};
    if (name == "SHIFT_JIS" || name == "SHIFT-JIS" || name == "SJIS" || name == "X-SJIS" || name == "WINDOWS-31J" ||
        name == "CP932" || name == "MS_KANJI")
        return {TextEncoding::Cp932, declared};  // what Windows writes under the name Shift_JIS
    if (name == "EUC-JP" || name == "X-EUC-JP")
        return {TextEncoding::EucJp, declared};
    return {std::nullopt, declared};
}

// An empty result can mean a file without items as well as one that failed; problems tells them
// apart.
std::vector<Contact> ContactsFromContactXml(std::string_view bytes, ImportProblems& problems)
{
    const std::optional<std::string> text = ContactXmlText(bytes, problems);
    if (!text)
        return {};
    XmlDocument document = ReadXml(*text);
    if (!document.root) {
        problems.push_back({document.errorLine, ImportIssue::BadXml, document.error});
        return {};
    }
    XmlElement& root = *document.root;
    if (root.LocalName() != "ContactXML") {
        problems.push_back({root.line, ImportIssue::NotContactXml, root.name});
        return {};
    }
    Declarations declarations;
    for (const auto& attribute : root.attributes)
        if (attribute.first.starts_with("xmlns:"))
            declarations.push_back(attribute);
    std::vector<Contact> contacts;
    // Children of the root other than ContactXMLItem are passed over without being kept, as there
    // is no contact to keep them with.
    for (XmlElement& item : root.children) {
        if (item.LocalName() != "ContactXMLItem")
            continue;
        ItemReader reader{item, {}, problems, {}};
        reader.ReadPlacedFields();
        reader.ReadAddresses();
        reader.ReadList("Phone", "PhoneItem", "telephone");
        reader.ReadList("Email", "EmailItem", "email");
        reader.ReadExtension();
        FinishItem(reader, *text, declarations, contacts);
    }
    return contacts;
}

bool LooksLikeContactXml(std::string_view bytes)
{
    // Only UTF-16 needs converting: in the other encodings the names are ASCII.
    const std::string_view head = bytes.substr(0, 4096);
    // A zero among the first two bytes or a byte order mark tells UTF-16. As 4096 is even, the cut
    // above splits no two-byte unit.
    const bool utf16 = head.size() >= 2 && (head[0] == '\0' || head[1] == '\0' || head.starts_with("\xFF\xFE") ||
                                            head.starts_with("\xFE\xFF"));
    ImportProblems ignored;
    const std::string text = utf16 ? ContactXmlText(head, ignored).value_or("") : std::string(head);
    std::string_view rest = text;
    // Past the declaration, comments, processing instructions and a DOCTYPE to the first element.
    while (true) {
        const size_t open = rest.find('<');
        // A bracket at the very end has nothing after it, and front() on an empty view is
        // undefined.
        if (open == std::string_view::npos || open + 1 >= rest.size())
            return false;
        rest.remove_prefix(open + 1);
        if (rest.front() != '?' && rest.front() != '!')
            break;
    }
    const size_t end = rest.find_first_of(" \t\r\n/>");
    const std::string_view name = rest.substr(0, end);
    // The colon tells a prefixed name from one that merely ends the same way: c:ContactXML passes,
    // MyContactXML does not.
    return name == "ContactXML" || name.ends_with(":ContactXML");
}
