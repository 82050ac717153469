#pragma once
// The line structure of a vCard: physical lines unfolded into properties, each split into its
// group, name, parameters and raw value.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "address/ImportProblem.h"

struct VcardProperty {
    size_t line = 0;
    std::string group;  // "item1" of "item1.TEL", as written
    std::string name;  // upper case, without the group
    std::string raw;  // the whole line as read, unfolded
    std::vector<std::pair<std::string, std::string>> parameters;  // key upper case; "" for a bare 2.1 value
    std::string value;  // raw: still escaped and, where the parameters say so, quoted-printable

    // The value of the parameter key (upper case), or of a bare value equal to key; "" when absent.
    std::string Parameter(std::string_view key) const;
    bool HasParameter(std::string_view key) const;
};

std::vector<VcardProperty> SplitVcardLines(std::string_view text, ImportProblems& problems);

// Quoted-printable decoding; a broken escape is kept as written and reported.
std::string DecodeQuotedPrintable(std::string_view value, size_t line, ImportProblems& problems);

// The components of a structured value split at unescaped separator, each unescaped
// (\n, \N, \, \; \\).
std::vector<std::string> SplitVcardValue(std::string_view value, char separator);
std::string UnescapeVcardText(std::string_view value);
std::string EscapeVcardText(std::string_view value);
