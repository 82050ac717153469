/*
 * Turns CSV text into rows and writes single rows back as text. Reading first guesses the
 * separator and stores it in the table, because the parser compares against that stored value,
 * then makes one forward pass. The parser's methods share a position, a line number and a cell
 * count, and put rows and problems straight into the caller's table. Bad quoting is recorded and
 * reading goes on; reaching the cell limit ends the pass.
 */
#include "address/CsvReader.h"

#include <array>

namespace {

// A line break inside quotes does not end the first line, and a doubled quote flips the flag
// twice, so it changes nothing. In "a;b",c only the comma is counted.
char GuessSeparator(std::string_view text)
{
    std::array<std::pair<char, size_t>, 3> counts{{{',', 0}, {'\t', 0}, {';', 0}}};
    bool quoted = false;
    for (char c : text) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == '\n' || c == '\r'))
            break;
        else if (!quoted)
            for (auto& [separator, count] : counts)
                count += c == separator;
    }
    auto best = counts[0];
    // Only a strictly higher count wins, so a tie goes to the earlier entry and a line without
    // separators gives a comma.
    for (const auto& entry : counts)
        if (entry.second > best.second)
            best = entry;
    return best.first;
}

class CsvParser {
public:
    CsvParser(std::string_view text, CsvTable& table) : m_text(text), m_table(table) {}

    void Run()
    {
        while (m_pos < m_text.size()) {
            if (m_cells >= kMaxCsvCells) {
                m_table.problems.push_back({m_line, ImportIssue::TooManyCells, {}});
                return;
            }
            ReadRow();
        }
    }

private:
    void ReadRow()
    {
        CsvRow row;
        row.line = m_line;
        bool cut = false;
        for (;;) {
            std::string field = ReadField();
            // A field over a limit is dropped but has already been read, so the position still
            // moves on to the next row.
            if (row.fields.size() < kMaxCsvFields && m_cells < kMaxCsvCells) {
                row.fields.push_back(std::move(field));
                ++m_cells;
            } else {
                cut = true;
            }
            // This test comes after a field is stored, so text ending in a separator gains a last
            // empty field: "a," gives two.
            if (m_pos >= m_text.size())
                break;
            const char c = m_text[m_pos++];
            if (c == m_table.separator)
                continue;
            SkipLineEnd(c);
            break;
        }
        if (cut)
            m_table.problems.push_back({row.line, ImportIssue::TooManyFields, std::to_string(row.fields.size())});
        // The outer loop starts a row only below the cell limit, so there is at least one field
        // here. A line holding just "" also counts as empty.
        const bool empty = row.fields.size() == 1 && row.fields[0].empty();
        if (!empty)
            m_table.rows.push_back(std::move(row));
    }

    // After a CR or LF that ends a row: counts the line, taking a CR LF pair as one break.
    void SkipLineEnd(char c)
    {
        if (c == '\r' && m_pos < m_text.size() && m_text[m_pos] == '\n')
            ++m_pos;
        ++m_line;
    }

    bool AtFieldEnd() const
    {
        if (m_pos >= m_text.size())
            return true;
        const char c = m_text[m_pos];
        return c == m_table.separator || c == '\r' || c == '\n';
    }

    std::string ReadField()
    {
        std::string field;
        if (m_pos < m_text.size() && m_text[m_pos] == '"')
            ReadQuoted(field);
        // Text after a closing quote is kept and joined on: "ab"cd reads as abcd, with a problem
        // recorded.
        while (!AtFieldEnd())
            field.push_back(m_text[m_pos++]);
        return field;
    }

    void ReadQuoted(std::string& field)
    {
        const size_t startLine = m_line;
        ++m_pos;
        for (;;) {
            if (m_pos >= m_text.size()) {
                m_table.problems.push_back({startLine, ImportIssue::UnclosedQuote, {}});
                return;
            }
            const char c = m_text[m_pos++];
            if (c == '"') {
                if (m_pos < m_text.size() && m_text[m_pos] == '"') {
                    field.push_back('"');
                    ++m_pos;
                    continue;
                }
                if (!AtFieldEnd())
                    m_table.problems.push_back({m_line, ImportIssue::TextAfterQuote, field});
                return;
            }
            // A CR LF pair inside quotes is counted once, at its LF; a lone CR counts by itself.
            if (c == '\n' || (c == '\r' && (m_pos >= m_text.size() || m_text[m_pos] != '\n')))
                ++m_line;
            field.push_back(c);
        }
    }

    std::string_view m_text;
    CsvTable& m_table;
    size_t m_pos = 0;
    size_t m_line = 1;
    size_t m_cells = 0;
};

// Outer spaces are quoted too, so that programs which trim bare fields keep them.
bool NeedsQuotes(const std::string& field, char separator)
{
    return field.find_first_of(std::string("\"\r\n") + separator) != std::string::npos ||
           (!field.empty() && (field.front() == ' ' || field.back() == ' '));
}

}  // namespace

CsvTable ReadCsv(std::string_view text)
{
    CsvTable table;
    table.separator = GuessSeparator(text);
    CsvParser(text, table).Run();
    return table;
}

std::string CsvLine(const std::vector<std::string>& fields, char separator)
{
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line.push_back(separator);
        const std::string& field = fields[i];
        if (!NeedsQuotes(field, separator)) {
            line += field;
            continue;
        }
        line.push_back('"');
        // Inner quotes are doubled: a"b is written as "a""b".
        for (char c : field) {
            if (c == '"')
                line.push_back('"');
            line.push_back(c);
        }
        line.push_back('"');
    }
    line += "\r\n";
    return line;
}
