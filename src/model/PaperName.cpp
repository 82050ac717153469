/*
 * Reads a paper name by trying three forms in a fixed order: the table of Japanese sheets, then
 * two sides joined by x, then a plain alphanumeric name. The table comes first because "2L" would
 * otherwise pass as a standard name. Text that starts with a digit and holds an x is committed to
 * the size form, so a bad side rejects it instead of letting it fall through.
 */
#include "model/PaperName.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

constexpr size_t kMaxStandardName = 32;
// Digits before and after the point: enough for any side within the limits.
constexpr size_t kMaxIntegerDigits = 5;
constexpr size_t kMaxFractionDigits = 3;
constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";

bool IsAsciiSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Without spaces at either end, the ideographic space of Japanese input included.
std::string_view Trimmed(std::string_view text)
{
    // A round takes at most one space from each end and repeats until neither end changes, so both
    // kinds of space may be mixed in any order.
    for (bool changed = true; changed;) {
        changed = false;
        if (!text.empty() && IsAsciiSpace(text.front())) {
            text.remove_prefix(1);
            changed = true;
        } else if (text.starts_with(kIdeographicSpace)) {
            text.remove_prefix(kIdeographicSpace.size());
            changed = true;
        }
        if (!text.empty() && IsAsciiSpace(text.back())) {
            text.remove_suffix(1);
            changed = true;
        } else if (text.ends_with(kIdeographicSpace)) {
            text.remove_suffix(kIdeographicSpace.size());
            changed = true;
        }
    }
    return text;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    // The casts matter because the bytes of Japanese text may be negative as char, which
    // std::tolower does not accept.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// A side written as digits with an optional fraction ("100", "148.5"), within the limits.
std::optional<double> Side(std::string_view text)
{
    const size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (whole.empty() || whole.size() > kMaxIntegerDigits || !std::all_of(whole.begin(), whole.end(), IsDigit))
        return std::nullopt;
    // A point needs one to three digits after it: "148.125" is accepted, "148." and "148.1234" are
    // not.
    if (point != std::string_view::npos && (fraction.empty() || fraction.size() > kMaxFractionDigits ||
                                            !std::all_of(fraction.begin(), fraction.end(), IsDigit)))
        return std::nullopt;
    double value = 0;
    // from_chars ignores the locale, so the point is the decimal sign everywhere.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    if (value < kMinPaperSideMm || value > kMaxPaperSideMm)
        return std::nullopt;
    return value;
}

bool IsStandardName(std::string_view text)
{
    return !text.empty() && text.size() <= kMaxStandardName && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0;
    });
}

}  // namespace

std::optional<PaperName> ParsePaperName(std::string_view text)
{
    const std::string_view name = Trimmed(text);
    for (const JapanesePaper& paper : kJapanesePapers) {
        if (name == paper.name || EqualsIgnoringCase(name, paper.romanised))
            return PaperName{PaperName::Kind::Japanese, paper.widthMm, paper.heightMm, paper.name};
    }
    // For "100x148" cross is 3 and the sides are "100" and "148". Sides are not trimmed, so "100 x
    // 148" is refused. Without a leading digit, a name with an x in it is still tried as a
    // standard name.
    const size_t cross = name.find_first_of("xX");
    if (cross != std::string_view::npos && cross > 0 && IsDigit(name.front())) {
        const std::optional<double> width = Side(name.substr(0, cross));
        const std::optional<double> height = Side(name.substr(cross + 1));
        if (!width || !height)
            return std::nullopt;
        return PaperName{PaperName::Kind::Millimetres, *width, *height, {}};
    }
    if (!IsStandardName(name))
        return std::nullopt;
    return PaperName{PaperName::Kind::Standard, 0, 0, std::string(name)};
}
