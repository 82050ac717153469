// This file is rows of tables laid out by hand, column by column: the formatter leaves it alone.
// clang-format off
#include "address/ContactFields.h"

#include "address/ContactText.h"

namespace {

using V = FieldValue;
using W = FieldWidget;

// In the order the form shows them, the CSV export writes them and search reads them.
const ContactFieldRow kFields[] = {
    {.key = "familyName", .column = "family_name", .member = &Contact::familyName, .label = "姓",
     .csv = {.own = "姓|苗字|名字", .google = "Last Name|Family Name", .outlook = "Last Name", .outlookJa = "姓",
             .thunderbird = "Last Name"},
     .vcard = {"N", 0}, .contactXml = "PersonName/PersonNameItem/LastName"},
    {.key = "givenName", .column = "given_name", .member = &Contact::givenName, .label = "名",
     .csv = {.own = "名", .google = "First Name|Given Name", .outlook = "First Name", .outlookJa = "名",
             .thunderbird = "First Name"},
     .vcard = {"N", 1}, .contactXml = "PersonName/PersonNameItem/FirstName"},
    {.key = "familyReading", .column = "family_reading", .member = &Contact::familyReading, .label = "セイ",
     .csv = {.own = "セイ|姓フリガナ|姓よみ", .google = "Phonetic Last Name|Family Name Yomi",
             .outlook = "Yomi Last Name", .outlookJa = "姓フリガナ"},
     .vcard = {"X-PHONETIC-LAST-NAME"}, .contactXml = "PersonName/PersonNameItem/LastName@pronunciation"},
    {.key = "givenReading", .column = "given_reading", .member = &Contact::givenReading, .label = "メイ",
     .csv = {.own = "メイ|名フリガナ|名よみ", .google = "Phonetic First Name|Given Name Yomi",
             .outlook = "Yomi First Name", .outlookJa = "名前フリガナ"},
     .vcard = {"X-PHONETIC-FIRST-NAME"}, .contactXml = "PersonName/PersonNameItem/FirstName@pronunciation"},
    {.key = "nickname", .column = "nickname", .schemaVersion = 7, .label = "ニックネーム",
     .csv = {.own = "ニックネーム|愛称", .google = "Nickname", .thunderbird = "Nickname"}, .vcard = {"NICKNAME"}},
    {.key = "honorific", .column = "honorific", .value = V::Honorific, .label = "敬称", .widget = W::Honorific,
     .viewTitle = "敬称", .searched = false, .csv = {.own = "敬称"}, .vcard = {"X-HAGIRO-HONORIFIC"}},
    {.key = "postalCode", .column = "postal_code", .value = V::PostalCode, .member = &Contact::postalCode,
     .label = "郵便番号", .viewTitle = "郵便番号",
     .csv = {.own = "郵便番号|〒|郵便", .google = "Address 1 - Postal Code", .outlook = "Home Postal Code",
             .outlookJa = "郵便番号 (自宅)|自宅の郵便番号", .thunderbird = "Home ZipCode"},
     .vcard = {"ADR", 5}, .contactXml = "Address/AddressItem/AddressCode"},
    // A vCard's region, locality and street are joined into line 1; line 1 is written as the street.
    {.key = "address1", .column = "address1", .member = &Contact::address1, .label = "住所1",
     .viewTitle = "住所", .csv = {.own = "住所1|住所|住所１|番地"}, .vcard = {"ADR", 2},
     .contactXml = "Address/AddressItem/FullAddress", .labelKey = "addressLabel"},
    {.key = "address2", .column = "address2", .member = &Contact::address2, .label = "住所2",
     .csv = {.own = "住所2|建物|建物名", .google = "Address 1 - Extended Address", .outlook = "Home Street 2",
             .outlookJa = "住所 2 (自宅)", .thunderbird = "Home Address 2"},
     .vcard = {"ADR", 1}, .contactXml = "Address/AddressItem/AddressLine@addressLineType=Building"},
    {.key = "country", .column = "country", .schemaVersion = 3, .value = V::Country, .member = &Contact::country, .label = "国",
     .csv = {.own = "国|国名|国・地域", .google = "Address 1 - Country", .outlook = "Home Country/Region",
             .outlookJa = "国 (自宅)/地域|国または地域", .thunderbird = "Home Country"},
     .vcard = {"ADR", 6}, .contactXml = "Address/AddressItem/AddressLine@addressLineType=Country"},
    {.key = "addressLabel", .column = "address_label", .schemaVersion = 6, .label = "住所の種類", .searched = false,
     .csv = {.own = "住所の種類", .google = "Address 1 - Label|Address 1 - Type"},
     .contactXml = "Address/AddressItem@locationType"},
    {.key = "company", .column = "company", .member = &Contact::company, .label = "会社", .viewTitle = "会社",
     .csv = {.own = "会社|会社名|勤務先|所属", .google = "Organization Name|Organization 1 - Name|Company",
             .outlook = "Company", .outlookJa = "会社名", .thunderbird = "Organization"},
     .vcard = {"ORG", 0}, .contactXml = "Occupation/OccupationItem/OrganizationName"},
    {.key = "department", .column = "department", .member = &Contact::department, .label = "部署",
     .csv = {.own = "部署|部署名", .google = "Organization Department|Organization 1 - Department|Department",
             .outlook = "Department", .outlookJa = "部署", .thunderbird = "Department"},
     .vcard = {"ORG", 1}, .contactXml = "Occupation/OccupationItem/Department"},
    {.key = "title", .column = "title", .member = &Contact::title, .label = "役職",
     .csv = {.own = "役職|肩書|肩書き", .google = "Organization Title|Organization 1 - Title|Job Title",
             .outlook = "Job Title", .outlookJa = "役職", .thunderbird = "Job Title"},
     .vcard = {"TITLE"}, .contactXml = "Occupation/OccupationItem/JobTitle"},
    {.key = "telephone", .column = "telephone", .value = V::FirstOfMany, .member = &Contact::telephone, .label = "電話",
     .csv = {.own = "電話|電話番号|tel"}, .vcard = {"TEL"}, .contactXml = "Phone/PhoneItem",
     .labelKey = "telephoneLabel", .more = &Contact::morePhones},
    {.key = "telephoneLabel", .column = "telephone_label", .schemaVersion = 6, .label = "電話の種類",
     .searched = false, .csv = {.own = "電話の種類"}, .contactXml = "Phone/PhoneItem@locationType"},
    {.key = "email", .column = "email", .value = V::FirstOfMany, .member = &Contact::email, .label = "メール",
     .csv = {.own = "メール|メールアドレス|email", .google = "E-mail Address",
             .outlook = "E-mail Address|E-mail 2 Address|E-mail 3 Address",
             .outlookJa = "電子メール アドレス|電子メール 2 アドレス|電子メール 3 アドレス",
             .thunderbird = "Primary Email|Secondary Email"},
     .vcard = {"EMAIL"}, .contactXml = "Email/EmailItem", .labelKey = "emailLabel", .more = &Contact::moreEmails},
    {.key = "emailLabel", .column = "email_label", .schemaVersion = 6, .label = "メールの種類", .searched = false,
     .csv = {.own = "メールの種類"}, .contactXml = "Email/EmailItem@locationType"},
    {.key = "url", .column = "url", .schemaVersion = 7, .label = "URL",
     .csv = {.own = "URL|ホームページ|ウェブサイト", .google = "Website 1 - Value", .outlook = "Web Page|Personal Web Page",
             .outlookJa = "Web ページ|個人 Web ページ", .thunderbird = "Web Page 1"},
     .vcard = {"URL"}, .contactXml = "Web/WebItem"},
    {.key = "birthday", .column = "birthday", .schemaVersion = 4, .value = V::Date, .label = "誕生日",
     .widget = W::Date,
     .csv = {.own = "誕生日", .google = "Birthday", .outlook = "Birthday", .outlookJa = "誕生日"},
     .vcard = {"BDAY"}, .contactXml = "Birthday"},
    {.key = "memo", .column = "memo", .value = V::Lines, .member = &Contact::memo, .label = "メモ",
     .widget = W::Lines, .csv = {.own = "メモ|備考", .google = "Notes", .outlook = "Notes", .outlookJa = "メモ",
                                 .thunderbird = "Notes"},
     .vcard = {"NOTE"}, .contactXml = "Note"},
};

}  // namespace

