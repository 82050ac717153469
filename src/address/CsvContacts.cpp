// This file is rows of tables laid out by hand, column by column: the formatter leaves it alone.
// clang-format off
#include "address/CsvContacts.h"

#include <algorithm>
#include <map>

#include "address/ContactFields.h"
#include "address/ContactLists.h"
#include "address/ContactText.h"
#include "address/HistoryText.h"

namespace {

using F = ContactField;

// Splits at any of the separators (each a whole string), dropping empty pieces.
std::vector<std::string> SplitAtAny(const std::string& text, std::initializer_list<std::string_view> separators)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    // Empty text makes one pass and gives an empty list. After a separator at the very end, start
    // equals the size, substr returns an empty piece, and that is dropped too.
    while (start <= text.size()) {
        size_t end = std::string::npos;
        size_t width = 0;
        for (std::string_view separator : separators) {
            const size_t at = text.find(separator, start);
            // The nearest separator wins, whatever its place in the list, and its width says how
            // far to skip. For "A、B,C" split at 、 and the comma, the cuts give A, B and C. A
            // separator that is not found yields npos, which is never less than end.
            if (at < end)
                end = at, width = separator.size();
        }
        std::string piece = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!piece.empty())
            pieces.push_back(std::move(piece));
        if (end == std::string::npos)
            break;
        start = end + width;
    }
    return pieces;
}

// Grows the list on demand, so the columns of one joint name can come in any order and all reach
// the same entry. Index 2 on an empty list makes three entries, the first two with default values.
// The index must not be negative, and the reference holds until the list next grows.
JointName& JointAt(Contact& contact, int index)
{
    if (contact.jointNames.size() <= static_cast<size_t>(index))
        contact.jointNames.resize(static_cast<size_t>(index) + 1);
    return contact.jointNames[static_cast<size_t>(index)];
}

// Lets the more specific or earlier source win: callers offer their values in order of preference,
// and later ones fill what is still blank.
void SetIfEmpty(std::string& field, const std::string& value)
{
    if (field.empty())
        field = value;
}

// An unknown honorific does not stop the row: the text is reported with its line and the name gets
// Sama instead.
Honorific ReadHonorific(const std::string& value, size_t line, ImportProblems& problems)
{
    if (const auto honorific = HonorificFromText(value))
        return *honorific;
    problems.push_back({line, ImportIssue::BadValue, value});
    return Honorific::Sama;
}

void ApplyFieldValue(Contact& c, const ContactFieldRow& field, const std::string& value, size_t line,
                     ImportProblems& problems)
{
    // Each piece goes through AddFieldValue with an empty label, so a cell "A ::: B" adds A and
    // then B. These fields return here and never reach SetFieldText.
    if (field.value == FieldValue::FirstOfMany) {
        // Google writes several numbers or addresses in one cell, separated by " ::: ".
        for (std::string& item : SplitAtAny(value, {" ::: "}))
            AddFieldValue(c, field, {}, std::move(item));
        return;
    }
    // A value the field refuses is reported, and the rest of the row is still read.
    if (!SetFieldText(c, field, value))
        problems.push_back({line, ImportIssue::BadValue, value});
}

// Parts of an address given the western way, kept until the row is read, then joined in
// Japanese order (prefecture, city, street).
struct AddressParts {
    std::string region, city, street, formatted;
};

// The lists of one row, by their place (a number, or the column), until the row is read.
struct OtherAddressParts {
    // An address can arrive as ready lines (line1, line2) or in western parts. Both are kept side
    // by side, and AddRowLists chooses between them once the row is complete.
    std::string label, postalCode, line1, line2, country;
    AddressParts parts;
};
// The maps are keyed by place, so a label column and its value column meet in one entry whichever
// comes first, and the entries are later added in ascending place, not in column order.
struct RowLists {
    std::map<int, LabeledValue> phones;
    std::map<int, LabeledValue> emails;
    std::map<int, OtherAddressParts> addresses;
};

