/*
 * Reads vCard files into contacts and writes contacts back as vCard 4.0. On import each property
 * is decoded and matched against the contact field table, then adjusted by name where the table is
 * not enough; what the contact has no place for is kept as a line of its own and written out
 * again. A card in progress collects this until its end, because the name fallback and the check
 * for an empty contact need the whole card. Export walks the same field table, so a change to a
 * table row affects both directions, and the special cases of the reader and the writer have to be
 * changed together.
 */
#include "address/Vcard.h"

#include <algorithm>
#include <cctype>

#include "address/ContactFields.h"
#include "address/ContactLists.h"
#include "address/ContactText.h"
#include "address/HistoryText.h"
#include "address/TextEncoding.h"
#include "address/Utf8.h"
#include "address/VcardDecoding.h"
#include "address/VcardKept.h"
#include "address/VcardLines.h"

namespace {

std::string Upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Cards may leave out trailing components, so a missing one reads as empty.
std::string Part(const std::vector<std::string>& parts, size_t index)
{
    return index < parts.size() ? parts[index] : std::string();
}

// The reading that arrives first stays: SORT-AS and SOUND fill gaps and replace nothing.
void SetIfEmpty(std::string& field, const std::string& value)
{
    if (field.empty())
        field = value;
}

// value with each escaped separator "\\;" made a plain one (other escapes kept).
std::string UnescapedSeparators(const std::string& value)
{
    std::string plain;
    for (size_t i = 0; i < value.size(); ++i) {
        // Both characters of an escape are consumed together, so in "a\\\\;b" the second backslash
        // belongs to the first and the semicolon after them is already a plain separator. A lone
        // backslash at the end is copied.
        if (value[i] == '\\' && i + 1 < value.size()) {
            if (value[i + 1] != ';')
                plain.push_back('\\');
            plain.push_back(value[++i]);
        } else {
            plain.push_back(value[i]);
        }
    }
    return plain;
}

// One card being read: the contact and what only the end of the card decides.
struct CardInProgress {
    Contact contact;
    // FN, used by FinishCard only when N gave no name.
    std::string fullName;
    // Set by the first ADR even when it is empty; later ones go to AddOtherAdr.
    bool haveAddress = false;
    std::vector<std::string> notKept;  // properties too large to keep, by name
    // ApplyProperty enters every name it handles here; FillsHeldOneValueFields then decides
    // whether a repeat matters.
    std::vector<std::string> singleValued;  // the properties already read
    // Line of BEGIN:VCARD, where problems of the card as a whole are reported.
    size_t line = 0;
};

// True for a property whose every field takes the whole value and only one (NOTE, URL,
// NICKNAME, TITLE) and already holds one: a second such property would replace it.
bool FillsHeldOneValueFields(const Contact& c, const std::string& name)
{
    bool held = false;
    for (const ContactFieldRow& field : ContactFields()) {
        if (field.vcard.property != name)
            continue;
        // Components and lists of values have their own way of taking a repeat, so one such row
        // settles it for the property.
        if (field.vcard.component >= 0 || field.value == FieldValue::FirstOfMany)
            return false;
        held = held || !FieldText(c, field).empty();
    }
    return held;
}

// The TYPE parameters of a property (TYPE=home,voice, or a vCard 2.1 bare HOME;VOICE) as one list.
std::string TypesOf(const VcardProperty& property)
{
    std::string types;
    // A bare QUOTED-PRINTABLE states how the value is encoded and must not end up among the types.
    for (const auto& [key, value] : property.parameters)
        if (key == "TYPE" || (key.empty() && value != "QUOTED-PRINTABLE"))
            types += (types.empty() ? "" : ",") + value;
    return types;
}

// The label of a TEL, EMAIL or ADR: ours, or what its types say.
std::string LabelOf(const VcardProperty& property)
{
    // Parameters are not decoded with their value: a label in another encoding is made UTF-8.
    if (!property.HasParameter("X-HAGIRO-LABEL"))
        return EncodeUtf8(DecodeUtf8(LabelOfVcardTypes(TypesOf(property))));
    const std::string encoded = property.Parameter("X-HAGIRO-LABEL");
    std::string label;
    for (size_t i = 0; i < encoded.size(); ++i) {
        // Undoes the caret escapes of TypeParameter: "a^^b^nc" gives a^b, a line break and c. A
        // caret before any other character, or at the end where next is '\0', stands for itself.
        const char next = i + 1 < encoded.size() ? encoded[i + 1] : '\0';
        if (encoded[i] == '^' && (next == '^' || next == 'n' || next == '\'')) {
            label.push_back(next == 'n' ? '\n' : next == '\'' ? '"' : '^');
            ++i;
        } else {
            label.push_back(encoded[i]);
        }
    }
    return EncodeUtf8(DecodeUtf8(label));
}

// One property can feed several rows of the table, each taking the whole value or one component,
// so the loop does not stop at the first match.
void ApplyFieldProperty(Contact& c, const VcardProperty& property, const std::string& value, ImportProblems& problems)
{
    std::optional<std::vector<std::string>> parts;
    for (const ContactFieldRow& field : ContactFields()) {
        if (field.vcard.property.empty() || field.vcard.property != property.name)
            continue;
        // Split once, at the first row that asks for a component, and shared by the rows after it.
        if (field.vcard.component >= 0 && !parts)
            parts = SplitVcardValue(value, ';');
        const std::string text = field.vcard.component < 0 ? UnescapeVcardText(value)
                                                           : Part(*parts, static_cast<size_t>(field.vcard.component));
        if (field.value == FieldValue::FirstOfMany) {
            AddFieldValue(c, field, LabelOf(property), text);
            continue;
        }
        // A text the field refuses is reported with the whole value; the label and the remaining
        // rows are still handled.
        if (!SetFieldText(c, field, text))
            problems.push_back({property.line, ImportIssue::BadValue, value});
        if (const ContactFieldRow* label = FindContactField(field.labelKey))
            KeepFieldText(c, *label, LabelOf(property));
    }
}

// A second or later ADR: one more address, in the same parts as the card address (the card
// address itself when the first ADR held nothing).
void AddOtherAdr(Contact& c, const VcardProperty& property, const std::string& value)
{
    // Components by index: 0 post office box, 1 extended address, 2 street, 3 locality, 4 region,
    // 5 postal code, 6 country. The second address line is the extended address or, without one,
    // the box. Japan is stored as an empty country.
    const auto parts = SplitVcardValue(value, ';');
    PostalAddress address{LabelOf(property),
                          PostalCodeText(Part(parts, 5)),
                          {},
                          Part(parts, 1).empty() ? Part(parts, 0) : Part(parts, 1),
                          NamesJapan(Part(parts, 6)) ? std::string() : Part(parts, 6)};
    // Needs address.country, so it cannot move into the initializer above.
    address.address1 = JoinedAddress(address.country, Part(parts, 4), Part(parts, 3), Part(parts, 2));
    // A label alone does not make an address.
    if (!address.postalCode.empty() || !address.address1.empty() || !address.address2.empty() ||
        !address.country.empty())
        AddPostalAddress(c, std::move(address));
}

// False when the property is not taken into the contact's fields: a second NOTE or URL, kept
// as it came.
bool ApplyProperty(CardInProgress& card, const VcardProperty& property, const std::string& value,
                   const VcardFileText& file, ImportProblems& problems)
{
    Contact& c = card.contact;
    const std::string& name = property.name;
    const bool seen = std::find(card.singleValued.begin(), card.singleValued.end(), name) != card.singleValued.end();
    // An empty first NOTE does not block the second: only a field that holds text turns the repeat
    // away. On false the caller passes the property to Keep.
    if (seen && FillsHeldOneValueFields(c, name))
        return false;
    if (!seen)
        card.singleValued.push_back(name);
    // Only the first ADR gets past this block, so the ADR branch further down deals with the card
    // address alone.
    if (name == "ADR") {
        if (card.haveAddress) {
            AddOtherAdr(c, property, value);
            return true;
        }
        card.haveAddress = true;
    }
    // The table goes first, because the branches below read, fill up or overwrite fields it may
    // have set, such as c.country and c.address2.
    ApplyFieldProperty(c, property, value, problems);
    if (name == "N") {
        // vCard 4.0 separates the readings with a comma; Android writes a semicolon.
        const std::string sortAs = DecodedVcardParameter(property, "SORT-AS", file);
        if (!sortAs.empty()) {
            // "Yamada,Taro" and "Yamada;Taro" both give the family reading first and the given
            // reading second; a semicolon anywhere decides for the second form.
            const auto readings = SplitVcardValue(sortAs, sortAs.find(';') != std::string::npos ? ';' : ',');
            SetIfEmpty(c.familyReading, Part(readings, 0));
            SetIfEmpty(c.givenReading, Part(readings, 1));
        }
    } else if (name == "FN") {
        card.fullName = UnescapeVcardText(value);
    } else if (name == "SOUND" && property.HasParameter("X-IRMC-N")) {
        const auto parts = SplitVcardValue(value, ';');
        SetIfEmpty(c.familyReading, Part(parts, 0));
        SetIfEmpty(c.givenReading, Part(parts, 1));
    } else if (name == "ADR") {
        // post office box; extended address; street; locality; region; postal code; country
        const auto parts = SplitVcardValue(value, ';');
        // Region, locality and street go into one line, replacing what the table pass left in
        // address1.
        c.address1 = JoinedAddress(c.country, Part(parts, 4), Part(parts, 3), Part(parts, 2));
        if (c.address2.empty())
            c.address2 = Part(parts, 0);
    } else if (name == "ORG") {
        const auto parts = SplitVcardValue(value, ';');
        // All units after the company make up the department, empty ones skipped:
        // "Example;Sales;;Tokyo" gives "Sales Tokyo". Clearing first keeps text set by the table
        // pass from appearing twice.
        c.department.clear();
        for (size_t i = 1; i < parts.size(); ++i)
            c.department += (c.department.empty() || parts[i].empty() ? "" : " ") + parts[i];
    } else if (name == "CATEGORIES") {
        // Several CATEGORIES lines add up, and a group the contact is already in is not entered
        // again.
        for (std::string& group : SplitVcardValue(value, ','))
            if (!group.empty() && !c.InGroup(group))
                c.groups.push_back(std::move(group));
    } else if (name == "X-HAGIRO-JOINT") {
        auto parts = SplitVcardValue(value, ';');
        // Written with five parts; a server that does not know the property may have escaped
        // its separators (Radicale does).
        if (parts.size() == 1 && value.find("\\;") != std::string::npos)
            parts = SplitVcardValue(UnescapedSeparators(value), ';');
        // An honorific that cannot be read is reported, but the joint name is still taken, with
        // Sama.
        const auto honorific = HonorificFromText(Part(parts, 4));
        if (!honorific)
            problems.push_back({property.line, ImportIssue::BadValue, value});
        c.jointNames.push_back(
            {Part(parts, 0), Part(parts, 1), Part(parts, 2), Part(parts, 3), honorific.value_or(Honorific::Sama)});
    } else if (name == "X-HAGIRO-YEAR") {
        // A record without content counts as a bad value. When a year comes twice, the later line
        // wins.
        const auto year = YearFromText(UnescapeVcardText(value));
        if (year && !year->second.Empty())
            c.history[year->first] = year->second;
        else
            problems.push_back({property.line, ImportIssue::BadValue, value});
    }
    return true;
}

void Keep(CardInProgress& card, const VcardProperty& property, const std::string& decoded)
{
    // The limit applies to the raw property, before decoding. An oversized one is only noted by
    // name and size, and FinishCard reports it once the contact's name is known.
    if (property.raw.size() > kMaxKeptPropertyBytes) {
        const double megabytes = static_cast<double>(property.raw.size()) / (1 << 20);
        // The size is cut, not rounded, to one decimal: 3,000,000 bytes are 2.86 MB, times ten as
        // an integer 28, shown as "2.8 MB".
        card.notKept.push_back(property.name + " (" + std::to_string(static_cast<int>(megabytes * 10) / 10) + "." +
                               std::to_string(static_cast<int>(megabytes * 10) % 10) + " MB)");
        return;
    }
    card.contact.keptProperties.push_back(KeptVcardLine(property, decoded));
}

void FinishCard(CardInProgress& card, std::vector<Contact>& contacts, ImportProblems& problems)
{
    Contact& c = card.contact;
    // FN is split only when N left both names empty. An FN equal to the company is no person's
    // name: AppendCard writes exactly that for a contact without a name, and splitting it would
    // invent one on the way back.
    if (c.familyName.empty() && c.givenName.empty() && !card.fullName.empty() && card.fullName != c.company) {
        auto [family, given] = SplitFullName(card.fullName);
        c.familyName = family;
        c.givenName = given;
    }
    PreferHomeForCards(c);
    // A card with nothing but kept properties still becomes a contact, so that they are not lost.
    if (!HoldsAnyField(c) && c.keptProperties.empty()) {
        problems.push_back({card.line, ImportIssue::EmptyContact, {}});
        return;
    }
    // Names the contact in the messages, by company or email if need be; taken before the contact
    // is moved away below.
    const std::string name = !c.FullName().empty() ? c.FullName() : !c.company.empty() ? c.company : c.email;
    for (const std::string& what : card.notKept)
        problems.push_back({card.line, ImportIssue::NotKept, name + ": " + what});
    contacts.push_back(std::move(c));
}

// Appends "NAME:value" folded at 75 bytes without splitting a character.
void AppendFolded(std::string& out, const std::string& line)
{
    size_t start = 0;
    // Continuation lines get 74 bytes because their leading space counts towards the 75. A line of
    // exactly 75 bytes is not folded.
    size_t limit = 75;
    while (line.size() - start > limit) {
        size_t end = start + limit;
        // line[end] would open the next piece, so end moves back while it points at a continuation
        // byte. With a three-byte character at 74 to 76, end goes from 75 to 74 and the whole
        // character moves to the next line.
        while (end > start && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80)
            --end;
        out.append(line, start, end - start);
        out += "\r\n ";
        start = end;
        limit = 74;
    }
    out.append(line, start, std::string::npos);
    out += "\r\n";
}

// The components a structured property is written with, whatever of them is empty.
size_t ComponentCount(std::string_view property, int highest)
{
    // N and ADR have a fixed number of components, so their separators are written even past the
    // last one the table uses. For other properties the highest index decides: 1 gives two
    // components.
    if (property == "N")
        return 5;
    if (property == "ADR")
        return 7;
    return static_cast<size_t>(highest + 1);
}

// SORT-AS carries the readings only where no comma, quote, semicolon (Android's separator),
// backslash or line break can mislead; the phonetic properties always carry them exactly.
std::string SortAsParameter(const Contact& c)
{
    const std::string both = c.familyReading + c.givenReading;
    const bool misleads = std::any_of(both.begin(), both.end(), [](char ch) {
        // Everything below 0x20 is refused, which covers tabs as well as line breaks.
        return ch == ',' || ch == '"' || ch == ';' || ch == '\\' || static_cast<unsigned char>(ch) < 0x20;
    });
    if (both.empty() || misleads)
        return {};
    // The comma is written even when one reading is empty, so the given reading keeps the second
    // place.
    return ";SORT-AS=\"" + c.familyReading + "," + c.givenReading + "\"";
}

// A field's value as a vCard writes it: a date in the basic form of vCard 4.0 (19800102, --0102).
std::string VcardFieldText(const Contact& c, const ContactFieldRow& field)
{
    std::string text = FieldText(c, field);
    if (field.value == FieldValue::Date) {
        // A date without a year starts with "--", which the removal of hyphens takes away too:
        // "--01-02" becomes "0102" and then "--0102".
        const bool noYear = text.starts_with("--");
        text.erase(std::remove(text.begin(), text.end(), '-'), text.end());
        if (noYear)
            text.insert(0, "--");
    }
    return EscapeVcardText(text);
}

// ";TYPE=home" for a label vCard has a type for, our own quoted parameter for any other word
// (its quotes, line breaks and carets written as RFC 6868 says); "" for none.
std::string TypeParameter(const std::string& label)
{
    if (label.empty())
        return {};
    const std::string type = VcardTypeOfLabel(label);
    // A label that comes back unchanged has no vCard type and goes on to our own parameter.
    if (type != label)
        return ";TYPE=" + type;
    std::string encoded;
    for (char ch : label) {
        if (ch == '^')
            encoded += "^^";
        else if (ch == '\n')
            encoded += "^n";
        else if (ch == '"')
            encoded += "^'";
        else
            encoded.push_back(ch);
    }
    return ";X-HAGIRO-LABEL=\"" + encoded + "\"";
}

// One line a property of the field table, in the table's order: written whenever one of its
// fields holds something (N and the honorific always).
void AppendFieldProperties(std::string& out, const Contact& c)
{
    const auto fields = ContactFields();
    for (size_t i = 0; i < fields.size(); ++i) {
        const std::string_view property = fields[i].vcard.property;
        // A property shared by several rows was written in full at its first row, so later rows
        // skip it.
        if (property.empty() || std::any_of(fields.begin(), fields.begin() + static_cast<ptrdiff_t>(i),
                                            [&](const ContactFieldRow& f) { return f.vcard.property == property; }))
            continue;
        // Stays -1 when no row of the property takes a component; the value is then the whole
        // field.
        int highest = -1;
        bool any = property == "N" || fields[i].value == FieldValue::Honorific;
        for (const ContactFieldRow& field : fields.subspan(i))
            if (field.vcard.property == property) {
                highest = std::max(highest, field.vcard.component);
                const ContactFieldRow* label = FindContactField(field.labelKey);
                // A label without a value is enough for a line; it would be lost otherwise.
                any = any || !FieldText(c, field).empty() || (label && !FieldText(c, *label).empty());
            }
        if (!any)
            continue;
        std::string value;
        if (highest < 0) {
            value = VcardFieldText(c, fields[i]);
        } else {
            // Components no row fills stay empty but keep their place: five parts with the first
            // two filled give "A;B;;;".
            std::vector<std::string> parts(ComponentCount(property, highest));
            for (const ContactFieldRow& field : fields.subspan(i))
                if (field.vcard.property == property && field.vcard.component >= 0)
                    parts[static_cast<size_t>(field.vcard.component)] = VcardFieldText(c, field);
            for (size_t p = 0; p < parts.size(); ++p)
                value += (p ? ";" : "") + parts[p];
        }
        std::string parameters = property == "N" ? SortAsParameter(c) : "";
        for (const ContactFieldRow& field : fields.subspan(i))
            if (field.vcard.property == property)
                if (const ContactFieldRow* label = FindContactField(field.labelKey))
                    parameters += TypeParameter(FieldText(c, *label));
        AppendFolded(out, std::string(property) + parameters + ":" + value);
        // Further values of a field with many follow as lines of their own, each with its own
        // label; ApplyFieldProperty adds them back one by one.
        if (fields[i].more)
            for (const LabeledValue& more : c.*fields[i].more)
                AppendFolded(out,
                             std::string(property) + TypeParameter(more.label) + ":" + EscapeVcardText(more.value));
    }
    // Follows the table's lines, so that a card address is the first ADR when the file is read
    // again. The joined address goes whole into the street component, with locality and region
    // empty, and the second line into the extended address, where AddOtherAdr looks for them.
    for (const PostalAddress& more : c.moreAddresses)
        AppendFolded(out, "ADR" + TypeParameter(more.label) + ":;" + EscapeVcardText(more.address2) + ";" +
                              EscapeVcardText(more.address1) + ";;;" + EscapeVcardText(more.postalCode) + ";" +
                              EscapeVcardText(more.country));
}

// Writes one card. Values are escaped before they reach the line helper, which only folds.
void AppendCard(std::string& out, const Contact& c)
{
    auto line = [&out](const std::string& text) { AppendFolded(out, text); };
    auto text = [&line](const char* name, const std::string& value) {
        if (!value.empty())
            line(std::string(name) + ":" + EscapeVcardText(value));
    };
    line("BEGIN:VCARD");
    line("VERSION:4.0");
    // Falls back to the company when there is no name; FinishCard recognizes this on reading.
    line("FN:" + EscapeVcardText(c.FullName().empty() ? c.company : c.FullName()));
    AppendFieldProperties(out, c);
    // Five parts, each escaped on its own so that a semicolon within a name does not split it.
    for (const JointName& joint : c.jointNames)
        line("X-HAGIRO-JOINT:" + EscapeVcardText(joint.familyName) + ";" + EscapeVcardText(joint.givenName) + ";" +
             EscapeVcardText(joint.familyReading) + ";" + EscapeVcardText(joint.givenReading) + ";" +
             EscapeVcardText(HonorificCell(joint.honorific)));
    if (!c.groups.empty()) {
        std::string categories;
        for (const std::string& group : c.groups)
            categories += (categories.empty() ? "" : ",") + EscapeVcardText(group);
        line("CATEGORIES:" + categories);
    }
    // Empty records are left out, since the reader would report them as bad values.
    for (const auto& [year, record] : c.history)
        if (!record.Empty())
            text("X-HAGIRO-YEAR", YearText(year, record));
    // Already complete lines from KeptVcardLine: escaping them again would change them.
    for (const std::string& kept : c.keptProperties)
        line(kept);
    line("END:VCARD");
}

}  // namespace

