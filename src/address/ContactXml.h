#pragma once
// ContactXML 1.1, the XML Consortium's format for Japanese address data, in and out.
//
// Read: the file's encoding from its byte order mark or its XML declaration (UTF-8, UTF-16,
// Shift_JIS, EUC-JP, or any other iconv knows); for each ContactXMLItem the name and its readings
// (pronunciation), every postal address at the finest level the file gives (AddressCode,
// FullAddress or the AddressLine parts), the company, department and title, every phone and mail
// with its label, the web address, birthday and note, and our own application part (honorific,
// joint names, groups, the years' cards, the fields ContactXML has no place for, vCard lines kept
// from other programs). Every element of other programs is kept with the contact as written and
// written back in its place.
// Written: UTF-8, every field of the book, so reading our own file gives back the same contacts.
// Where each field goes is its row's contactXml path in ContactFields.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "address/Contact.h"
#include "address/ImportProblem.h"
#include "address/TextEncoding.h"

// The encoding the reader reads a file in: by its byte order mark, the zero bytes of UTF-16, or
// the encoding its XML declaration names (UTF-8 when it names none). A declared name outside
// TextEncoding (ISO-8859-1, windows-1252 ...) comes as written in declared, encoding empty.
struct ContactXmlEncoding {
    std::optional<TextEncoding> encoding;
    std::string declared;
};
ContactXmlEncoding EncodingOfContactXml(std::string_view bytes);

std::vector<Contact> ContactsFromContactXml(std::string_view bytes, ImportProblems& problems);

std::string ContactXmlFromContacts(const std::vector<Contact>& contacts);

// True when the text (after a byte order mark, the declaration, comments and a DOCTYPE) begins
// with a ContactXML element, with or without a prefix.
bool LooksLikeContactXml(std::string_view bytes);
