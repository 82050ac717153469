#pragma once
// What each column of an address CSV holds: one table of the header names we know (the usual
// Japanese ones, Google Contacts' current and older exports, and our own export), so an import
// never asks for exact column names; the user assigns what the table does not know.

#include <string>
#include <string_view>
#include <vector>

// What a column holds: one field of the field table (ContactFields), or one of the shapes of
// CSV files that are not a single field.
enum class ContactField {
    Ignore,
    Field,  // the table's row ColumnRole::row
    FullName,  // family and given name in one column, split at the first space
    FullReading,
    JointNames,  // any number of joint names in one column (separated by 、 ・ , or line breaks)
    JointFamilyName,  // the fields of one joint name (ColumnRole::joint says which)
    JointGivenName,
    JointFamilyReading,
    JointGivenReading,
    JointHonorific,
    AddressRegion,  // parts of an address written the western way; joined in Japanese order
    AddressCity,
    AddressStreet,
    AddressFormatted,
    Groups,
    History,
    // The lists: ColumnRole::joint numbers the entry (Google's "Phone 2 - Value", our "電話2"), or
    // ColumnRole::label gives the one a column stands for (Outlook's "Mobile Phone" is 携帯).
    Phone,
    PhoneLabel,
    OtherAddressLabel,  // a postal address besides the card address, in parts
    OtherAddressPostalCode,
    OtherAddressLine1,
    OtherAddressLine2,
    OtherAddressCountry,
    OtherAddressRegion,
    OtherAddressCity,
    OtherAddressStreet,
    OtherAddressFormatted,
    EmailLabel,  // of Google's numbered e-mail addresses
    Email,
};

struct ContactFieldRow;

struct ColumnRole {
    ContactField field = ContactField::Ignore;
    int joint = 0;  // for the Joint... fields but JointNames: which joint name, from 0
    const ContactFieldRow* row = nullptr;  // for Field
    std::string_view label;  // for the list columns that stand for one label

    bool operator==(const ColumnRole&) const = default;
};

// The role of a field of the table.
ColumnRole FieldRole(std::string_view key);

// The role of one header name; Ignore when the table does not know it.
ColumnRole RoleOfHeader(std::string_view header);
// The roles of a whole header row. A field named by several columns is taken from the last that
// is not empty (telephone and e-mail: the first, see ContactsFromCsv).
std::vector<ColumnRole> GuessColumns(const std::vector<std::string>& header);
// True when at least one column is known: the first row is then a header, not a contact.
bool LooksLikeHeader(const std::vector<ColumnRole>& roles);

// The header our own export writes for the role.
std::string HeaderOf(ColumnRole role);