// The place of a list column's entry: its number, or after every numbered one in column order.
int ListPlace(const ColumnRole& role, size_t column)
{
    // Header numbers run from 1 to 99, so 1000 and up is free for phones and e-mails without a
    // number. "Phone 2 - Value" gets place 2, while "Mobile Phone" in column index 5 gets 1005.
    // Without the column, all unnumbered entries would share place 0 and overwrite each other.
    return role.joint > 0 ? role.joint : 1000 + static_cast<int>(column);
}

void SetEntry(LabeledValue& entry, std::string_view label, const std::string& value)
{
    entry.value = value;
    // An empty role label leaves the entry's label alone, because a separate label column may
    // already have set it.
    if (!label.empty())
        entry.label = label;
}

void ApplyListValue(RowLists& lists, const ColumnRole& role, size_t column, const std::string& value)
{
    const int place = ListPlace(role, column);
    // Addresses are keyed by the role's own number, not by ListPlace: the office columns all carry
    // the same one and so gather in a single address. A phone or e-mail value also creates an
    // entry here, but it stays blank and AddRowLists passes over it.
    OtherAddressParts& address = lists.addresses[role.joint];
    switch (role.field) {
    case F::Phone: SetEntry(lists.phones[place], role.label, value); break;
    case F::PhoneLabel: lists.phones[role.joint].label = value; break;
    case F::Email: SetEntry(lists.emails[place], role.label, value); break;
    case F::EmailLabel: lists.emails[role.joint].label = value; break;
    case F::OtherAddressLabel: address.label = value; break;
    case F::OtherAddressPostalCode: address.postalCode = value; break;
    case F::OtherAddressLine1: address.line1 = value; break;
    case F::OtherAddressLine2: address.line2 = value; break;
    case F::OtherAddressCountry: address.country = value; break;
    case F::OtherAddressRegion: address.parts.region = value; break;
    case F::OtherAddressCity: address.parts.city = value; break;
    case F::OtherAddressStreet: address.parts.street = value; break;
    case F::OtherAddressFormatted: address.parts.formatted = value; break;
    default: return;
    }
    // The column's own label is a fallback and does not replace one already there. The range check
    // keeps a phone's label, such as that of "Mobile Phone", out of the address entry. It relies
    // on the OtherAddress... values standing together in ContactField.
    if (!role.label.empty() && address.label.empty() && role.field >= F::OtherAddressLabel &&
        role.field <= F::OtherAddressFormatted)
        address.label = role.label;
}

bool IsListRole(ContactField field)
{
    // This relies on the enum's order: Phone must stay the first list value and Email the last. A
    // new list value placed outside that range would go to ApplyValue, whose default case ignores
    // it.
    return field >= F::Phone && field <= F::Email;
}

// Moves the collected lists into the contact, called once per row after all its cells are read.
// The three field keys must exist in the field table, since the pointers are used without a check.
void AddRowLists(Contact& c, RowLists& lists)
{
    const ContactFieldRow& phone = *FindContactField("telephone");
    const ContactFieldRow& email = *FindContactField("email");
    const ContactFieldRow& addressLabel = *FindContactField("addressLabel");
    KeepFieldText(c, addressLabel, NormalizedLabel(FieldText(c, addressLabel)));
    // One cell may hold several numbers, and each gets the entry's label. An entry with a label
    // but no value splits into no pieces and so adds nothing.
    for (auto& [place, entry] : lists.phones)
        for (std::string& number : SplitAtAny(entry.value, {" ::: "}))
            AddFieldValue(c, phone, NormalizedLabel(entry.label), std::move(number));
    for (auto& [place, entry] : lists.emails)
        for (std::string& address : SplitAtAny(entry.value, {" ::: "}))
            AddFieldValue(c, email, NormalizedLabel(entry.label), std::move(address));
    for (auto& [place, parts] : lists.addresses) {
        // Japan as a country is stored as an empty string; other countries keep their text.
        PostalAddress address{NormalizedLabel(parts.label), PostalCodeText(parts.postalCode), parts.line1, parts.line2,
                              NamesJapan(parts.country) ? std::string() : parts.country};
        // The first line is taken from a ready line if there is one, then from the joined parts,
        // and last from the formatted text, so the same address is not entered twice in different
        // forms.
        if (address.address1.empty())
            address.address1 =
                JoinedAddress(address.country, parts.parts.region, parts.parts.city, parts.parts.street);
        if (address.address1.empty())
            address.address1 = parts.parts.formatted;
        // A label or a country alone does not make an address. This also drops the blank entries
        // that ApplyListValue creates for phones and e-mails.
        if (!address.postalCode.empty() || !address.address1.empty() || !address.address2.empty())
            AddPostalAddress(c, std::move(address));
    }
    // Runs last, when all numbers and addresses of the row are in the contact.
    PreferHomeForCards(c);
}

