/*
 * Reads contacts from selected rows and gives the text to store for a field. ContactColumns and
 * ContactFromRow walk the same table in the same order, which alone ties a column to its field;
 * column 0 is the id.
 */
#include "address/ContactRow.h"

const std::string& ContactColumns()
{
    static const std::string columns = [] {
        std::string list = "id";
        for (const ContactFieldRow& field : ContactFields())
            list += ", " + std::string(field.column);
        return list;
    }();
    return columns;
}

Contact ContactFromRow(const SqlStatement& row)
{
    Contact contact;
    contact.id = row.Int(0);
    int column = 1;
    for (const ContactFieldRow& field : ContactFields())
        KeepFieldText(contact, field, row.Text(column++));
    return contact;
}

std::string StoredFieldText(const Contact& contact, const ContactFieldRow& field)
{
    if (field.value == FieldValue::Honorific)
        return std::string(HonorificText(contact.honorific));
    return FieldText(contact, field);
}
