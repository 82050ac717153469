#include "address/AddressNumbers.h"

#include <array>

#include "address/AddressText.h"

namespace {

constexpr std::u32string_view kKanjiDigits = U"〇一二三四五六七八九";
// Words that join the numbers of a block number, longest first so that 番地 wins over 番.
constexpr std::array<std::u32string_view, 5> kBlockWords = {U"丁目", U"番地", U"番", U"号", U"階"};
// What may follow a number within its unit: a room, a floor, a wing.
constexpr std::u32string_view kRoomWords = U"室階棟館";
// Floors typed as 12F.
constexpr std::u32string_view kFloorLetters = U"FＦfｆ";

bool IsKanjiNumeral(char32_t ch)
{
    return kKanjiDigits.find(ch) != std::u32string_view::npos || ch == U'十' || ch == U'百' || ch == U'千';
}

bool IsHyphen(char32_t ch)
{
    switch (ch) {
    case U'-':
    case U'\u2010':
    case U'\u2011':
    case U'\u2012':
    case U'\u2013':
    case U'\u2014':
    case U'\u2015':
    case U'\u2212':
    case U'\uFF0D':
    case U'\uFF70':
    case U'\u30FC': return true;
    default: return false;
    }
}

bool IsLetter(char32_t ch)
{
    return ClassOf(ch) == CharClass::Latin;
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
    const bool arabic = DigitValue(line[start]) >= 0;
    const auto isNumeral = [arabic](char32_t ch) { return arabic ? DigitValue(ch) >= 0 : IsKanjiNumeral(ch); };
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

// What a unit is, for where a line may break around it.
enum class UnitKind { Character, Space, Word, Number };

struct Token {
    std::vector<Piece> pieces;
    UnitKind kind = UnitKind::Character;
    bool room = false;  // a number with a room or floor unit (1203号室, 12F)

    char32_t First() const { return pieces.front().kind == Piece::Kind::Text ? pieces.front().text.front() : U'0'; }
    char32_t Last() const { return pieces.back().kind == Piece::Kind::Text ? pieces.back().text.back() : U'0'; }
};

// A run of katakana (with ・ between them) or of Latin letters and digits, from `start`.
size_t WordEnd(std::u32string_view line, size_t start)
{
    const CharClass word = ClassOf(line[start]);
    size_t i = start + 1;
    while (i < line.size()) {
        const CharClass next = ClassOf(line[i]);
        const bool inWord = word == CharClass::Katakana
                                ? next == CharClass::Katakana ||
                                      (line[i] == U'・' && i + 1 < line.size() && ClassOf(line[i + 1]) == next)
                                : next == CharClass::Latin || next == CharClass::Digit || line[i] == U'&' ||
                                      line[i] == U'\'' || line[i] == U'.';
        if (!inWord)
            break;
        ++i;
    }
    return i;
}

// The letters and room units typed right after a number (5B, 12F, 1203号室).
size_t NumberSuffixEnd(std::u32string_view line, size_t i, Token& token)
{
    while (i < line.size() && (IsLetter(line[i]) || kRoomWords.find(line[i]) != std::u32string_view::npos)) {
        token.room = token.room || kRoomWords.find(line[i]) != std::u32string_view::npos ||
                     kFloorLetters.find(line[i]) != std::u32string_view::npos;
        token.pieces.push_back({Piece::Kind::Text, std::u32string(1, line[i])});
        ++i;
    }
    return i;
}

std::vector<Token> Tokenise(std::u32string_view line)
{
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < line.size()) {
        Token token;
        size_t end = i + 1;
        const char32_t ch = line[i];
        const CharClass cls = ClassOf(ch);
        std::vector<Piece> number;
        if (DigitValue(ch) >= 0 || IsKanjiNumeral(ch))
            number = BlockNumberAt(line, i, end);
        if (!number.empty()) {
            token.kind = UnitKind::Number;
            token.pieces = std::move(number);
            end = NumberSuffixEnd(line, end, token);
        } else if (cls == CharClass::Katakana || cls == CharClass::Latin) {
            token.kind = UnitKind::Word;
            end = WordEnd(line, i);
            token.pieces.push_back({Piece::Kind::Text, std::u32string(line.substr(i, end - i))});
        } else {
            // A kanji numeral that is no block number belongs to the place name it starts (三条).
            if (IsKanjiNumeral(ch) && end < line.size() && ClassOf(line[end]) == CharClass::Kanji)
                ++end;
            token.kind = cls == CharClass::Space ? UnitKind::Space : UnitKind::Character;
            token.pieces.push_back({Piece::Kind::Text, std::u32string(line.substr(i, end - i))});
        }
        tokens.push_back(std::move(token));
        i = end;
    }
    return tokens;
}

// Characters that may not start a column join the unit before them; those that may not end one,
// the unit after them.
std::vector<Token> KeptTogether(std::vector<Token> tokens)
{
    std::vector<Token> out;
    bool joinNext = false;
    for (Token& token : tokens) {
        const bool joinPrevious = !out.empty() && out.back().kind != UnitKind::Space && token.kind != UnitKind::Space &&
                                  (joinNext || MayNotStartLine(token.First()));
        if (joinPrevious) {
            Token& previous = out.back();
            previous.pieces.insert(previous.pieces.end(), token.pieces.begin(), token.pieces.end());
            previous.room = previous.room || token.room;
            if (token.kind == UnitKind::Number)
                previous.kind = UnitKind::Number;
        } else {
            out.push_back(std::move(token));
        }
        joinNext = out.back().kind != UnitKind::Space && MayNotEndLine(out.back().Last());
    }
    return out;
}

BreakPreference PreferenceBefore(const Token& previous, const Token& token)
{
    if (token.kind == UnitKind::Space)
        return BreakPreference::Never;
    if (previous.kind == UnitKind::Space)
        return BreakPreference::AtSpace;
    if (previous.kind == UnitKind::Number || (token.kind == UnitKind::Number && token.room))
        return BreakPreference::BeforeBuilding;
    // A block number belongs with the town it numbers.
    if (token.kind == UnitKind::Number)
        return BreakPreference::BetweenKanji;
    const CharClass before = ClassOf(previous.Last());
    const CharClass after = ClassOf(token.First());
    if (before != after && before != CharClass::Other && after != CharClass::Other)
        return BreakPreference::ScriptBoundary;
    return BreakPreference::BetweenKanji;
}

std::u32string KanjiPositional(std::u32string_view digits)
{
    std::u32string out;
    for (const char32_t ch : digits)
        out.push_back(kKanjiDigits[static_cast<size_t>(DigitValue(ch))]);
    return out;
}

// 1 to 99 with 十 (十, 十二, 二十, 二十五); anything else digit by digit.
std::u32string KanjiTens(std::u32string_view digits)
{
    if (digits.empty() || digits.size() > 2 || DigitValue(digits[0]) == 0)
        return KanjiPositional(digits);
    const int value = digits.size() == 1 ? DigitValue(digits[0]) : DigitValue(digits[0]) * 10 + DigitValue(digits[1]);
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
    return static_cast<char32_t>(U'０' + DigitValue(ch));
}

bool IsCounted(const Piece* next)
{
    if (!next || next->kind != Piece::Kind::Text)
        return false;
    for (const std::u32string_view word : kBlockWords)
        if (next->text.starts_with(word))
            return true;
    return kFloorLetters.find(next->text.front()) != std::u32string_view::npos;
}

// The style the automatic choice takes for a number from what stands around it: counted
// numbers read as words (五番十二号, 二十一階), a group between hyphens of two digits as one
// side-by-side pair (so that 2-11-15 is not read as 2-1-1-1-5), single digits as kanji.
DigitStyle StyleInContext(const Piece* previous, const Piece& number, const Piece* next)
{
    const bool hyphenGroup =
        (previous && previous->kind == Piece::Kind::Hyphen) || (next && next->kind == Piece::Kind::Hyphen);
    if (hyphenGroup && !IsCounted(next))
        return number.text.size() == 2 ? DigitStyle::SideBySide : DigitStyle::KanjiPositional;
    return DigitStyle::KanjiTens;
}

void AppendNumber(CellRun& unit, std::u32string_view digits, AddressDirection direction, DigitStyle style)
{
    if (DigitValue(digits[0]) < 0) {  // kanji numerals are kept as written
        for (const LayoutCell& cell : PlainCells(digits, direction))
            unit.push_back(cell);
        return;
    }
    if (direction == AddressDirection::Horizontal) {
        for (const char32_t ch : digits)
            unit.push_back(
                {std::u32string(1, static_cast<char32_t>(U'0' + DigitValue(ch))), 0.5, GlyphFlow::Horizontal});
        return;
    }
    switch (style) {
    case DigitStyle::Auto:
    case DigitStyle::KanjiPositional:
    case DigitStyle::KanjiTens:
        for (const char32_t ch : style == DigitStyle::KanjiTens ? KanjiTens(digits) : KanjiPositional(digits))
            unit.push_back({std::u32string(1, ch), 1.0, GlyphFlow::Vertical});
        return;
    case DigitStyle::SideBySide:
        if (digits.size() == 2) {
            std::u32string pair;
            for (const char32_t ch : digits)
                pair.push_back(static_cast<char32_t>(U'0' + DigitValue(ch)));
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
    case HyphenStyle::VerticalBar: return {U"｜", 1.0, GlyphFlow::VerticalUpright};
    case HyphenStyle::No: return {U"の", 1.0, GlyphFlow::Vertical};
    case HyphenStyle::LongVowel: break;
    }
    return {U"ー", 1.0, GlyphFlow::Vertical};
}

CellRun CellsOf(const Token& token, AddressDirection direction, DigitStyle digits, HyphenStyle hyphens)
{
    const bool automatic = digits == DigitStyle::Auto && direction == AddressDirection::Vertical;
    CellRun cells;
    for (size_t i = 0; i < token.pieces.size(); ++i) {
        const Piece& piece = token.pieces[i];
        const Piece* previous = i > 0 ? &token.pieces[i - 1] : nullptr;
        const Piece* next = i + 1 < token.pieces.size() ? &token.pieces[i + 1] : nullptr;
        switch (piece.kind) {
        case Piece::Kind::Number:
            AppendNumber(cells, piece.text, direction, automatic ? StyleInContext(previous, piece, next) : digits);
            break;
        case Piece::Kind::Hyphen: cells.push_back(HyphenCell(direction, hyphens)); break;
        case Piece::Kind::Text: {
            // A floor typed 12F reads 十二階 once the digits are kanji.
            const bool floor = automatic && previous && previous->kind == Piece::Kind::Number &&
                               piece.text.size() == 1 && kFloorLetters.find(piece.text[0]) != std::u32string_view::npos;
            for (const LayoutCell& cell : PlainCells(floor ? U"階" : piece.text, direction))
                cells.push_back(cell);
            break;
        }
        }
    }
    return cells;
}

}  // namespace

std::vector<LineUnit> AddressLineUnits(std::u32string_view line, AddressDirection direction, DigitStyle digits,
                                       HyphenStyle hyphens)
{
    const std::vector<Token> tokens = KeptTogether(Tokenise(FullWidthKana(line)));
    std::vector<LineUnit> units;
    units.reserve(tokens.size());
    for (size_t i = 0; i < tokens.size(); ++i) {
        LineUnit unit{CellsOf(tokens[i], direction, digits, hyphens), BreakPreference::Never,
                      tokens[i].kind == UnitKind::Space};
        if (i > 0)
            unit.before = PreferenceBefore(tokens[i - 1], tokens[i]);
        units.push_back(std::move(unit));
    }
    return units;
}
