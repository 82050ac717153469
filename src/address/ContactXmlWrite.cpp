/*
 * Builds each contact as a tree of Nodes and prints the tree as XML. Skeleton lays out the fixed
 * elements in file order, then AddFields, AddLists and AddLedger fill them from the contact.
 * AddKept goes last, because it checks other programs' elements against what is there and puts
 * them after our own. Write then leaves out the optional nodes that Shown finds needless. The
 * reader takes many elements by being the first of their name, so the order of the nodes carries
 * meaning.
 */
#include <algorithm>
#include <map>

#include "address/ContactFields.h"
#include "address/ContactLists.h"
#include "address/ContactXml.h"
#include "address/ContactXmlParts.h"
#include "address/HistoryText.h"
#include "address/VcardLines.h"
#include "address/XmlTree.h"

namespace {

// One element of the file being written.
struct Node {
    std::string name;
    bool container = false;  // holds elements only, written one a line; a leaf's text is written exactly
    bool optional = false;  // left out when it holds nothing and nothing the reader takes for it follows
    bool meaningful = false;  // its attributes say something even without text
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text;
    std::string raw;  // a kept element of another program, written as it came
    std::string matchKey;  // what the reader tells it by: the name, for an ExtensionItem with its name
    std::vector<Node> children;

    Node* Find(std::string_view childName)
    {
        // Kept elements are passed over, so a path leads to one of our own nodes even when a
        // foreign element has the same name.
        for (Node& child : children)
            if (child.raw.empty() && child.name == childName)
                return &child;
        return nullptr;
    }
    // The reference holds until the next child is added to the same node, which may move the
    // vector's elements.
    Node& Add(std::string childName, bool isContainer)
    {
        Node& child = children.emplace_back();
        child.matchKey = childName;
        child.name = std::move(childName);
        child.container = isContainer;
        return child;
    }
    void Set(std::string key, std::string value)
    {
        attributes.emplace_back(std::move(key), std::move(value));
        meaningful = true;
    }
};

// Our elements in the order the file has them; each left out when nothing goes in it.
struct SkeletonStep {
    std::string_view path;
    bool container;
};
// A parent stands before its children, since Skeleton looks it up as it adds them. A ContactFields
// place outside Address, Phone and Email needs its element here, because AddFields uses the node
// without a null check. AddressItem, PhoneItem and EmailItem are absent, as they are added one for
// each value.
constexpr SkeletonStep kSkeleton[] = {
    {"PersonName", true},
    {"PersonName/PersonNameItem", true},
    {"PersonName/PersonNameItem/FullName", false},
    {"PersonName/PersonNameItem/FirstName", false},
    {"PersonName/PersonNameItem/LastName", false},
    {"Address", true},
    {"Occupation", true},
    {"Occupation/OccupationItem", true},
    {"Occupation/OccupationItem/OrganizationName", false},
    {"Occupation/OccupationItem/Department", false},
    {"Occupation/OccupationItem/JobTitle", false},
    {"Phone", true},
    {"Email", true},
    {"Web", true},
    {"Web/WebItem", false},
    {"Birthday", false},
    {"Note", false},
    {"Extension", true},
};

// The node at the path, each step the first of its name; null when there is none.
Node* FindPath(Node& item, std::string_view path)
{
    Node* at = &item;
    while (at && !path.empty()) {
        const size_t slash = path.find('/');
        at = at->Find(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return at;
}

Node Skeleton()
{
    Node item;
    item.name = "ContactXMLItem";
    item.container = true;
    for (const SkeletonStep& step : kSkeleton) {
        const size_t slash = step.path.rfind('/');
        Node* parent = slash == std::string_view::npos ? &item : FindPath(item, step.path.substr(0, slash));
        Node& node =
            parent->Add(std::string(step.path.substr(slash == std::string_view::npos ? 0 : slash + 1)), step.container);
        // The schema asks for a name in every item.
        node.optional = step.path != "PersonName" && step.path != "PersonName/PersonNameItem" &&
                        step.path != "PersonName/PersonNameItem/FullName";
    }
    return item;
}

void AddLabel(Node& node, const std::string& label, bool phone)
{
    const LabelAttributes attributes = ContactXmlLabelAttributes(label, phone);
    if (!attributes.locationType.empty())
        node.Set("locationType", attributes.locationType);
    if (!attributes.device.empty())
        node.Set("phoneDevice", attributes.device);
}

bool IsJapaneseCode(const std::string& code)
{
    return code.size() == 7 && std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void AddAddress(Node& address, const PostalAddress& a, bool preferred)
{
    Node& one = address.Add("AddressItem", true);
    AddLabel(one, a.label, false);
    if (preferred)
        one.Set("preference", "True");
    if (!a.postalCode.empty()) {
        Node& code = one.Add("AddressCode", false);
        // 1050011 is written as 105-0011 and gets codeDomain ZIP7 below; a code of another form
        // goes out as it is, without that attribute.
        code.text =
            IsJapaneseCode(a.postalCode) ? a.postalCode.substr(0, 3) + "-" + a.postalCode.substr(3) : a.postalCode;
        if (IsJapaneseCode(a.postalCode))
            code.Set("codeDomain", "ZIP7");
    }
    one.Add("FullAddress", false).text =
        a.address1 + (a.address1.empty() || a.address2.empty() ? "" : " ") + a.address2;
    // Without building and country, FullAddress equals address1 and reads back as it. Otherwise
    // the lines are needed: the reader cannot tell the building from the rest of FullAddress, and
    // the country is not in it at all.
    if (a.address2.empty() && a.country.empty())
        return;
    // The parts as lines, so that building and country read back where they were.
    if (!a.address1.empty())
        one.Add("AddressLine", false).text = a.address1;
    for (const auto& [type, text] : {std::pair{"Building", &a.address2}, std::pair{"Country", &a.country}})
        if (!text->empty()) {
            Node& line = one.Add("AddressLine", false);
            line.Set("addressLineType", type);
            line.text = *text;
        }
}

void AddList(Node& list, const char* itemName, const std::string& label, const std::string& value, bool phone)
{
    Node& one = list.Add(itemName, false);
    AddLabel(one, label, phone);
    one.text = value;
}

Node& AddExtension(Node& extension, std::string_view type, std::string_view name, std::string text)
{
    Node& item = extension.Add("ExtensionItem", false);
    item.matchKey = "ExtensionItem#" + std::string(name);
    // Assigned directly and not through Set, because type and name alone should not make an empty
    // optional item count as having content.
    item.attributes = {{"extensionType", std::string(type)}, {"name", std::string(name)}};
    item.text = std::move(text);
    return item;
}

Node& AddApp(Node& extension, std::string_view name, std::string text)
{
    return AddExtension(extension, kAppType, name, std::move(text));
}

void AddFields(Node& item, const Contact& c)
{
    Node& extension = *FindPath(item, "Extension");
    for (const ContactFieldRow& field : ContactFields()) {
        const std::string_view place = field.contactXml;
        const std::string text = FieldText(c, field);
        // This item is not optional, so it is there for each contact, and the reader meets it
        // before a kept item that also names the honorific.
        if (place.empty() && field.value == FieldValue::Honorific) {
            AddExtension(extension, kCommonType, kCommonSuffix, text);  // where other card programs look
            continue;
        }
        if (place.empty()) {
            // Optional, so an empty field leaves no item unless a kept one of the same name
            // follows.
            AddApp(extension, std::string(kAppPrefix) + std::string(field.key), text).optional = true;
            continue;
        }
        if (place.starts_with("Address/") || place.starts_with("Phone/") || place.starts_with("Email/"))
            continue;
        const size_t at = place.find('@');
        Node& node = *FindPath(item, place.substr(0, at));
        // Empty text is harmless here, but Set with an empty value would mark the node as
        // meaningful and bring out a needless element.
        if (at == std::string_view::npos)
            node.text = text;
        else if (!text.empty())
            node.Set(std::string(place.substr(at + 1)), text);
    }
    Node& full = *FindPath(item, "PersonName/PersonNameItem/FullName");
    full.text = c.FullName();
    if (!c.FullReading().empty())
        full.Set("pronunciation", c.FullReading());
}

void AddLists(Node& item, const Contact& c)
{
    Node& address = *FindPath(item, "Address");
    const PostalAddress card = CardAddress(c);
    // Marked as preferred, an address with content stays the card address when read; without the
    // mark the reader would call PreferHomeForCards.
    if (card != PostalAddress{})
        AddAddress(address, card, true);
    for (const PostalAddress& more : c.moreAddresses)
        AddAddress(address, more, false);
    for (const auto& [key, container, itemName] :
         {std::tuple{"telephone", "Phone", "PhoneItem"}, std::tuple{"email", "Email", "EmailItem"}}) {
        const ContactFieldRow& field = *FindContactField(key);
        Node& list = *FindPath(item, container);
        const bool phone = std::string_view(key) == "telephone";
        const std::string label = FieldText(c, *FindContactField(field.labelKey));
        // A label without a value is written as an empty item, which ReadList turns back into the
        // label.
        if (!FieldText(c, field).empty() || !label.empty())
            AddList(list, itemName, label, FieldText(c, field), phone);
        for (const LabeledValue& more : c.*field.more)
            AddList(list, itemName, more.label, more.value, phone);
    }
}

void AddLedger(Node& item, const Contact& c)
{
    Node& extension = *FindPath(item, "Extension");
    // The names alone for other card programs; ours in full after them, read in their place.
    for (const JointName& joint : c.jointNames)
        if (!joint.familyName.empty() || !joint.givenName.empty())
            AddExtension(extension, kCommonType, kCommonJoint,
                         joint.familyName.empty() ? joint.givenName : joint.familyName + " " + joint.givenName);
    // The reader passes over the NamesOfFamily items once it finds one of these. Escaping the
    // parts keeps a semicolon inside a name from being read as a separator.
    for (const JointName& joint : c.jointNames)
        AddApp(extension, kAppJoint,
               EscapeVcardText(joint.familyName) + ";" + EscapeVcardText(joint.givenName) + ";" +
                   EscapeVcardText(joint.familyReading) + ";" + EscapeVcardText(joint.givenReading) + ";" +
                   EscapeVcardText(HonorificCell(joint.honorific)));
    for (const std::string& group : c.groups)
        AddApp(extension, kAppGroup, group);
    // The reader reports a year with an empty record as a bad value, so such records are left out.
    for (const auto& [year, record] : c.history)
        if (!record.Empty())
            AddApp(extension, kAppYear, YearText(year, record));
}

// The kept element as the reader will see it: one element and nothing around it, with what it is
// told by; nullopt when it is not.
std::optional<std::string> MatchKeyOfKept(const std::string& xml)
{
    // The wrapper puts the element under the ContactXML default namespace, as in the file. Its one
    // child must span exactly the text between the wrapper's tags: a second element, loose text or
    // a comment after the element gives nullopt.
    const std::string open = "<r xmlns=\"" + std::string(kContactXmlNamespace) + "\">";
    const XmlDocument document = ReadXml(open + xml + "</r>");
    if (!document.root || document.root->children.size() != 1 || !document.root->text.empty())
        return std::nullopt;
    const XmlElement& element = document.root->children[0];
    if (element.begin != open.size() || element.end != open.size() + xml.size())
        return std::nullopt;
    const std::string name(element.LocalName());
    return name == "ExtensionItem" ? name + "#" + element.Attribute("name") : name;
}

// True when the reader would take the element for one of ours wherever it stands among them.
bool ReaderTakesAll(std::string_view path, std::string_view key)
{
    // The reader takes these in any number, so standing after our own does not help a foreign one:
    // a kept PhoneItem would come back as another phone.
    return (path == "Address" && key == "AddressItem") || (path == "Phone" && key == "PhoneItem") ||
           (path == "Email" && key == "EmailItem") || (path == "Address/AddressItem" && key == "AddressLine") ||
           (path == "Extension" &&
            (key == "ExtensionItem#" + std::string(kAppJoint) || key == "ExtensionItem#" + std::string(kAppGroup) ||
             key == "ExtensionItem#" + std::string(kCommonJoint) || key == "ExtensionItem#" + std::string(kAppYear) ||
             key == "ExtensionItem#" + std::string(kAppVcard)));
}

// Kept elements back in their places; where a place is not written or the reader would take one
// for ours, all of that place's are kept as lines of our application part instead.
void AddKept(Node& item, const Contact& c)
{
    // The first pass decides for whole places. An entry in placeable turns false at the first
    // element that cannot go there and stays so, which keeps the elements of one place together
    // and in order.
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> byPath;  // path: (line, key)
    std::map<std::string, bool> placeable;
    for (const std::string& line : c.keptProperties) {
        const std::optional<KeptElement> kept = KeptElementOfLine(line);
        if (!kept)
            continue;
        const std::optional<std::string> key = MatchKeyOfKept(kept->xml);
        const auto place = placeable.try_emplace(kept->path, true).first;
        // FindPath gives null when the contact no longer has the holder, for example an
        // AddressItem after its addresses were removed.
        place->second = place->second && key && FindPath(item, kept->path) && !ReaderTakesAll(kept->path, *key);
        byPath[kept->path].emplace_back(line, key.value_or(""));
    }
    Node& extension = *FindPath(item, "Extension");
    // Goes through the lines in their own order, so that vCard lines and unplaced elements are
    // written in it. It comes before the placing below, so that our items in Extension precede the
    // foreign ones.
    for (const std::string& line : c.keptProperties) {
        const std::optional<KeptElement> kept = KeptElementOfLine(line);
        if (!kept || !placeable[kept->path])
            AddApp(extension, kAppVcard, line);
    }
    for (const auto& [path, lines] : byPath) {
        if (!placeable[path])
            continue;
        // Looked up anew for each place, as adding children to one holder can move the nodes
        // inside it.
        Node& holder = *FindPath(item, path);
        for (const auto& [line, key] : lines) {
            Node& node = holder.children.emplace_back();
            node.raw = KeptElementOfLine(line)->xml;
            node.matchKey = key;
        }
    }
}

bool Shown(const std::vector<Node>& siblings, size_t index);

bool HoldsSomething(const Node& node)
{
    if (!node.text.empty() || !node.raw.empty() || node.meaningful)
        return true;
    // A child that is not optional counts as content by itself, so a kept element or an added
    // PhoneItem brings out the elements around it.
    for (size_t i = 0; i < node.children.size(); ++i)
        if (Shown(node.children, i))
            return true;
    return false;
}

bool Shown(const std::vector<Node>& siblings, size_t index)
{
    const Node& node = siblings[index];
    if (!node.optional || HoldsSomething(node))
        return true;
    // An empty element of ours is still written when a later sibling has its key. With no job
    // title and a kept JobTitle in the same place, leaving ours out would make the reader take the
    // foreign one as the contact's.
    return std::any_of(siblings.begin() + static_cast<ptrdiff_t>(index) + 1, siblings.end(),
                       [&node](const Node& later) { return later.matchKey == node.matchKey; });
}

void Write(const Node& node, const std::string& indent, std::string& out)
{
    if (!node.raw.empty()) {
        out += node.raw;
        return;
    }
    out += "<" + node.name;
    for (const auto& [key, value] : node.attributes)
        out += " " + key + "=\"" + XmlAttribute(value) + "\"";
    out += ">";
    // Line breaks and indents go only into containers; in a leaf they would become part of its
    // text. Kept children of a leaf therefore follow its text directly.
    if (!node.container)
        out += XmlText(node.text);
    for (size_t i = 0; i < node.children.size(); ++i) {
        if (!Shown(node.children, i))
            continue;
        if (node.container)
            out += "\n" + indent + "  ";
        Write(node.children[i], indent + "  ", out);
    }
    if (node.container)
        out += "\n" + indent;
    out += "</" + node.name + ">";
}

}  // namespace

std::string ContactXmlFromContacts(const std::vector<Contact>& contacts)
{
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ContactXML xmlns=\"" +
                      std::string(kContactXmlNamespace) + "\" version=\"1.1\" creator=\"urn:hagiro\">";
    for (const Contact& c : contacts) {
        Node item = Skeleton();
        AddFields(item, c);
        AddLists(item, c);
        AddLedger(item, c);
        AddKept(item, c);
        out += "\n  ";
        Write(item, "  ", out);
    }
    return out + "\n</ContactXML>\n";
}
