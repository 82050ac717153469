#include "address/CsvColumns.h"

#include <charconv>
#include <utility>

#include "address/KanaFolding.h"

namespace {

using F = ContactField;

// Header names and their variants. Compared folded (see HeaderKey): case, width, katakana
// or hiragana, spaces, brackets, hyphens and underscores do not matter. The first name of
// each field is the one our export writes.
constexpr std::pair<std::string_view, ContactField> kHeaders[] = {
    {"姓", F::FamilyName}, {"名", F::GivenName}, {"セイ", F::FamilyReading}, {"メイ", F::GivenReading},
    {"敬称", F::Honorific}, {"連名", F::JointNames}, {"郵便番号", F::PostalCode}, {"住所1", F::Address1},
    {"住所2", F::Address2}, {"会社", F::Company}, {"部署", F::Department}, {"役職", F::Title},
    {"電話", F::Telephone}, {"メール", F::Email}, {"メモ", F::Memo}, {"グループ", F::Groups},
    {"履歴", F::History},
    // Japanese variants.
    {"氏名", F::FullName}, {"名前", F::FullName}, {"お名前", F::FullName}, {"宛名", F::FullName},
    {"フリガナ", F::FullReading}, {"よみ", F::FullReading}, {"よみがな", F::FullReading}, {"カナ", F::FullReading},
    {"氏名フリガナ", F::FullReading}, {"氏名よみ", F::FullReading},
    {"苗字", F::FamilyName}, {"名字", F::FamilyName}, {"姓フリガナ", F::FamilyReading},
    {"姓よみ", F::FamilyReading}, {"名フリガナ", F::GivenReading}, {"名よみ", F::GivenReading},
    {"〒", F::PostalCode}, {"郵便", F::PostalCode}, {"住所", F::Address1}, {"住所１", F::Address1},
    {"番地", F::Address1}, {"建物", F::Address2}, {"建物名", F::Address2}, {"会社名", F::Company},
    {"勤務先", F::Company}, {"所属", F::Company}, {"部署名", F::Department}, {"肩書", F::Title},
    {"肩書き", F::Title}, {"電話番号", F::Telephone}, {"tel", F::Telephone}, {"携帯電話", F::Telephone},
    {"メールアドレス", F::Email}, {"email", F::Email}, {"備考", F::Memo}, {"分類", F::Groups},
    // Google Contacts, current export.
    {"First Name", F::GivenName}, {"Last Name", F::FamilyName}, {"Phonetic First Name", F::GivenReading},
    {"Phonetic Last Name", F::FamilyReading}, {"Organization Name", F::Company},
    {"Organization Title", F::Title}, {"Organization Department", F::Department}, {"Notes", F::Memo},
    {"Labels", F::Groups},
    // Google Contacts, older export (and Outlook's names for the same things).
    {"Name", F::FullName}, {"Given Name", F::GivenName}, {"Family Name", F::FamilyName},
    {"Yomi Name", F::FullReading}, {"Given Name Yomi", F::GivenReading}, {"Family Name Yomi", F::FamilyReading},
    {"Group Membership", F::Groups}, {"Organization 1 - Name", F::Company},
    {"Organization 1 - Title", F::Title}, {"Organization 1 - Department", F::Department},
    {"Address 1 - Street", F::AddressStreet}, {"Address 1 - City", F::AddressCity},
    {"Address 1 - Region", F::AddressRegion}, {"Address 1 - Postal Code", F::PostalCode},
    {"Address 1 - Extended Address", F::Address2}, {"Address 1 - Formatted", F::AddressFormatted},
    {"Company", F::Company}, {"Job Title", F::Title}, {"Department", F::Department},
    {"E-mail Address", F::Email}, {"Home Phone", F::Telephone}, {"Mobile Phone", F::Telephone},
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
        return {F::Telephone};
    if (value && key.starts_with("email"))
        return {F::Email};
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

}  // namespace

ColumnRole RoleOfHeader(std::string_view header)
{
    const std::string key = HeaderKey(header);
    if (key.empty())
        return {};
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
    for (const auto& [suffix, field] : kJointSuffixes)
        if (field == role.field && role.field != F::JointNames)
            return "連名" + std::to_string(role.joint + 1) + std::string(suffix);
    for (const auto& [name, field] : kHeaders)
        if (field == role.field)
            return std::string(name);
    return {};
}
