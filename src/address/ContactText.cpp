/*
 * Turns the loosely written text of files and forms into the forms the book keeps. The readers of
 * postal codes, countries and dates first fold the text with FoldForSearch, so that variants of
 * width and case meet in one shape, and then test that shape byte by byte. Text that does not fit
 * is answered differently: PostalCodeText returns it trimmed, while IsoDate returns nullopt. The
 * functions share no state.
 */
#include "address/ContactText.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "address/KanaFolding.h"

std::string WithLfBreaks(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out.push_back('\n');
            // Skips the LF of a pair so that it gives one break: "a\r\nb\rc" becomes "a\nb\nc".
            // The bound covers a CR at the very end.
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

std::string PostalCodeDigits(std::string_view text)
{
    std::string digits;
    for (char c : FoldForSearch(text))
        if (c >= '0' && c <= '9')
            digits.push_back(c);
    return digits;
}

std::string CountryKey(std::string_view country)
{
    std::string key;
    for (char c : FoldForSearch(country))
        if (c != ' ' && c != '.' && c != '\t')
            key.push_back(c);
    return key;
}

bool NamesJapan(std::string_view country)
{
    const std::string key = CountryKey(country);
    // The listed names go through CountryKey as well, so both sides are compared in the same
    // folded form, kana included.
    for (std::string_view name : {"japan", "jp", "jpn", "nippon", "日本", "日本国", "にほん", "にっぽん"})
        if (key == CountryKey(name))
            return true;
    return false;
}

namespace {

// The code with its 〒, spaces and dashes of every width as '-' removed or unified; the
// result is ASCII only when the code was written in digits and dashes.
std::string JapanesePostalShape(std::string_view text)
{
    std::string folded = FoldForSearch(text);
    for (std::string_view mark : {"〒", "‐", "−", "ー", "–", "—", "－"}) {
        // Each pass takes out one mark, and the replacement is never a mark itself, so searching
        // from the start again comes to an end.
        for (size_t at; (at = folded.find(mark)) != std::string::npos;)
            folded.replace(at, mark.size(), mark == "〒" ? "" : "-");
    }
    folded.erase(std::remove(folded.begin(), folded.end(), ' '), folded.end());
    return folded;
}

bool DigitsAt(std::string_view text, size_t from, size_t count)
{
    if (text.size() < from + count)
        return false;
    for (size_t i = from; i < from + count; ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

}  // namespace

std::string PostalCodeText(std::string_view text)
{
    const std::string shape = JapanesePostalShape(text);
    // Length and the dash's place must both fit. "〒100-0001" takes the shape 100-0001 and is
    // returned as 1000001; "1100-053" also has eight characters, but no dash after the third, so
    // it stays as written.
    const bool japanese = (shape.size() == 7 && DigitsAt(shape, 0, 7)) ||
                          (shape.size() == 8 && DigitsAt(shape, 0, 3) && shape[3] == '-' && DigitsAt(shape, 4, 4)) ||
                          (shape.size() == 3 && DigitsAt(shape, 0, 3)) ||
                          (shape.size() == 5 && DigitsAt(shape, 0, 5)) ||
                          (shape.size() == 6 && DigitsAt(shape, 0, 3) && shape[3] == '-' && DigitsAt(shape, 4, 2));
    if (japanese)
        return PostalCodeDigits(shape);
    // Trims the original text, not the folded shape, so a foreign code keeps its case and inner
    // spaces. Text of blanks alone gives "".
    const size_t first = text.find_first_not_of(" \t");
    const size_t last = text.find_last_not_of(" \t");
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first, last - first + 1));
}

std::string JoinedAddress(const std::string& country, const std::string& region, const std::string& city,
                          const std::string& street)
{
    if (country.empty())
        return region + city + street;
    // Empty parts leave no stray comma: "1 Main St" with no city and region "NY" gives "1 Main St,
    // NY". The country is not part of the line.
    std::string line;
    for (const std::string* part : {&street, &city, &region})
        if (!part->empty())
            line += (line.empty() ? "" : ", ") + *part;
    return line;
}

std::pair<std::string, std::string> SplitFullName(std::string_view name)
{
    constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";
    const size_t ascii = name.find(' ');
    const size_t wide = name.find(kIdeographicSpace);
    if (ascii == std::string_view::npos && wide == std::string_view::npos)
        return {std::string(name), {}};
    // npos is the largest size_t, so a kind of space that is absent loses this comparison. The
    // widths differ because the ideographic space takes three bytes in UTF-8.
    const bool asciiFirst = ascii < wide;
    const size_t at = asciiFirst ? ascii : wide;
    const size_t width = asciiFirst ? 1 : kIdeographicSpace.size();
    return {std::string(name.substr(0, at)), std::string(name.substr(at + width))};
}

namespace {

// The numbers of a date in the order written, and how many digits each had.
std::vector<std::pair<int, size_t>> DateNumbers(const std::string& text)
{
    std::vector<std::pair<int, size_t>> numbers;
    for (size_t i = 0; i < text.size();) {
        if (text[i] < '0' || text[i] > '9') {
            ++i;
            continue;
        }
        int value = 0;
        size_t digits = 0;
        // The value stops growing after eight digits, so a long run cannot overflow int, while
        // digits goes on counting.
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits)
            value = digits < 8 ? value * 10 + (text[i] - '0') : value;
        numbers.emplace_back(value, digits);
    }
    return numbers;
}

bool RealDay(int year, int month, int day)
{
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1 || day > kDays[month - 1])
        return false;
    // Year 0 stands for a date without a year, so --02-29 is accepted. 2000 is a leap year, 1900
    // is not.
    const bool leap = year == 0 || (year % 4 == 0 && (year % 100 != 0 || year % 400 == 0));
    return month != 2 || day < 29 || leap;
}

