#pragma once
// Comma-separated values as RFC 4180 writes them: fields in double quotes may hold separators,
// doubled quotes and line breaks. Tab- and semicolon-separated files are read too (the separator
// is the one of the three found most often outside quotes in the first line).

#include <string>
#include <string_view>
#include <vector>

#include "address/ImportProblem.h"

struct CsvRow {
    size_t line = 0;  // where the row starts in the file
    std::vector<std::string> fields;
};

struct CsvTable {
    char separator = ',';
    std::vector<CsvRow> rows;
    ImportProblems problems;
};

// Reads UTF-8 text; a row of nothing (an empty line) is left out. Never fails: problems are
// recorded with their line and the text is read as far as it goes.
CsvTable ReadCsv(std::string_view text);

// One row of fields written with the separator, quoted where needed, ending in CR LF.
std::string CsvLine(const std::vector<std::string>& fields, char separator = ',');
