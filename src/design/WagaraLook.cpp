/*
 * Turns a pattern's look into one line of text and back: the pattern's word first, then key=value
 * words. ParseWagaraLook starts from the usual look of that pattern and lets each word replace one
 * field, so whatever the text leaves out keeps its default. The readers it calls return a problem,
 * or nothing when all went well, and the first problem ends the parse. FormatWagaraLook writes
 * every field out, defaults too.
 */
#include "design/WagaraLook.h"

#include <charconv>
#include <cmath>

#include "design/DesignNumber.h"

namespace {

constexpr double kFullTurn = 360;
constexpr uint32_t kDefaultSeed = 1;

// The words are views into the text, which must outlive them. Commas part words just as spaces do,
// so a list of colours arrives as several words.
std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == ',' || text[i] == '\n'))
            ++i;
        const size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != ',' && text[i] != '\n')
            ++i;
        // Separators at the end of the text leave nothing after them; without this test they would
        // add an empty word.
        if (i > start)
            words.push_back(text.substr(start, i - start));
    }
    return words;
}

// The word is copied, so the result may outlive the parsed text.
WagaraLookResult Problem(WagaraLookProblem problem, std::string_view word)
{
    return {std::nullopt, problem, std::string(word)};
}

// The number after "key=", its range checked; the problem otherwise.
std::optional<WagaraLookResult> ReadNumber(std::string_view value, double low, double high, double& out)
{
    const std::optional<double> number = DesignNumberOf(value);
    if (!number)
        return Problem(WagaraLookProblem::BadNumber, value);
    if (*number < low || *number > high)
        return Problem(WagaraLookProblem::OutOfRange, value);
    // Written only once the number has passed, so a refused scale leaves the default in place.
    // Both limits themselves are allowed.
    out = *number;
    return std::nullopt;
}

// colors=: a preset's name, or the colours in this word and the #-words after it.
std::optional<WagaraLookResult> ReadColours(const std::vector<std::string_view>& words, size_t& i,
                                            std::string_view first, WagaraLook& look)
{
    // A preset settles the colours alone: a #-word after its name is not read here, and the caller
    // refuses it as an unknown word.
    if (const WagaraPreset* preset = FindWagaraPreset(first)) {
        look.colours = preset->colours;
        return std::nullopt;
    }
    std::vector<DesignRgb> colours;
    std::string_view word = first;
    while (true) {
        const std::optional<DesignRgb> colour = ParseDesignRgb(word);
        if (!colour)
            return Problem(WagaraLookProblem::BadColour, word);
        colours.push_back(*colour);
        if (colours.size() > kWagaraMaxColours)
            return Problem(WagaraLookProblem::ColourCount, word);
        // Only looks at the next word, so one such as seed=3 is left for the caller.
        if (i + 1 >= words.size() || words[i + 1].empty() || words[i + 1][0] != '#')
            break;
        // Leaves i on the last word used, as the caller's loop adds one. In "sumi
        // colors=#112233,#445566 seed=3" i goes from 1 to 2 here, and the loop goes on with seed=3
        // at 3.
        word = words[++i];
    }
    if (colours.size() < kWagaraMinColours)
        return Problem(WagaraLookProblem::ColourCount, first);
    // Replaced only after the whole list has been read and counted.
    look.colours = std::move(colours);
    return std::nullopt;
}

}  // namespace

const std::vector<WagaraPreset>& WagaraPresets()
{
    // The order of the colours matters, as the tiles pick them by index: ground, main colour,
    // accent.
    static const std::vector<WagaraPreset> presets = {
        {"kohaku", "紅白", {{0xc7, 0x1f, 0x37}, {0xff, 0xfb, 0xf5}, {0xe8, 0xc2, 0x6a}}},
        {"kin", "金", {{0xc9, 0xa2, 0x4c}, {0xfb, 0xf0, 0xc8}, {0x8e, 0x6b, 0x23}}},
        {"ai", "藍", {{0x1c, 0x30, 0x5c}, {0xf4, 0xf6, 0xfb}, {0x7e, 0x9c, 0xc9}}},
        {"wakakusa", "若草", {{0xee, 0xf3, 0xd9}, {0x7b, 0xa2, 0x3f}, {0xc3, 0xd8, 0x25}}},
        {"sumi", "墨", {{0xf6, 0xf3, 0xec}, {0x3b, 0x3a, 0x39}, {0x9e, 0x9a, 0x94}}},
        {"sakura", "桜", {{0xfd, 0xee, 0xf2}, {0xe8, 0x9c, 0xb4}, {0xc8, 0x4f, 0x76}}},
        {"konkin", "紺金", {{0x1b, 0x23, 0x45}, {0xd6, 0xb0, 0x4f}, {0xf3, 0xe3, 0xa6}}},
        {"shukin", "朱金", {{0xb8, 0x2a, 0x25}, {0xe2, 0xbf, 0x5a}, {0xf8, 0xe8, 0xb0}}},
        {"washi", "和紙", {{0xf7, 0xf2, 0xe6}, {0xc9, 0xbc, 0xa3}, {0xa8, 0x98, 0x7c}}},
    };
    return presets;
}

