#include "address/ContactRow.h"

const char* const kContactColumns =
    "id, family_name, given_name, family_reading, given_reading, honorific, postal_code, address1, "
    "address2, company, department, title, telephone, email, memo";

Contact ContactFromRow(const SqlStatement& row)
{
    Contact contact;
    contact.id = row.Int(0);
    contact.familyName = row.Text(1);
    contact.givenName = row.Text(2);
    contact.familyReading = row.Text(3);
    contact.givenReading = row.Text(4);
    contact.honorific = HonorificFromText(row.Text(5)).value_or(Honorific::Sama);
    contact.postalCode = row.Text(6);
    contact.address1 = row.Text(7);
    contact.address2 = row.Text(8);
    contact.company = row.Text(9);
    contact.department = row.Text(10);
    contact.title = row.Text(11);
    contact.telephone = row.Text(12);
    contact.email = row.Text(13);
    contact.memo = row.Text(14);
    return contact;
}
