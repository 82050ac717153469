#pragma once
// vCard 2.1, 3.0 and 4.0 in, vCard 4.0 out.
//
// Read: folded lines, quoted-printable (with its soft line breaks), CHARSET parameters
// (SHIFT_JIS and others iconv knows), N, FN, ADR in Japanese order (prefecture, city, street;
// the extended address as line 2), ORG (company; department), TITLE, TEL, EMAIL, NOTE,
// CATEGORIES, the readings from X-PHONETIC-LAST-NAME / X-PHONETIC-FIRST-NAME, SORT-AS on N and
// SOUND;X-IRMC-N, and our own X-HAGIRO-HONORIFIC, X-HAGIRO-JOINT and X-HAGIRO-YEAR.
// Written: every field of the book, so reading our own file gives back the same contacts.

#include <string>
#include <string_view>
#include <vector>

#include "address/Contact.h"
#include "address/ImportProblem.h"

std::vector<Contact> ContactsFromVcard(std::string_view bytes, ImportProblems& problems);

// UTF-8 text, CR LF line ends, lines folded at 75 bytes.
std::string VcardFromContacts(const std::vector<Contact>& contacts);

// True when the text (after a byte order mark and blank lines) begins with BEGIN:VCARD.
bool LooksLikeVcard(std::string_view bytes);
