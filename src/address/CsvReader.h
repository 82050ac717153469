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

// What a table may hold. Every field costs memory of its own however short it is, so a few
// bytes of separators must not become a field each without end: a row keeps its first
// kMaxCsvFields fields (far more than any address layout has) and the table stops at
// kMaxCsvCells fields in all, each with a problem recorded. Memory so stays proportional to the
// text read, and below a cap.
inline constexpr size_t kMaxCsvFields = 1000;
inline constexpr size_t kMaxCsvCells = 2'000'000;

// Reads UTF-8 text; a row of nothing (an empty line) is left out. Never fails: problems are
// recorded with their line and the text is read as far as it goes.
CsvTable ReadCsv(std::string_view text);

// One row of fields written with the separator, quoted where needed, ending in CR LF.
std::string CsvLine(const std::vector<std::string>& fields, char separator = ',');
