#include "address/AddressNumbers.h"

#include <array>

#include "address/AddressText.h"

namespace {

constexpr std::u32string_view kKanjiDigits = U"〇一二三四五六七八九";
// Words that join the numbers of a block number, longest first so that 番地 wins over 番.
constexpr std::array<std::u32string_view, 4> kBlockWords = {U"丁目", U"番地", U"番", U"号"};

int ArabicDigit(char32_t ch)
{
    if (ch >= U'0' && ch <= U'9')
        return static_cast<int>(ch - U'0');
    if (ch >= U'０' && ch <= U'９')
        return static_cast<int>(ch - U'０');
    return -1;
}

bool IsKanjiNumeral(char32_t ch)
{
    return kKanjiDigits.find(ch) != std::u32string_view::npos || ch == U'十' || ch == U'百' || ch == U'千';
}

bool IsHyphen(char32_t ch)
{
    switch (ch) {
    case U'-': case U'\u2010': case U'\u2011': case U'\u2012': case U'\u2013': case U'\u2014': case U'\u2015':
    case U'\u2212': case U'\uFF0D': case U'\uFF70': case U'\u30FC':
        return true;
    default:
        return false;
    }
}

struct Piece {
    enum class Kind { Number, Hyphen, Text } kind;
    std::u32string text;
};

// A block number starting at `start`: numbers joined by hyphens, の or the block words, with a
// block word after the last number kept with it. Empty when no block number starts there; a run
// of kanji numerals alone is a place name (二子玉川), not a block number.
std::vector<Piece> BlockNumberAt(std::u32string_view line, size_t start, size_t& end)
{
    std::vector<Piece> pieces;
    size_t i = start;
    bool joined = false;
    const bool arabic = ArabicDigit(line[start]) >= 0;
    const auto isNumeral = [arabic](char32_t ch) { return arabic ? ArabicDigit(ch) >= 0 : IsKanjiNumeral(ch); };
    while (i < line.size() && isNumeral(line[i])) {
        size_t numberEnd = i;
        while (numberEnd < line.size() && isNumeral(line[numberEnd]))
            ++numberEnd;
        pieces.push_back({Piece::Kind::Number, std::u32string(line.substr(i, numberEnd - i))});
        i = numberEnd;
        if (i >= line.size())
            break;
        const bool numberFollows = i + 1 < line.size() && isNumeral(line[i + 1]);
        if ((IsHyphen(line[i]) && numberFollows)) {
            pieces.push_back({Piece::Kind::Hyphen, {}});
            ++i;
            joined = true;
            continue;
        }
        if (line[i] == U'の' && numberFollows) {
            pieces.push_back({Piece::Kind::Text, U"の"});
            ++i;
            joined = true;
            continue;
        }
        bool word = false;
        for (const std::u32string_view blockWord : kBlockWords) {
            if (line.substr(i).starts_with(blockWord)) {
                pieces.push_back({Piece::Kind::Text, std::u32string(blockWord)});
                i += blockWord.size();
                joined = true;
                word = true;
                break;
            }
        }
        if (!word)
            break;
    }
    if (!arabic && !joined)
        pieces.clear();
    end = i;
    return pieces;
}

std::u32string KanjiPositional(std::u32string_view digits)
{
    std::u32string out;
    for (const char32_t ch : digits)
        out.push_back(kKanjiDigits[static_cast<size_t>(ArabicDigit(ch))]);
    return out;
}

// 1 to 99 with 十 (十, 十二, 二十, 二十五); anything else digit by digit.
std::u32string KanjiTens(std::u32string_view digits)
{
    if (digits.empty() || digits.size() > 2 || ArabicDigit(digits[0]) == 0)
        return KanjiPositional(digits);
    const int value = digits.size() == 1 ? ArabicDigit(digits[0]) : ArabicDigit(digits[0]) * 10 + ArabicDigit(digits[1]);
    const int tens = value / 10;
    const int ones = value % 10;
    std::u32string out;
    if (tens > 1)
        out.push_back(kKanjiDigits[static_cast<size_t>(tens)]);
    if (tens > 0)
        out.push_back(U'十');
    if (ones > 0)
        out.push_back(kKanjiDigits[static_cast<size_t>(ones)]);
    return out;
}

char32_t FullWidthDigit(char32_t ch)
{
    return static_cast<char32_t>(U'０' + ArabicDigit(ch));
}

void AppendNumber(CellRun& unit, std::u32string_view digits, AddressDirection direction, DigitStyle style)
{
    if (ArabicDigit(digits[0]) < 0) {  // kanji numerals are kept as written
        for (const LayoutCell& cell : PlainCells(digits, direction))
            unit.push_back(cell);
        return;
    }
    if (direction == AddressDirection::Horizontal) {
        for (const char32_t ch : digits)
            unit.push_back({std::u32string(1, static_cast<char32_t>(U'0' + ArabicDigit(ch))), 0.5, GlyphFlow::Horizontal});
        return;
    }
    switch (style) {
    case DigitStyle::KanjiPositional:
    case DigitStyle::KanjiTens:
        for (const char32_t ch : style == DigitStyle::KanjiTens ? KanjiTens(digits) : KanjiPositional(digits))
            unit.push_back({std::u32string(1, ch), 1.0, GlyphFlow::Vertical});
        return;
    case DigitStyle::SideBySide:
        if (digits.size() == 2) {
            std::u32string pair;
            for (const char32_t ch : digits)
                pair.push_back(static_cast<char32_t>(U'0' + ArabicDigit(ch)));
            unit.push_back({pair, 1.0, GlyphFlow::SideBySide});
            return;
        }
        [[fallthrough]];
    case DigitStyle::Upright:
        for (const char32_t ch : digits)
            unit.push_back({std::u32string(1, FullWidthDigit(ch)), 1.0, GlyphFlow::Vertical});
        return;
    }
}

LayoutCell HyphenCell(AddressDirection direction, HyphenStyle style)
{
    if (direction == AddressDirection::Horizontal)
        return {U"-", 0.5, GlyphFlow::Horizontal};
    switch (style) {
    case HyphenStyle::VerticalBar:
        return {U"｜", 1.0, GlyphFlow::VerticalUpright};
    case HyphenStyle::No:
        return {U"の", 1.0, GlyphFlow::Vertical};
    case HyphenStyle::LongVowel:
        break;
    }
    return {U"ー", 1.0, GlyphFlow::Vertical};
}

// Letters and spaces typed half-width stand upright in a vertical address as full-width ones.
char32_t VerticalForm(char32_t ch)
{
    if (ch == U' ')
        return U'\u3000';
    if (ch > U' ' && ch < 0x7F)
        return ch - 0x21 + 0xFF01;
    return ch;
}

} // namespace