// Handles one non-empty cell of a column that is not a list. Most values go straight into the
// contact; western address parts wait in parts, because their columns can come in any order.
void ApplyValue(Contact& c, AddressParts& parts, ColumnRole role, const std::string& value, size_t line,
                ImportProblems& problems)
{
    switch (role.field) {
    case F::Ignore: break;
    default: break;  // the lists: ApplyListValue
    case F::FullName: {
        auto [family, given] = SplitFullName(value);
        // Name parts already filled by an earlier column are kept, so a combined name column only
        // completes them.
        SetIfEmpty(c.familyName, family);
        SetIfEmpty(c.givenName, given);
        break;
    }
    case F::FullReading: {
        auto [family, given] = SplitFullName(value);
        SetIfEmpty(c.familyReading, family);
        SetIfEmpty(c.givenReading, given);
        break;
    }
    case F::Field: ApplyFieldValue(c, *role.row, value, line, problems); break;
    case F::JointNames:
        for (const std::string& name : SplitAtAny(value, {"、", "・", ",", "\n"})) {
            auto [family, given] = SplitFullName(name);
            // A joint name without a space comes back as the family part, but it is taken as a
            // given name: "山田 花子、太郎" gives 山田 花子, then 太郎 with no family name. Names are appended
            // here, while the numbered columns write to a fixed index.
            c.jointNames.push_back(given.empty() ? JointName{{}, family} : JointName{family, given});
        }
        break;
    case F::JointFamilyName: JointAt(c, role.joint).familyName = value; break;
    case F::JointGivenName: JointAt(c, role.joint).givenName = value; break;
    case F::JointFamilyReading: JointAt(c, role.joint).familyReading = value; break;
    case F::JointGivenReading: JointAt(c, role.joint).givenReading = value; break;
    case F::JointHonorific: JointAt(c, role.joint).honorific = ReadHonorific(value, line, problems); break;
    case F::AddressRegion: parts.region = value; break;
    case F::AddressCity: parts.city = value; break;
    case F::AddressStreet: parts.street = value; break;
    case F::AddressFormatted: parts.formatted = value; break;
    case F::Groups:
        // Skips groups the contact is already in, so a repeated name is stored once. "友人 ::: *
        // myContacts ::: 友人" leaves just 友人.
        for (std::string& group : SplitAtAny(value, {"\n", " ::: "}))
            if (!group.starts_with("* ") && !c.InGroup(group))  // Google's own groups: "* myContacts"
                c.groups.push_back(std::move(group));
        break;
    case F::History: {
        size_t badLines = 0;
        c.history = HistoryFromText(value, badLines);
        // The cell is reported once, however many of its lines were bad, and the history that was
        // returned is kept.
        if (badLines > 0)
            problems.push_back({line, ImportIssue::BadValue, value});
        break;
    }
    }
}

// The columns of our export: the fields up to the honorific, the joint names, the other fields,
// then groups and history.
// How many entries of each list the longest contact has, beyond the first.
struct ListColumns {
    size_t phones = 0, emails = 0, addresses = 0;
};