// Expects 0 to 99; IsoDate calls it only after RealDay has checked the month and day.
std::string TwoDigits(int value)
{
    return std::string(1, static_cast<char>('0' + value / 10)) + static_cast<char>('0' + value % 10);
}

}  // namespace

// Reduces the text to its runs of digits and judges them by count and width: 1980/1/2 gives 1980,
// 1 and 2. A single run of eight is split by division, 19800102 into 1980, 1 and 2. A single run
// of four is split only after "--", so a bare 1980 is not taken for a month and day.
std::optional<std::string> IsoDate(std::string_view text)
{
    std::string folded = FoldForSearch(text);
    // Folding has made the T lower case. Without the cut, the digits of the time would count as
    // further numbers and the date would be refused.
    if (const size_t time = folded.find('t'); time != std::string::npos)
        folded.resize(time);
    // Leading spaces would hide the "--" from the next test. In a blank text the search gives
    // npos, and everything is erased.
    folded.erase(0, folded.find_first_not_of(' '));
    const bool noYear = folded.starts_with("--");
    auto numbers = DateNumbers(folded);
    if (numbers.empty())
        return folded.find_first_not_of(" ") == std::string::npos ? std::optional<std::string>("") : std::nullopt;
    // 19800102 and --0102 written without separators.
    if (numbers.size() == 1 && numbers[0].second == 8)
        numbers = {{numbers[0].first / 10000, 4}, {numbers[0].first / 100 % 100, 2}, {numbers[0].first % 100, 2}};
    else if (numbers.size() == 1 && numbers[0].second == 4 && noYear)
        numbers = {{numbers[0].first / 100, 2}, {numbers[0].first % 100, 2}};
    if (noYear && numbers.size() == 2 && RealDay(0, numbers[0].first, numbers[1].first))
        return "--" + TwoDigits(numbers[0].first) + "-" + TwoDigits(numbers[1].first);
    // The year must come first with four digits, so 1/2/1980, whose day and month could be either
    // way round, is refused.
    if (noYear || numbers.size() != 3 || numbers[0].second != 4)
        return std::nullopt;
    const auto [year, month, day] = std::tuple(numbers[0].first, numbers[1].first, numbers[2].first);
    // Year 0 is refused here because RealDay would take it for a missing year.
    if (year < 1 || !RealDay(year, month, day))
        return std::nullopt;
    // Four digits always: "990-01-02" would not read back.
    std::string digits = std::to_string(year);
    digits.insert(0, 4 - std::min<size_t>(4, digits.size()), '0');
    return digits + "-" + TwoDigits(month) + "-" + TwoDigits(day);
}
