/*
 * Replaces the rounded page boxes in a finished PDF held in memory with boxes of the exact size in
 * points, then corrects the file offsets that the changed text lengths have moved. It finds the
 * cross-reference table through the last startxref, gathers the matching boxes in front of that
 * table, and joins unchanged stretches, new boxes, recalculated entries and the new table offset.
 * The buffer is assigned only at the end, so a refusal returns false with the bytes as they were.
 */
#include "model/PdfPageBoxes.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kMediaBox = "/MediaBox [";
constexpr std::string_view kStartXref = "startxref";
constexpr size_t kXrefEntryBytes = 20;
// More than any page count Qt writes for us; a larger table is not ours.
constexpr size_t kMostObjects = 10'000'000;

std::string_view View(const std::vector<uint8_t>& bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// A non-negative decimal number at `at` (spaces before it skipped); its end in `end`.
std::optional<double> NumberAt(std::string_view text, size_t at, size_t& end)
{
    while (at < text.size() && text[at] == ' ')
        ++at;
    size_t i = at;
    while (i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.') && i - at < 20)
        ++i;
    if (i == at)
        return std::nullopt;
    const std::string digits(text.substr(at, i - at));
    char* parsed = nullptr;
    const double value = std::strtod(digits.c_str(), &parsed);
    // strtod stops at a second point, so "1.2.3" leaves a rest and is refused.
    if (parsed != digits.c_str() + digits.size())
        return std::nullopt;
    end = i;
    return value;
}

std::optional<size_t> WholeAt(std::string_view text, size_t at, size_t& end)
{
    const std::optional<double> value = NumberAt(text, at, end);
    if (!value || *value != std::floor(*value) || *value > 1e12)
        return std::nullopt;
    return static_cast<size_t>(*value);
}

struct Replacement {
    size_t at = 0;
    size_t length = 0;
    std::string text;
};

// The page boxes of the rounded size, and what each becomes.
std::vector<Replacement> PageBoxes(std::string_view text, double widthPt, double heightPt)
{
    std::vector<Replacement> boxes;
    char exact[96];
    for (size_t at = text.find(kMediaBox); at != std::string_view::npos; at = text.find(kMediaBox, at + 1)) {
        size_t end = at + kMediaBox.size();
        std::optional<double> values[4];
        for (std::optional<double>& value : values)
            value = NumberAt(text, end, end);
        // A failed NumberAt leaves end where it was, so the numbers after it fail too; testing the
        // fourth covers all four.
        if (!values[3] || end >= text.size() || text[end] != ']' || *values[0] != 0 || *values[1] != 0)
            continue;
        if (std::abs(*values[2] - widthPt) > 1 || std::abs(*values[3] - heightPt) > 1)
            continue;
        // Qt draws down from its rounded height: that stays the top edge.
        const double top = *values[3];
        // For A4, 595.2756 x 841.8898 points, the box 0 0 595 842 becomes 0 0.1102 595.2756
        // 842.0000: the lower edge takes up the rounding.
        std::snprintf(exact, sizeof exact, "/MediaBox [0 %.4f %.4f %.4f]", top - heightPt, widthPt, top);
        boxes.push_back({at, end + 1 - at, exact});
    }
    return boxes;
}

struct XrefTable {
    size_t at = 0;  // where "xref" starts
    size_t entries = 0;  // where its first entry starts
    size_t count = 0;
    size_t startxrefAt = 0;  // where the offset after "startxref" starts
    size_t startxrefEnd = 0;
};

std::optional<XrefTable> FindXref(std::string_view text)
{
    XrefTable table;
    const size_t keyword = text.rfind(kStartXref);
    if (keyword == std::string_view::npos)
        return std::nullopt;
    size_t end = 0;
    size_t offsetStart = keyword + kStartXref.size();
    while (offsetStart < text.size() && (text[offsetStart] == '\n' || text[offsetStart] == '\r'))
        ++offsetStart;
    const std::optional<size_t> at = WholeAt(text, offsetStart, end);
    if (!at || *at >= text.size() || !text.substr(*at).starts_with("xref\n0 "))
        return std::nullopt;
    table.at = *at;
    table.startxrefAt = offsetStart;
    table.startxrefEnd = end;
    // The count follows the seven characters "xref\n0 " and must end its line, so the first entry
    // starts right after the newline.
    const std::optional<size_t> count = WholeAt(text, *at + 7, end);
    if (!count || *count == 0 || *count > kMostObjects || end >= text.size() || text[end] != '\n')
        return std::nullopt;
    table.count = *count;
    table.entries = end + 1;
    // The whole table has to lie before startxref, which keeps the later slices of entries inside
    // the text.
    if (table.entries + table.count * kXrefEntryBytes > keyword)
        return std::nullopt;
    return table;
}

}  // namespace

bool SetExactPageSize(std::vector<uint8_t>& pdf, double widthPt, double heightPt)
{
    const std::string_view text = View(pdf);
    const std::optional<XrefTable> xref = FindXref(text);
    if (!xref)
        return false;
    const std::vector<Replacement> boxes = PageBoxes(text.substr(0, xref->at), widthPt, heightPt);
    if (boxes.empty())
        return false;
    // An offset moves by the growth of the boxes in front of it. In the A4 case 23 characters
    // become 38, so whatever follows that box shifts by 15.
    const auto moved = [&boxes](size_t offset) {
        long long shift = 0;
        for (const Replacement& box : boxes)
            if (box.at < offset)
                shift += static_cast<long long>(box.text.size()) - static_cast<long long>(box.length);
        return static_cast<size_t>(static_cast<long long>(offset) + shift);
    };
    // Every entry: ten digits of offset, five of generation, n or f.
    std::string entries;
    for (size_t i = 0; i < xref->count; ++i) {
        const std::string_view entry = text.substr(xref->entries + i * kXrefEntryBytes, kXrefEntryBytes);
        size_t end = 0;
        const std::optional<size_t> offset = WholeAt(entry, 0, end);
        // Character 17 is the type letter, after ten digits, a space, five digits and a space. An
        // object in use must start before the table, the only stretch searched for boxes.
        if (!offset || end != 10 || (entry[17] != 'n' && entry[17] != 'f') || (entry[17] == 'n' && *offset >= xref->at))
            return false;
        char line[kXrefEntryBytes + 1];
        // A free entry holds the number of the next free object, not a position, so it keeps its
        // value.
        std::snprintf(line, sizeof line, "%010zu", entry[17] == 'n' ? moved(*offset) : *offset);
        entries += std::string(line, 10) + std::string(entry.substr(10));
    }
    // Built apart, since text still views the buffer of pdf.
    std::string out;
    out.reserve(pdf.size() + boxes.size() * 32);
    size_t from = 0;
    // The boxes were found front to back, so copying from the end of one to the start of the next
    // leaves no gap or overlap.
    for (const Replacement& box : boxes) {
        out += text.substr(from, box.at - from);
        out += box.text;
        from = box.at + box.length;
    }
    out += text.substr(from, xref->entries - from);
    out += entries;
    const size_t tableEnd = xref->entries + xref->count * kXrefEntryBytes;
    out += text.substr(tableEnd, xref->startxrefAt - tableEnd);
    // The table itself has moved as well, by the growth of all the boxes.
    out += std::to_string(moved(xref->at));
    out += text.substr(xref->startxrefEnd);
    pdf.assign(out.begin(), out.end());
    return true;
}