// Decides the column order for the header and for the cells alike. The joint number given to each
// column must match what HeaderOf prints and what CellOf subtracts.
std::vector<ColumnRole> ExportColumns(size_t jointColumns, const ListColumns& lists)
{
    std::vector<ColumnRole> columns;
    bool jointsWritten = false;
    auto addJoints = [&] {
        for (size_t i = 0; i < jointColumns; ++i)
            for (F field : {F::JointFamilyName, F::JointGivenName, F::JointFamilyReading, F::JointGivenReading,
                            F::JointHonorific})
                columns.push_back({field, static_cast<int>(i)});
        jointsWritten = true;
    };
    for (const ContactFieldRow& field : ContactFields()) {
        columns.push_back({F::Field, 0, &field});
        if (field.value == FieldValue::Honorific)
            addJoints();
    }
    // Without an honorific row in the field table, the joint names follow the fields instead of
    // being lost.
    if (!jointsWritten)
        addJoints();
    // Numbering starts at 2 because the first number is the telephone field itself: two further
    // phones give 電話2 and 電話3. E-mails work the same way.
    for (size_t i = 0; i < lists.phones; ++i)
        for (F field : {F::Phone, F::PhoneLabel})
            columns.push_back({field, static_cast<int>(i + 2)});
    for (size_t i = 0; i < lists.emails; ++i)
        for (F field : {F::Email, F::EmailLabel})
            columns.push_back({field, static_cast<int>(i + 2)});
    // Other addresses count from 1, since the card address has its own fields and is not one of
    // them.
    for (size_t i = 0; i < lists.addresses; ++i)
        for (F field : {F::OtherAddressLabel, F::OtherAddressPostalCode, F::OtherAddressLine1, F::OtherAddressLine2,
                        F::OtherAddressCountry})
            columns.push_back({field, static_cast<int>(i + 1)});
    columns.push_back({F::Groups});
    columns.push_back({F::History});
    return columns;
}

// The column's number is read in three ways: joint names count from 0, phones and e-mails from 2,
// other addresses from 1. All candidates are looked up first, with blanks for those the contact
// lacks, and the switch uses the one that fits the field.
std::string CellOf(const Contact& c, const ColumnRole& column)
{
    const bool present = static_cast<size_t>(column.joint) < c.jointNames.size();
    const JointName joint = present ? c.jointNames[static_cast<size_t>(column.joint)] : JointName{};
    // For numbers below 2 this wraps to a huge value, so the checks for joint >= 2 below must
    // stay. The same index serves phones and e-mails. The address index has its own check for
    // joint >= 1.
    const size_t phone = static_cast<size_t>(column.joint) - 2;
    const LabeledValue phoneEntry = column.joint >= 2 && phone < c.morePhones.size() ? c.morePhones[phone] : LabeledValue{};
    const LabeledValue emailEntry = column.joint >= 2 && phone < c.moreEmails.size() ? c.moreEmails[phone] : LabeledValue{};
    const size_t other = static_cast<size_t>(column.joint) - 1;
    const PostalAddress address =
        column.joint >= 1 && other < c.moreAddresses.size() ? c.moreAddresses[other] : PostalAddress{};
    switch (column.field) {
    case F::Phone: return phoneEntry.value;
    case F::PhoneLabel: return phoneEntry.label;
    case F::Email: return emailEntry.value;
    case F::EmailLabel: return emailEntry.label;
    case F::OtherAddressLabel: return address.label;
    case F::OtherAddressPostalCode: return address.postalCode;
    case F::OtherAddressLine1: return address.address1;
    case F::OtherAddressLine2: return address.address2;
    case F::OtherAddressCountry: return address.country;
    case F::Field: return FieldText(c, *column.row);
    case F::JointFamilyName: return joint.familyName;
    case F::JointGivenName: return joint.givenName;
    case F::JointFamilyReading: return joint.familyReading;
    case F::JointGivenReading: return joint.givenReading;
    // A missing joint name must give an empty cell, not the default honorific: the import skips
    // empty cells, but a filled one would create a joint name that never existed.
    case F::JointHonorific: return present ? std::string(HonorificCell(joint.honorific)) : std::string();
    case F::Groups: {
        std::string groups;
        // Groups are joined with a line break, one of the separators the import splits at.
        for (const std::string& group : c.groups)
            groups += (groups.empty() ? "" : "\n") + group;
        return groups;
    }
    case F::History: return HistoryText(c.history);
    default: return {};
    }
}