const WagaraPreset* FindWagaraPreset(std::string_view idOrName)
{
    for (const WagaraPreset& preset : WagaraPresets()) {
        if (idOrName == preset.id || idOrName == preset.name)
            return &preset;
    }
    return nullptr;
}

WagaraLook DefaultWagaraLook(WagaraKind kind)
{
    const WagaraKindRow& row = WagaraKindOf(kind);
    WagaraLook look;
    look.kind = kind;
    look.scaleMm = row.scaleMm;
    look.angleDeg = 0;
    look.seed = kDefaultSeed;
    // If the row's word names no preset, the colours stay as WagaraLook set them up.
    if (const WagaraPreset* preset = FindWagaraPreset(row.preset))
        look.colours = preset->colours;
    return look;
}

WagaraLookResult ParseWagaraLook(std::string_view text)
{
    const std::vector<std::string_view> words = Words(text);
    // Also true for a text of nothing but spaces and commas.
    if (words.empty())
        return Problem(WagaraLookProblem::Empty, text);
    const WagaraKindRow* row = FindWagaraKind(words[0]);
    if (!row)
        return Problem(WagaraLookProblem::UnknownPattern, words[0]);
    WagaraLook look = DefaultWagaraLook(row->kind);
    // A key given twice is read twice, and the later value wins.
    for (size_t i = 1; i < words.size(); ++i) {
        const std::string_view word = words[i];
        const size_t equals = word.find('=');
        if (equals == std::string_view::npos)
            return Problem(WagaraLookProblem::UnknownWord, word);
        const std::string_view key = word.substr(0, equals);
        const std::string_view value = word.substr(equals + 1);
        std::optional<WagaraLookResult> problem;
        if (key == "scale") {
            problem = ReadNumber(value, kWagaraMinScaleMm, kWagaraMaxScaleMm, look.scaleMm);
        } else if (key == "angle") {
            double angle = 0;
            problem = ReadNumber(value, -kFullTurn, kFullTurn, angle);
            // Brings the angle into 0 up to but not including 360: -90 becomes 270, and 360
            // becomes 0. The turn is added first because fmod keeps the sign of a negative number.
            look.angleDeg = std::fmod(angle + kFullTurn, kFullTurn);
        } else if (key == "seed") {
            double seed = 0;
            // The upper limit also protects the cast below, which is undefined for a double that
            // does not fit.
            problem = ReadNumber(value, 0, UINT32_MAX, seed);
            // 2.5 lies within the range but is no whole number, and the cast would quietly make it
            // 2.
            if (!problem && seed != std::floor(seed))
                problem = Problem(WagaraLookProblem::BadNumber, value);
            look.seed = static_cast<uint32_t>(seed);
        } else if (key == "colors" || key == "colours") {
            // Allows a space after the sign, as in "colors= #112233 #445566": the list then starts
            // at the next word.
            if (value.empty() && i + 1 < words.size()) {
                ++i;
                problem = ReadColours(words, i, words[i], look);
            } else {
                problem = ReadColours(words, i, value, look);
            }
        } else {
            return Problem(WagaraLookProblem::UnknownWord, word);
        }
        if (problem)
            return *problem;
    }
    return {look, WagaraLookProblem::None, {}};
}

std::string FormatWagaraLook(const WagaraLook& look)
{
    const auto number = [](double value) {
        char buffer[32];
        // to_chars writes the shortest digits that read back as the same double, with a point in
        // every locale. It adds no closing zero, so the string is cut at end.
        const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
        return error == std::errc() ? std::string(buffer, end) : std::string("0");
    };
    std::string text = WagaraKindOf(look.kind).id;
    text += " scale=" + number(look.scaleMm);
    text += " angle=" + number(look.angleDeg);
    text += " colors=";
    for (size_t i = 0; i < look.colours.size(); ++i)
        text += (i == 0 ? "" : ",") + FormatDesignRgb(look.colours[i]);
    text += " seed=" + std::to_string(look.seed);
    return text;
}