std::vector<CellRun> AddressLineUnits(std::u32string_view line, AddressDirection direction, DigitStyle digits,
                                      HyphenStyle hyphens)
{
    std::vector<CellRun> units;
    size_t i = 0;
    while (i < line.size()) {
        size_t end = i;
        const bool numeral = ArabicDigit(line[i]) >= 0 || IsKanjiNumeral(line[i]);
        std::vector<Piece> pieces = numeral ? BlockNumberAt(line, i, end) : std::vector<Piece>{};
        if (pieces.empty()) {
            const char32_t ch = direction == AddressDirection::Vertical ? VerticalForm(line[i]) : line[i];
            units.push_back(PlainCells(std::u32string_view(&ch, 1), direction));
            ++i;
            continue;
        }
        CellRun unit;
        for (const Piece& piece : pieces) {
            switch (piece.kind) {
            case Piece::Kind::Number:
                AppendNumber(unit, piece.text, direction, digits);
                break;
            case Piece::Kind::Hyphen:
                unit.push_back(HyphenCell(direction, hyphens));
                break;
            case Piece::Kind::Text:
                for (const LayoutCell& cell : PlainCells(piece.text, direction))
                    unit.push_back(cell);
                break;
            }
        }
        units.push_back(std::move(unit));
        i = end;
    }
    return units;
}
