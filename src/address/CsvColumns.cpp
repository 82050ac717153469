#include "address/CsvColumns.h"

#include <charconv>
#include <utility>

#include "address/ContactFields.h"
#include "address/KanaFolding.h"

namespace {

using F = ContactField;

// Header names of the shapes that are not one field of the table, compared folded (see
// HeaderKey): case, width, katakana or hiragana, spaces, brackets, hyphens and underscores do
// not matter. The first name of each shape is the one our export writes. The fields' own names
// are in the field table.
constexpr std::pair<std::string_view, ContactField> kHeaders[] = {
    {"連名", F::JointNames}, {"グループ", F::Groups}, {"履歴", F::History},
    // Japanese variants.
    {"氏名", F::FullName}, {"名前", F::FullName}, {"お名前", F::FullName}, {"宛名", F::FullName},
    {"フリガナ", F::FullReading}, {"よみ", F::FullReading}, {"よみがな", F::FullReading}, {"カナ", F::FullReading},
    {"氏名フリガナ", F::FullReading}, {"氏名よみ", F::FullReading}, {"分類", F::Groups},
    // Google Contacts, current and older export.
    {"Labels", F::Groups}, {"Name", F::FullName}, {"Yomi Name", F::FullReading}, {"Group Membership", F::Groups},
    {"Address 1 - Street", F::AddressStreet}, {"Address 1 - City", F::AddressCity},
    {"Address 1 - Region", F::AddressRegion}, {"Address 1 - Formatted", F::AddressFormatted},
    // Outlook in English, and Thunderbird.
    {"Home Street", F::AddressStreet}, {"Home City", F::AddressCity}, {"Home State", F::AddressRegion},
    {"Home Address", F::AddressStreet}, {"Display Name", F::FullName},
    // Outlook in Japanese: the current names and those of older versions.
    {"自宅の番地", F::AddressStreet}, {"番地 (自宅)", F::AddressStreet}, {"自宅の市区町村", F::AddressCity},
    {"市町村 (自宅)", F::AddressCity}, {"自宅の都道府県", F::AddressRegion}, {"都道府県 (自宅)", F::AddressRegion},
};

// The fields of one numbered joint name ("連名1", "連名1姓", ...), by what follows the number.
constexpr std::pair<std::string_view, ContactField> kJointSuffixes[] = {
    {"", F::JointGivenName},        {"名", F::JointGivenName},         {"姓", F::JointFamilyName},
    {"セイ", F::JointFamilyReading}, {"メイ", F::JointGivenReading},    {"フリガナ", F::JointGivenReading},
    {"敬称", F::JointHonorific},
};

std::string HeaderKey(std::string_view header)
{
    std::string key;
    for (char c : FoldForSearch(header))
        if (c != ' ' && c != '-' && c != '_' && c != '(' && c != ')' && c != '"')
            key.push_back(c);
    // Full-width brackets and the middle dot, which folding keeps.
    for (std::string_view mark : {"（", "）", "・", "［", "］"}) {
        for (size_t at; (at = key.find(mark)) != std::string::npos;)
            key.erase(at, mark.size());
    }
    return key;
}

// Google's "Phone 1 - Value", "E-mail 2 - Value": numbered, any number of them.
ColumnRole RoleOfGoogleValue(const std::string& key)
{
    const bool value = key.size() > 5 && key.ends_with("value");
    if (value && key.starts_with("phone"))
        return FieldRole("telephone");
    if (value && key.starts_with("email"))
        return FieldRole("email");
    return {};
}

ColumnRole RoleOfNumberedJoint(const std::string& key)
{
    const std::string prefix = HeaderKey("連名");
    if (!key.starts_with(prefix))
        return {};
    const char* digits = key.data() + prefix.size();
    const char* end = key.data() + key.size();
    int number = 0;
    const auto [after, error] = std::from_chars(digits, end, number);
    if (error != std::errc() || after == digits || number < 1 || number > 99)
        return {};
    const std::string_view suffix(after, static_cast<size_t>(end - after));
    for (const auto& [text, field] : kJointSuffixes)
        if (HeaderKey(text) == suffix)
            return {field, number - 1};
    return {};
}

ColumnRole RoleOfFieldHeader(const std::string& key)
{
    for (const ContactFieldRow& field : ContactFields()) {
        ColumnRole found;
        auto match = [&](std::string_view name) {
            if (found.field == F::Ignore && HeaderKey(name) == key)
                found = {F::Field, 0, &field};
        };
        for (std::string_view names : {field.csv.own, field.csv.google, field.csv.outlook, field.csv.outlookJa,
                                       field.csv.thunderbird})
            ForEachName(names, match);
        if (found.field != F::Ignore)
            return found;
    }
    return {};
}

}  // namespace

ColumnRole FieldRole(std::string_view key)
{
    const ContactFieldRow* row = FindContactField(key);
    return row ? ColumnRole{F::Field, 0, row} : ColumnRole{};
}

ColumnRole RoleOfHeader(std::string_view header)
{
    const std::string key = HeaderKey(header);
    if (key.empty())
        return {};
    if (ColumnRole field = RoleOfFieldHeader(key); field.field != F::Ignore)
        return field;
    for (const auto& [name, field] : kHeaders)
        if (HeaderKey(name) == key)
            return {field};
    if (ColumnRole joint = RoleOfNumberedJoint(key); joint.field != F::Ignore)
        return joint;
    return RoleOfGoogleValue(key);
}

std::vector<ColumnRole> GuessColumns(const std::vector<std::string>& header)
{
    std::vector<ColumnRole> roles;
    roles.reserve(header.size());
    for (const std::string& name : header)
        roles.push_back(RoleOfHeader(name));
    return roles;
}

bool LooksLikeHeader(const std::vector<ColumnRole>& roles)
{
    for (const ColumnRole& role : roles)
        if (role.field != F::Ignore)
            return true;
    return false;
}

std::string HeaderOf(ColumnRole role)
{
    if (role.field == F::Field) {
        std::string name;
        ForEachName(role.row->csv.own, [&name](std::string_view each) {
            if (name.empty())
                name = each;
        });
        return name;
    }
    for (const auto& [suffix, field] : kJointSuffixes)
        if (field == role.field && role.field != F::JointNames)
            return "連名" + std::to_string(role.joint + 1) + std::string(suffix);
    for (const auto& [name, field] : kHeaders)
        if (field == role.field)
            return std::string(name);
    return {};
}
