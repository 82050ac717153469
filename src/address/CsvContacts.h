#pragma once
// Contacts from the rows of a CSV file, and a CSV of contacts that carries every field.

#include <string>
#include <vector>

#include "address/Contact.h"
#include "address/CsvColumns.h"
#include "address/CsvReader.h"

// Builds one contact a row (from the second row when firstRowIsHeader) with the given roles.
// Rows with nothing in any field are skipped and reported; values that do not read (an
// unknown honorific, a history line) are reported and left at their default.
std::vector<Contact> ContactsFromCsv(const CsvTable& table, const std::vector<ColumnRole>& roles, bool firstRowIsHeader,
                                     ImportProblems& problems);

// The whole book as CSV text (UTF-8, CR LF line ends, no byte order mark): a header of our own
// names and one row a contact, with as many joint name columns as the longest list needs.
std::string CsvFromContacts(const std::vector<Contact>& contacts);
