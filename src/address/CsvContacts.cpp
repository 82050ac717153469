#include "address/CsvContacts.h"

#include <algorithm>

#include "address/ContactFields.h"
#include "address/ContactText.h"
#include "address/HistoryText.h"

namespace {

using F = ContactField;

// Splits at any of the separators (each a whole string), dropping empty pieces.
std::vector<std::string> SplitAtAny(const std::string& text, std::initializer_list<std::string_view> separators)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = std::string::npos;
        size_t width = 0;
        for (std::string_view separator : separators) {
            const size_t at = text.find(separator, start);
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

std::string FirstOfGoogleList(const std::string& value)
{
    std::vector<std::string> items = SplitAtAny(value, {" ::: "});
    return items.empty() ? std::string() : std::move(items.front());
}

JointName& JointAt(Contact& contact, int index)
{
    if (contact.jointNames.size() <= static_cast<size_t>(index))
        contact.jointNames.resize(static_cast<size_t>(index) + 1);
    return contact.jointNames[static_cast<size_t>(index)];
}

void SetIfEmpty(std::string& field, const std::string& value)
{
    if (field.empty())
        field = value;
}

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
    if (field.value == FieldValue::FirstOfMany) {
        // Google writes several numbers or addresses in one cell, separated by " ::: ".
        if (FieldText(c, field).empty())
            SetFieldText(c, field, FirstOfGoogleList(value));
        return;
    }
    if (!SetFieldText(c, field, value))
        problems.push_back({line, ImportIssue::BadValue, value});
}

// Parts of an address given the western way, kept until the row is read, then joined in
// Japanese order (prefecture, city, street).
struct AddressParts {
    std::string region, city, street, formatted;
};

void ApplyValue(Contact& c, AddressParts& parts, ColumnRole role, const std::string& value, size_t line,
                ImportProblems& problems)
{
    switch (role.field) {
    case F::Ignore: break;
    case F::FullName: {
        auto [family, given] = SplitFullName(value);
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
        for (std::string& group : SplitAtAny(value, {"\n", " ::: "}))
            if (!group.starts_with("* ") && !c.InGroup(group))  // Google's own groups: "* myContacts"
                c.groups.push_back(std::move(group));
        break;
    case F::History: {
        size_t badLines = 0;
        c.history = HistoryFromText(value, badLines);
        if (badLines > 0)
            problems.push_back({line, ImportIssue::BadValue, value});
        break;
    }
    }
}

// The columns of our export: the fields up to the honorific, the joint names, the other fields,
// then groups and history.
std::vector<ColumnRole> ExportColumns(size_t jointColumns)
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
    if (!jointsWritten)
        addJoints();
    columns.push_back({F::Groups});
    columns.push_back({F::History});
    return columns;
}

std::string CellOf(const Contact& c, const ColumnRole& column)
{
    const bool present = static_cast<size_t>(column.joint) < c.jointNames.size();
    const JointName joint = present ? c.jointNames[static_cast<size_t>(column.joint)] : JointName{};
    switch (column.field) {
    case F::Field: return FieldText(c, *column.row);
    case F::JointFamilyName: return joint.familyName;
    case F::JointGivenName: return joint.givenName;
    case F::JointFamilyReading: return joint.familyReading;
    case F::JointGivenReading: return joint.givenReading;
    case F::JointHonorific: return present ? std::string(HonorificCell(joint.honorific)) : std::string();
    case F::Groups: {
        std::string groups;
        for (const std::string& group : c.groups)
            groups += (groups.empty() ? "" : "\n") + group;
        return groups;
    }
    case F::History: return HistoryText(c.history);
    default: return {};
    }
}

}  // namespace

std::vector<Contact> ContactsFromCsv(const CsvTable& table, const std::vector<ColumnRole>& roles,
                                     bool firstRowIsHeader, ImportProblems& problems)
{
    std::vector<Contact> contacts;
    const size_t first = firstRowIsHeader ? 1 : 0;
    for (size_t r = first; r < table.rows.size(); ++r) {
        const CsvRow& row = table.rows[r];
        if (row.fields.size() != roles.size())
            problems.push_back({row.line, ImportIssue::FieldCountDiffers, std::to_string(row.fields.size())});
        Contact contact;
        AddressParts parts;
        const size_t count = std::min(row.fields.size(), roles.size());
        for (size_t i = 0; i < count; ++i)
            if (!row.fields[i].empty())
                ApplyValue(contact, parts, roles[i], WithLfBreaks(row.fields[i]), row.line, problems);
        SetIfEmpty(contact.address1, JoinedAddress(contact.country, parts.region, parts.city, parts.street));
        SetIfEmpty(contact.address1, parts.formatted);
        if (!HoldsAnyField(contact)) {
            problems.push_back({row.line, ImportIssue::EmptyContact, {}});
            continue;
        }
        contacts.push_back(std::move(contact));
    }
    return contacts;
}

std::string CsvFromContacts(const std::vector<Contact>& contacts)
{
    size_t jointColumns = 0;
    for (const Contact& c : contacts)
        jointColumns = std::max(jointColumns, c.jointNames.size());
    const std::vector<ColumnRole> columns = ExportColumns(jointColumns);

    std::vector<std::string> cells;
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
