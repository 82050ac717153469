#pragma once
// The text of a vCard file and of its values. A UTF-16 file is converted whole; any other file
// is split into lines as bytes, so a line folded inside a UTF-8 character (ownCloud writes
// such files) is joined before it is decoded, and each value is then decoded on its own: by
// its CHARSET parameter (any encoding iconv knows), as UTF-8 when it is valid UTF-8, otherwise
// in the encoding the file as a whole reads in (Shift-JIS when nothing else fits: vCard 2.1
// files of Japanese phones and mail programs declare nothing). Zero bytes are left out of the
// text and of every value.

#include <string>
#include <string_view>

#include "address/ImportProblem.h"
#include "address/TextEncoding.h"
#include "address/VcardLines.h"

struct VcardFileText {
    std::string text;  // to split into lines
    bool decoded = false;  // already UTF-8 as a whole: CHARSET parameters do not apply
    TextEncoding fallback = TextEncoding::Cp932;  // for values that are not valid UTF-8
};

VcardFileText ReadVcardFileText(std::string_view bytes);

// A property's value as UTF-8, quoted-printable decoded, before vCard unescaping.
std::string DecodedVcardValue(const VcardProperty& property, const VcardFileText& file, ImportProblems& problems);
// A parameter's value (SORT-AS) as UTF-8.
std::string DecodedVcardParameter(const VcardProperty& property, std::string_view key, const VcardFileText& file);

// True when the value is quoted-printable.
bool IsQuotedPrintableValue(const VcardProperty& property);
