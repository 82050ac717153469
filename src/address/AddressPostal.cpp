/*
 * Reduces a postal code to seven ASCII digits, sets those digits into boxes, and strips the same
 * code from address text. The stripping compares against the normalised digits, so hyphenated and
 * full-width spellings in a line match alike. The functions share no state; the digits pass from
 * one to the next as a plain string.
 */
#include "address/AddressPostal.h"

#include <algorithm>

#include "address/AddressText.h"
#include "address/Utf8.h"

namespace {

// The digit's size against its box's height.
constexpr double kDigitToBoxHeight = 0.7;
// How much of its em a digit's ink takes at most, across and down (a margin over the faces).
constexpr double kDigitInkWidthEm = 0.5;
constexpr double kDigitInkHeightEm = 0.8;

bool IsCodeSeparator(char32_t ch)
{
    return ch == U'-' || ch == U'－' || ch == U'ー' || ch == U'‐' || ch == U'−' || IsWhiteSpaceChar(ch);
}

// Where a postal code equal to `digits` that starts at `start` ends, or npos.
size_t CodeEnd(std::u32string_view line, size_t start, std::u32string_view digits)
{
    // Counts digits matched so far. Separators are accepted only while it is 3, so 600-8216
    // matches but 60-08216 does not.
    size_t matched = 0;
    size_t i = start;
    while (i < line.size() && matched < digits.size()) {
        const int value = DigitValue(line[i]);
        if (value >= 0) {
            if (static_cast<char32_t>(U'0' + value) != digits[matched])
                return std::u32string_view::npos;
            ++matched;
        } else if (!(matched == 3 && IsCodeSeparator(line[i]))) {
            return std::u32string_view::npos;
        }
        ++i;
    }
    // A further digit means a longer number that merely begins with the code, so it is no match.
    if (matched != digits.size() || (i < line.size() && DigitValue(line[i]) >= 0))
        return std::u32string_view::npos;
    return i;
}

size_t SkipBlanks(std::u32string_view line, size_t i)
{
    while (i < line.size() && IsWhiteSpaceChar(line[i]))
        ++i;
    return i;
}

}  // namespace

std::optional<std::u32string> PostalDigits(const std::string& postalCode)
{
    std::u32string digits;
    // Non-digits are dropped wherever they stand; only the digit count decides validity.
    for (const char32_t ch : DecodeUtf8(postalCode)) {
        if (const int value = DigitValue(ch); value >= 0)
            digits.push_back(static_cast<char32_t>(U'0' + value));
    }
    if (digits.size() != 7)
        return std::nullopt;
    return digits;
}

void PlaceDigitsInBoxes(const std::u32string& digits, const PostalBoxes& boxes, AddressPart part,
                        std::vector<AddressGlyph>& out)
{
    for (size_t i = 0; i < boxes.size() && i < digits.size(); ++i) {
        const RectMm& box = boxes[i];
        // The tightest of three limits wins: a box 6 wide and 8 high allows 5.6, 8.8 and 8, so the
        // size is 5.6 and the advance 2.8.
        const double size =
            std::min({box.height * kDigitToBoxHeight, (box.width - 2 * kDigitClearMm) / kDigitInkWidthEm,
                      (box.height - 2 * kDigitClearMm) / kDigitInkHeightEm});
        const double width = size * 0.5;  // a half-width digit's own advance
        out.push_back({std::u32string(1, digits[i]),
                       {box.CentreX() - width / 2, box.CentreY() - size / 2, width, size},
                       size,
                       GlyphFlow::Horizontal,
                       part});
    }
}

std::u32string WithoutPostalCode(std::u32string_view line, const std::optional<std::u32string>& digits)
{
    std::u32string out;
    size_t i = SkipBlanks(line, 0);
    // Stays true while codes or marks are being removed, and turns false at the first character
    // kept. From then on a bare code is left alone and only one after 〒 is removed.
    bool atStart = true;
    while (i < line.size()) {
        const bool mark = line[i] == U'〒';
        const size_t codeStart = mark ? SkipBlanks(line, i + 1) : i;
        const size_t end = digits && (mark || atStart) ? CodeEnd(line, codeStart, *digits) : std::u32string_view::npos;
        // A 〒 followed by a digit is not lone, so a code that differs from `digits` keeps its
        // mark.
        const bool loneMark = mark && atStart && (codeStart >= line.size() || DigitValue(line[codeStart]) < 0);
        if (end != std::u32string_view::npos || loneMark) {
            i = SkipBlanks(line, end != std::u32string_view::npos ? end : codeStart);
            continue;
        }
        out.push_back(line[i++]);
        atStart = false;
    }
    return out;
}