// The values of the columns no field takes, by contact and column: nothing is dropped silently.
void ReportUnassigned(const CsvTable& table, const std::vector<ColumnRole>& roles, bool firstRowIsHeader,
                      const CsvRow& row, const Contact& contact, ImportProblems& problems)
{
    // Identifies the contact in the message by its name, else the company, else the e-mail
    // address.
    const std::string name = !contact.FullName().empty() ? contact.FullName()
                             : !contact.company.empty()  ? contact.company
                                                         : contact.email;
    const std::vector<std::string>& header = table.rows.front().fields;
    for (size_t i = 0; i < row.fields.size(); ++i) {
        // Cells beyond the last role count as unassigned too, so the surplus of an overlong row is
        // reported.
        if (row.fields[i].empty() || (i < roles.size() && roles[i].field != F::Ignore))
            continue;
        // Without a usable header the column is named by its position from 1: index 2 becomes
        // "#3".
        const std::string column =
            firstRowIsHeader && i < header.size() && !header[i].empty() ? header[i] : "#" + std::to_string(i + 1);
        problems.push_back({row.line, ImportIssue::NotKept, name + ": " + column});
    }
}

}  // namespace

// Builds one contact per row. Cells are first collected in column order, then addresses and lists
// are completed, and only then is the row judged empty or kept. The roles are matched to cells by
// position.
std::vector<Contact> ContactsFromCsv(const CsvTable& table, const std::vector<ColumnRole>& roles,
                                     bool firstRowIsHeader, ImportProblems& problems)
{
    std::vector<Contact> contacts;
    const size_t first = firstRowIsHeader ? 1 : 0;
    for (size_t r = first; r < table.rows.size(); ++r) {
        const CsvRow& row = table.rows[r];
        // A row of the wrong length is reported but still read, as far as both cells and roles
        // reach.
        if (row.fields.size() != roles.size())
            problems.push_back({row.line, ImportIssue::FieldCountDiffers, std::to_string(row.fields.size())});
        Contact contact;
        AddressParts parts;
        RowLists lists;
        const size_t count = std::min(row.fields.size(), roles.size());
        for (size_t i = 0; i < count; ++i) {
            // Empty cells are skipped, so a blank column cannot wipe a value that another column
            // for the same field has given.
            if (row.fields[i].empty())
                continue;
            if (IsListRole(roles[i].field))
                ApplyListValue(lists, roles[i], i, WithLfBreaks(row.fields[i]));
            else
                ApplyValue(contact, parts, roles[i], WithLfBreaks(row.fields[i]), row.line, problems);
        }
        // Must wait until the whole row is read, as the country and the parts can stand in any
        // column. An address line given directly wins, then the joined parts, then the formatted
        // text.
        SetIfEmpty(contact.address1, JoinedAddress(contact.country, parts.region, parts.city, parts.street));
        SetIfEmpty(contact.address1, parts.formatted);
        AddRowLists(contact, lists);
        // Checked after the lists are added, so that their entries are in the contact by then. A
        // row that holds nothing is reported as empty and left out, without a message for each
        // unassigned cell.
        if (!HoldsAnyField(contact)) {
            problems.push_back({row.line, ImportIssue::EmptyContact, {}});
            continue;
        }
        ReportUnassigned(table, roles, firstRowIsHeader, row, contact, problems);
        contacts.push_back(std::move(contact));
    }
    return contacts;
}

std::string CsvFromContacts(const std::vector<Contact>& contacts)
{
    // Every line of a CSV needs the same columns, so the contact with the longest list sets the
    // width. If one contact has three joint names and the others none, each row still gets fifteen
    // joint cells, five per name.
    size_t jointColumns = 0;
    ListColumns lists;
    for (const Contact& c : contacts) {
        jointColumns = std::max(jointColumns, c.jointNames.size());
        lists.phones = std::max(lists.phones, c.morePhones.size());
        lists.emails = std::max(lists.emails, c.moreEmails.size());
        lists.addresses = std::max(lists.addresses, c.moreAddresses.size());
    }
    const std::vector<ColumnRole> columns = ExportColumns(jointColumns, lists);

    std::vector<std::string> cells;
    // Header and rows are built from the same columns list, which keeps them aligned. With no
    // contacts the result is the header line alone.
    for (const ColumnRole& column : columns)
        cells.push_back(HeaderOf(column));
    std::string text = CsvLine(cells);
    for (const Contact& c : contacts) {
        cells.clear();
        for (const ColumnRole& column : columns)
            cells.push_back(CellOf(c, column));
        text += CsvLine(cells);
    }
    return text;
}
