#pragma once
// What a reader of address files found wrong, and where: the line of the file (counting from 1)
// and the kind. The words shown to the user are chosen by the program's edge from the kind.

#include <cstddef>
#include <string>
#include <vector>

enum class ImportIssue {
    UnknownEncoding,  // neither UTF-8, CP932 nor EUC-JP
    TooLarge,  // over the size an address file may have
    UnclosedQuote,  // a quoted field runs to the end of the file
    TextAfterQuote,  // characters between a closing quote and the separator (kept)
    FieldCountDiffers,  // a row with more or fewer fields than the header (read as far as it goes)
    TooManyFields,  // a row of more fields than any address layout has (the rest left out)
    TooManyCells,  // more fields in all than an address file holds (read up to there)
    NoColumns,  // nothing in the file maps to a contact field
    MissingColon,  // a vCard line without a property value
    OutsideCard,  // a vCard property before BEGIN:VCARD or after END:VCARD
    UnclosedCard,  // BEGIN:VCARD without END:VCARD
    UnknownCharset,  // a CHARSET parameter iconv does not know, or text not valid in it
    BadQuotedPrintable,  // a broken =XX escape (kept as written)
    BadValue,  // a value of our own properties that does not read (ignored)
    EmptyContact,  // a row or card with nothing in it (skipped)
    BadXml,  // not well-formed XML: nothing read (detail: what is wrong)
    NotContactXml,  // well-formed XML of another kind (detail: its first element)
    NotKept,  // a value the book cannot keep: "<contact>: <field>", a column without a
    // header as "#<its number>" (the rest of the contact was imported)
};

struct ImportProblem {
    size_t line = 0;
    ImportIssue issue = ImportIssue::BadValue;
    std::string detail;  // the offending text or name, when there is one
};

using ImportProblems = std::vector<ImportProblem>;
