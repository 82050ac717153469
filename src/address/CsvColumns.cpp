// This file is rows of tables laid out by hand, column by column: the formatter leaves it alone.
// clang-format off
#include "address/CsvColumns.h"

#include <charconv>
#include <utility>

#include "address/ContactFields.h"
#include "address/ContactLists.h"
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
    // Outlook in Japanese ("番地 (自宅)"), and Windows Live Mail and Windows Contacts ("自宅の番地").
    {"番地 (自宅)", F::AddressStreet}, {"自宅の番地", F::AddressStreet}, {"市町村 (自宅)", F::AddressCity},
    {"自宅の市区町村", F::AddressCity}, {"都道府県 (自宅)", F::AddressRegion}, {"自宅の都道府県", F::AddressRegion},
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

// The columns that stand for one entry of a list with its label: Outlook's and Thunderbird's
// numbers by kind, and the second address they give, the office's.
struct LabeledColumn {
    std::string_view header;
    ContactField field;
    std::string_view label;
};
constexpr int kOfficeAddress = 1000;  // the office address's place among a row's other addresses
constexpr LabeledColumn kLabeledColumns[] = {
    {"Home Phone", F::Phone, kHomeLabel}, {"Home Phone 2", F::Phone, kHomeLabel},
    {"Mobile Phone", F::Phone, kMobileLabel}, {"Business Phone", F::Phone, kWorkLabel},
    {"Business Phone 2", F::Phone, kWorkLabel}, {"Other Phone", F::Phone, kOtherLabel},
    {"Business Fax", F::Phone, "FAX"}, {"Home Fax", F::Phone, "FAX"},
    {"自宅電話", F::Phone, kHomeLabel}, {"自宅電話 2", F::Phone, kHomeLabel}, {"携帯電話", F::Phone, kMobileLabel},
    {"会社電話", F::Phone, kWorkLabel}, {"会社電話 2", F::Phone, kWorkLabel}, {"その他の電話", F::Phone, kOtherLabel},
    {"会社 FAX", F::Phone, "FAX"}, {"自宅 FAX", F::Phone, "FAX"},
    {"Mobile Number", F::Phone, kMobileLabel}, {"Work Phone", F::Phone, kWorkLabel}, {"Fax Number", F::Phone, "FAX"},
    {"Business Street", F::OtherAddressStreet, kWorkLabel}, {"Business City", F::OtherAddressCity, kWorkLabel},
    {"Business State", F::OtherAddressRegion, kWorkLabel},
    {"Business Postal Code", F::OtherAddressPostalCode, kWorkLabel},
    {"Business Country/Region", F::OtherAddressCountry, kWorkLabel},
    {"会社の番地", F::OtherAddressStreet, kWorkLabel}, {"番地 (会社)", F::OtherAddressStreet, kWorkLabel},
    {"会社の市区町村", F::OtherAddressCity, kWorkLabel}, {"市町村 (会社)", F::OtherAddressCity, kWorkLabel},
    {"会社の都道府県", F::OtherAddressRegion, kWorkLabel}, {"都道府県 (会社)", F::OtherAddressRegion, kWorkLabel},
    {"会社の郵便番号", F::OtherAddressPostalCode, kWorkLabel}, {"郵便番号 (会社)", F::OtherAddressPostalCode, kWorkLabel},
    {"会社の国/地域", F::OtherAddressCountry, kWorkLabel}, {"国 (会社)/地域", F::OtherAddressCountry, kWorkLabel},
    {"住所 2 (会社)", F::OtherAddressLine2, kWorkLabel}, {"Business Street 2", F::OtherAddressLine2, kWorkLabel},
    {"Work Address", F::OtherAddressStreet, kWorkLabel}, {"Work Address 2", F::OtherAddressLine2, kWorkLabel},
    {"Work City", F::OtherAddressCity, kWorkLabel}, {"Work State", F::OtherAddressRegion, kWorkLabel},
    {"Work ZipCode", F::OtherAddressPostalCode, kWorkLabel}, {"Work Country", F::OtherAddressCountry, kWorkLabel},
};

// Numbered columns: a prefix, the number, then what of the entry ("Phone 2 - Label").
struct NumberedColumn {
    std::string_view prefix;
    std::string_view suffix;
    ContactField field;
    bool own = false;  // what our export writes
};
constexpr NumberedColumn kNumberedColumns[] = {
    // Google: Phone 1, E-mail 1 and so on; its first address is the card address.
    {"Phone", "Value", F::Phone}, {"Phone", "Label", F::PhoneLabel}, {"Phone", "Type", F::PhoneLabel},
    {"E-mail", "Value", F::Email}, {"E-mail", "Label", F::EmailLabel}, {"E-mail", "Type", F::EmailLabel},
    {"Address", "Label", F::OtherAddressLabel}, {"Address", "Type", F::OtherAddressLabel},
    {"Address", "Postal Code", F::OtherAddressPostalCode}, {"Address", "Street", F::OtherAddressStreet},
    {"Address", "City", F::OtherAddressCity}, {"Address", "Region", F::OtherAddressRegion},
    {"Address", "Country", F::OtherAddressCountry}, {"Address", "Extended Address", F::OtherAddressLine2},
    {"Address", "Formatted", F::OtherAddressFormatted},
    // Ours: 電話2, 電話2の種類, メール2 ..., 別住所1の郵便番号 ...
    {"電話", "", F::Phone, true}, {"電話", "の種類", F::PhoneLabel, true}, {"メール", "", F::Email, true},
    {"メール", "の種類", F::EmailLabel, true}, {"別住所", "の種類", F::OtherAddressLabel, true},
    {"別住所", "の郵便番号", F::OtherAddressPostalCode, true}, {"別住所", "の住所1", F::OtherAddressLine1, true},
    {"別住所", "の住所2", F::OtherAddressLine2, true}, {"別住所", "の国", F::OtherAddressCountry, true},
};

ColumnRole RoleOfListHeader(const std::string& key)
{
    for (const LabeledColumn& column : kLabeledColumns)
        if (HeaderKey(column.header) == key)
            return {column.field, column.field == F::Phone ? 0 : kOfficeAddress, nullptr, column.label};
    for (const NumberedColumn& column : kNumberedColumns) {
        const std::string prefix = HeaderKey(column.prefix);
        const std::string suffix = HeaderKey(column.suffix);
        if (!key.starts_with(prefix) || !key.ends_with(suffix) || key.size() <= prefix.size() + suffix.size())
            continue;
        const std::string_view digits(key.data() + prefix.size(), key.size() - prefix.size() - suffix.size());
        int number = 0;
        const auto [after, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (error != std::errc() || after != digits.data() + digits.size() || number < 1 || number > 99)
            continue;
        // Google's first address is the card address itself.
        const bool cardAddress = !column.own && column.prefix == "Address" && number == 1;
        if (!cardAddress)
            return {column.field, number};
    }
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
    return RoleOfListHeader(key);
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
    for (const NumberedColumn& column : kNumberedColumns)
        if (column.own && column.field == role.field)
            return std::string(column.prefix) + std::to_string(role.joint) + std::string(column.suffix);
    for (const auto& [suffix, field] : kJointSuffixes)
        if (field == role.field && role.field != F::JointNames)
            return "連名" + std::to_string(role.joint + 1) + std::string(suffix);
    for (const auto& [name, field] : kHeaders)
        if (field == role.field)
            return std::string(name);
    return {};
}