// The span views the constant table itself, so nothing is copied and the rows stay valid for the
// whole run. Their order is the order callers see.
std::span<const ContactFieldRow> ContactFields()
{
    return kFields;
}

// Searches the rows one by one for an exact key and returns a pointer into the table, which the
// caller must not free. An unknown key gives null, so the result has to be tested before use.
const ContactFieldRow* FindContactField(std::string_view key)
{
    for (const ContactFieldRow& field : kFields)
        if (field.key == key)
            return &field;
    return nullptr;
}

// Reads a field from one of three places, tried in the same order in which KeepFieldText writes:
// the honorific enum, the contact's own string member, or the fields map under the row's key. Both
// functions must agree on that order, or a value would be written to one place and read from
// another.
std::string FieldText(const Contact& contact, const ContactFieldRow& field)
{
    // The honorific row has no member pointer, so it must be caught before the map lookup. None
    // comes back as its word and not as an empty text.
    if (field.value == FieldValue::Honorific)
        return std::string(HonorificCell(contact.honorific));
    if (field.member)
        return contact.*field.member;
    // A key that is not in the map reads as empty text, the same as a field that was cleared.
    const auto found = contact.fields.find(field.key);
    return found == contact.fields.end() ? std::string() : found->second;
}

// Adds one value to a field that may occur several times. Of three telephone numbers added to an
// empty contact, the first goes to telephone with its label under telephoneLabel, and the other
// two go to morePhones, each with its own label, in the order they were added.
void AddFieldValue(Contact& contact, const ContactFieldRow& field, std::string label, std::string value)
{
    // An empty value is dropped together with its label, so it neither clears what the field holds
    // nor leaves a label with nothing to describe.
    if (value.empty())
        return;
    // Both conditions matter. The first value has to fill the field itself, and a row without a
    // list, such as address1, falls through, so that a later value replaces the earlier one.
    if (!FieldText(contact, field).empty() && field.more) {
        (contact.*field.more).push_back({std::move(label), std::move(value)});
        return;
    }
    // The value is stored as it comes, without the conversions and checks SetFieldText applies to
    // dates, postal codes and countries.
    KeepFieldText(contact, field, std::move(value));
    // The label is written even when it is empty, which erases the old one, so a new value does
    // not keep the label of the value it replaced.
    if (const ContactFieldRow* labelField = FindContactField(field.labelKey))
        KeepFieldText(contact, *labelField, std::move(label));
}