// Contacts come back in file order. Problems are added to the list and do not stop the import.
std::vector<Contact> ContactsFromVcard(std::string_view bytes, ImportProblems& problems)
{
    std::vector<Contact> contacts;
    const VcardFileText file = ReadVcardFileText(bytes);
    std::optional<CardInProgress> card;
    for (const VcardProperty& property : SplitVcardLines(file.text, problems)) {
        // Uppercased so that "begin:vcard" counts too; other properties leave it empty and fall
        // through to the last branches.
        const std::string value = property.name == "BEGIN" || property.name == "END" ? Upper(property.value) : "";
        if (property.name == "BEGIN" && value == "VCARD") {
            // A BEGIN inside an open card ends that card, and what was read of it is still taken.
            if (card) {
                problems.push_back({card->line, ImportIssue::UnclosedCard, {}});
                FinishCard(*card, contacts, problems);
            }
            card = CardInProgress{};
            card->line = property.line;
        } else if (property.name == "END" && value == "VCARD" && card) {
            FinishCard(*card, contacts, problems);
            card.reset();
        } else if (!card) {
            // An END:VCARD with no card open lands here as well.
            problems.push_back({property.line, ImportIssue::OutsideCard, property.name});
        } else {
            const std::string decoded = WithLfBreaks(DecodedVcardValue(property, file, problems));
            // Two kinds of property reach Keep: those not modeled, for which ApplyProperty is not
            // called, and those it turns away as repeats.
            if (!IsModeledVcardProperty(property) || !ApplyProperty(*card, property, decoded, file, problems))
                Keep(*card, property, decoded);
        }
    }
    // A file that breaks off still yields its last contact.
    if (card) {
        problems.push_back({card->line, ImportIssue::UnclosedCard, {}});
        FinishCard(*card, contacts, problems);
    }
    return contacts;
}

std::string VcardFromContacts(const std::vector<Contact>& contacts)
{
    std::string out;
    for (const Contact& contact : contacts)
        AppendCard(out, contact);
    return out;
}

bool LooksLikeVcard(std::string_view original)
{
    // The start of the file is enough. Going through ReadVcardFileText lets UTF-16 files and byte
    // order marks be recognized just as in the import.
    const VcardFileText file = ReadVcardFileText(original.substr(0, 4096));
    std::string_view bytes = file.text;
    while (!bytes.empty() && std::isspace(static_cast<unsigned char>(bytes.front())))
        bytes.remove_prefix(1);
    // "BEGIN:VCARD" has 11 characters; shorter text gives a shorter string and simply does not
    // match.
    return Upper(std::string(bytes.substr(0, 11))) == "BEGIN:VCARD";
}
