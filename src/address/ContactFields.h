#pragma once
// The one table of a contact's own fields. Each row says everything the program needs to know
// about one field: its column in the book, the CSV header names that mean it in each layout,
// where it sits in a vCard, the form's label and editor, its column in the table view and
// whether search looks at it. The store, its schema upgrade, CSV and vCard import and export,
// the form, the table view and search all read this table; none of them lists fields itself.
//
// Adding a field: one row in ContactFields.cpp (with the schema version that adds its column),
// that version's step in AddressSchema.cpp, and in the form only an editor of a new kind. A
// field no code needs by name keeps its value in Contact::fields under its key.
//
// The lists of a contact (joint names, groups, the years) have tables and editors of their own
// and are not rows here.

#include <span>
#include <string>
#include <string_view>

#include "address/Contact.h"

// What a value is: how it reads from a file, shows and is searched.
enum class FieldValue {
    Text,
    Lines,  // may hold line breaks
    FirstOfMany,  // files give several (in several columns, or as Google's list in one cell): the
    // first goes in the field, with its label in labelKey's field, the rest in more
    Honorific,  // one of the honorific words
    PostalCode,  // a Japanese code as its seven digits, shown and searched with the hyphen too;
    // a foreign code as written
    Country,  // empty for Japan, however a file spells it
    Date,  // ISO 8601: 1980-01-02, or --01-02 without the year
};

// The editor the form gives a field.
enum class FieldWidget { Line, Lines, Honorific, Date };

// The names a CSV header may give the field, by the program that wrote the file; several names
// are separated by '|'. Our export writes the first of own.
struct FieldCsvNames {
    std::string_view own;  // our export, and Japanese spreadsheets
    std::string_view google;  // Google Contacts, current and older exports
    std::string_view outlook;  // Outlook in English
    std::string_view outlookJa;  // Outlook in Japanese
    std::string_view thunderbird;  // Thunderbird's address book
};

// Where the field sits in a vCard: the property and, for a structured value (N, ADR, ORG), the
// component (-1 for the whole value).
struct FieldVcard {
    std::string_view property;
    int component = -1;
};

struct ContactFieldRow {
    std::string_view key;  // the field's own name, and its key in Contact::fields
    std::string_view column;  // in the contacts table
    int schemaVersion = 1;  // the book's version that added the column
    FieldValue value = FieldValue::Text;
    std::string Contact::*member = nullptr;  // null: kept in Contact::fields
    std::string_view label;  // the form's label and the import preview's choice
    FieldWidget widget = FieldWidget::Line;
    std::string_view viewTitle;  // its own column in the table view; empty: none
    bool searched = true;
    FieldCsvNames csv;
    FieldVcard vcard;
    // Where the field sits in a ContactXMLItem: the path of local names, "@attribute" for a value
    // held in an attribute. The parts of the postal addresses, phones and mail are read and
    // written by ContactXml with their items. Empty: our application part, ExtensionItem
    // name="hagiro:<key>".
    std::string_view contactXml;
    std::string_view labelKey;  // the field holding this value's label (a vCard's TYPE)
    std::vector<LabeledValue> Contact::*more = nullptr;  // FirstOfMany: the others
};

std::span<const ContactFieldRow> ContactFields();
// The row of key; null for an unknown key.
const ContactFieldRow* FindContactField(std::string_view key);

// The field's value as text (an honorific as its word, HonorificCell).
std::string FieldText(const Contact& contact, const ContactFieldRow& field);
// Sets the field from text as a file or the form gives it (a date in any usual spelling, a
// postal code as typed). False, with the field left as it was, when the text does not read.
bool SetFieldText(Contact& contact, const ContactFieldRow& field, std::string_view text);

// Adds one more value of a FirstOfMany field: the first into the field (and its label), the
// others after it.
void AddFieldValue(Contact& contact, const ContactFieldRow& field, std::string label, std::string value);

// Sets the field to text exactly as given, as the book kept it (an honorific from its word, 様
// when the word does not read).
void KeepFieldText(Contact& contact, const ContactFieldRow& field, std::string text);

// True when any field but the honorific holds something: a contact with only an e-mail
// address or a telephone number is still someone the user knows.
bool HoldsAnyField(const Contact& contact);

// Each name of a '|' list, in order.
template <typename Visit>
void ForEachName(std::string_view names, Visit visit)
{
    while (!names.empty()) {
        const size_t bar = names.find('|');
        visit(names.substr(0, bar));
        names = bar == std::string_view::npos ? std::string_view() : names.substr(bar + 1);
    }
}