// The unchecked writer beneath AddFieldValue and SetFieldText: it puts the text where FieldText
// will look for it and reports no failure. Text that needs checking or converting goes through
// SetFieldText first.
void KeepFieldText(Contact& contact, const ContactFieldRow& field, std::string text)
{
    if (field.value == FieldValue::Honorific) {
        // An unknown word becomes Sama here, where SetFieldText would refuse it. An empty text is
        // a known word and gives None.
        contact.honorific = HonorificFromText(text).value_or(Honorific::Sama);
    } else if (field.member) {
        contact.*field.member = std::move(text);
    } else if (text.empty()) {
        // An empty text removes the entry instead of storing an empty one. Contact's equality
        // compares the maps, so a cleared field must look the same as one never filled. The lookup
        // goes first because erase is given the position found, not the key.
        if (const auto found = contact.fields.find(field.key); found != contact.fields.end())
            contact.fields.erase(found);
    } else {
        contact.fields.insert_or_assign(std::string(field.key), std::move(text));
    }
}

// Sets a field from text after converting it as the row's value kind asks. False means the text
// could not be read as an honorific or a date, and the contact is then unchanged, since parsing
// comes before any store.
bool SetFieldText(Contact& contact, const ContactFieldRow& field, std::string_view text)
{
    switch (field.value) {
    // These kinds need no conversion and go on to the plain store after the switch.
    case FieldValue::Text:
    case FieldValue::Lines:
    case FieldValue::FirstOfMany: break;
    case FieldValue::Honorific: {
        const auto honorific = HonorificFromText(text);
        if (!honorific)
            return false;
        // Assigned directly, because the word is already parsed and KeepFieldText would only parse
        // it again.
        contact.honorific = *honorific;
        return true;
    }
    // A text that names Japan is stored as empty, the form in which Contact holds a domestic
    // address; another country is kept as written.
    case FieldValue::Country: KeepFieldText(contact, field, NamesJapan(text) ? std::string() : std::string(text)); return true;
    // The result of PostalCodeText is stored whatever it is, so a postal code is not refused here.
    case FieldValue::PostalCode: KeepFieldText(contact, field, PostalCodeText(text)); return true;
    case FieldValue::Date: {
        const auto date = IsoDate(text);
        // Returning before the store keeps the earlier date when the new text is not one.
        if (!date)
            return false;
        KeepFieldText(contact, field, *date);
        return true;
    }
    }
    // For telephone and email this replaces the first value alone; its label and the further
    // values in the row's list stay as they are.
    KeepFieldText(contact, field, std::string(text));
    return true;
}

// Tells whether any row of the table has text in this contact. A label alone, such as
// telephoneLabel, is enough. Joint names, groups, history and the lists of further numbers and
// addresses have no row of their own and are not looked at.
bool HoldsAnyField(const Contact& contact)
{
    // The honorific is left out because it has text even in a blank contact, where it defaults to
    // Sama; counting it would make the answer true for every contact.
    for (const ContactFieldRow& field : kFields)
        if (field.value != FieldValue::Honorific && !FieldText(contact, field).empty())
            return true;
    return false;
}
