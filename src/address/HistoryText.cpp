/*
 * Writes a contact's yearly card records as lines of text and reads them back. HistoryText joins
 * what YearText makes of each year, and HistoryFromText cuts the text into lines for YearFromText.
 * Both directions share the three marks below, so changing one makes lines written with the old
 * mark unreadable. Spaces separate the parts, so the text of a card set must hold none if it is to
 * be read back.
 */
#include "address/HistoryText.h"

#include <charconv>

namespace {

constexpr std::string_view kMourning = "喪中";
constexpr std::string_view kSent = "送=";
constexpr std::string_view kReceived = "受=";

bool StartsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

std::string YearText(int year, const YearRecord& record)
{
    std::string text = std::to_string(year);
    if (record.mourning)
        text += " " + std::string(kMourning);
    if (record.sent.Any())
        text += " " + std::string(kSent) + CardSetText(record.sent);
    if (record.received.Any())
        text += " " + std::string(kReceived) + CardSetText(record.received);
    return text;
}

std::optional<std::pair<int, YearRecord>> YearFromText(std::string_view line)
{
    int year = 0;
    // from_chars takes no leading space or plus sign and reports a number too large for int, so
    // such a line is refused.
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), year);
    if (error != std::errc() || end == line.data())
        return std::nullopt;
    std::string_view rest = line.substr(static_cast<size_t>(end - line.data()));
    YearRecord record;
    while (!rest.empty()) {
        if (rest.front() == ' ') {
            rest.remove_prefix(1);
            continue;
        }
        const size_t space = rest.find(' ');
        const std::string_view part = rest.substr(0, space);
        // The space stays at the front of rest and is dropped on the next turn, so double or
        // trailing spaces do no harm.
        rest = space == std::string_view::npos ? std::string_view() : rest.substr(space);
        // Parts may come in any order; one given twice keeps its last value.
        if (part == kMourning)
            record.mourning = true;
        else if (StartsWith(part, kSent))
            record.sent = CardSetFromText(part.substr(kSent.size()));
        else if (StartsWith(part, kReceived))
            record.received = CardSetFromText(part.substr(kReceived.size()));
        else
            return std::nullopt;
    }
    return std::make_pair(year, record);
}

std::string HistoryText(const std::map<int, YearRecord>& history)
{
    std::string text;
    for (const auto& [year, record] : history) {
        if (record.Empty())
            continue;
        if (!text.empty())
            text += '\n';
        text += YearText(year, record);
    }
    return text;
}

std::map<int, YearRecord> HistoryFromText(std::string_view text, size_t& badLines)
{
    std::map<int, YearRecord> history;
    badLines = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Text with CRLF line ends reads the same as text with LF.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty())
            continue;
        // A line that reads but leaves an empty record counts as bad too. When a year comes twice,
        // the later record replaces the earlier one whole; they are not merged.
        if (auto year = YearFromText(line); year && !year->second.Empty())
            history[year->first] = year->second;
        else
            ++badLines;
    }
    return history;
}
