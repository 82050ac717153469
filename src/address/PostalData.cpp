#include "address/PostalData.h"

#include "address/CsvReader.h"
#include "address/TextEncoding.h"

namespace {

constexpr std::string_view kOpenBracket = "（";
constexpr std::string_view kCloseBracket = "）";

// Counts bytes, so "100-0001" (eight bytes) and full-width digits are refused.
bool IsPostalCode(std::string_view code)
{
    if (code.size() != 7)
        return false;
    for (char c : code)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// Japan Post's columns: local government code, old code, postal code, three readings,
// prefecture, city, town, then flags.
constexpr size_t kCodeColumn = 2;
// Column numbers count from 0.
constexpr size_t kPrefectureColumn = 6;
constexpr size_t kCityColumn = 7;
constexpr size_t kTownColumn = 8;

// Looks from the last opening bracket, so an earlier closed pair does not hide a later one left
// open.
bool HasUnclosedBracket(std::string_view town)
{
    const size_t open = town.rfind(kOpenBracket);
    return open != std::string_view::npos && town.find(kCloseBracket, open) == std::string_view::npos;
}

}  // namespace

std::vector<PostalRecord> ParseSkkPostalDictionary(std::string_view bytes, ImportProblems& problems)
{
    std::vector<PostalRecord> records;
    const std::optional<std::string> text = ToUtf8(bytes, TextEncoding::EucJis2004);
    if (!text) {
        problems.push_back({1, ImportIssue::UnknownEncoding, {}});
        return records;
    }
    std::string_view rest = *text;
    for (size_t line = 1; !rest.empty(); ++line) {
        const size_t end = rest.find('\n');
        std::string_view entry = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (entry.empty() || entry.starts_with(";;"))
            continue;
        // In "1000001 /東京都千代田区千代田/" the space is at 7: the code is the seven bytes before it, and
        // the candidates start two bytes on, after the slash.
        const size_t space = entry.find(" /");
        if (space == std::string_view::npos || !IsPostalCode(entry.substr(0, space))) {
            problems.push_back({line, ImportIssue::BadValue, std::string(entry.substr(0, 40))});
            continue;
        }
        const std::string code(entry.substr(0, space));
        std::string_view candidates = entry.substr(space + 2);
        while (!candidates.empty()) {
            const size_t slash = candidates.find('/');
            std::string_view candidate = candidates.substr(0, slash);
            candidates = slash == std::string_view::npos ? std::string_view() : candidates.substr(slash + 1);
            candidate = candidate.substr(0, candidate.find(';'));  // an SKK annotation follows ';'
            // With CRLF line ends a '\r' is left after the last slash; it must not become an
            // address.
            if (!candidate.empty() && candidate != "\r")
                records.push_back({code, std::string(candidate)});
        }
    }
    return records;
}

std::string TownForAddress(std::string_view town)
{
    if (town == "以下に掲載がない場合" || town.ends_with("の次に番地がくる場合"))
        return {};
    // Everything from the first bracket on is cut; without a bracket find gives npos and the name
    // stays whole.
    const size_t open = town.find(kOpenBracket);
    return std::string(town.substr(0, open));
}

std::vector<PostalRecord> ParseJapanPostFile(std::string_view bytes, ImportProblems& problems)
{
    std::vector<PostalRecord> records;
    const std::optional<TextEncoding> encoding = DetectEncoding(bytes);
    const std::optional<std::string> text = encoding ? ToUtf8(bytes, *encoding) : std::nullopt;
    if (!text) {
        problems.push_back({1, ImportIssue::UnknownEncoding, {}});
        return records;
    }
    const CsvTable table = ReadCsv(*text);
    problems.insert(problems.end(), table.problems.begin(), table.problems.end());
    for (size_t i = 0; i < table.rows.size(); ++i) {
        const CsvRow& row = table.rows[i];
        // The size is tested first because a short row cannot be indexed; the town is the last
        // column used.
        if (row.fields.size() <= kTownColumn || !IsPostalCode(row.fields[kCodeColumn])) {
            problems.push_back({row.line, ImportIssue::BadValue, row.fields.empty() ? "" : row.fields[0]});
            continue;
        }
        // A copy, because later pieces are added to it. The ++i below uses those rows up, so they
        // do not become records of their own: "大通（１～" and "３丁目）" join to "大通（１～３丁目）", which
        // TownForAddress makes "大通".
        std::string town = row.fields[kTownColumn];
        // The older file splits a long town name over the following records of the same code.
        while (HasUnclosedBracket(town) && i + 1 < table.rows.size() && table.rows[i + 1].fields.size() > kTownColumn &&
               table.rows[i + 1].fields[kCodeColumn] == row.fields[kCodeColumn])
            town += table.rows[++i].fields[kTownColumn];
        records.push_back(
            {row.fields[kCodeColumn], row.fields[kPrefectureColumn] + row.fields[kCityColumn] + TownForAddress(town)});
    }
    return records;
}
