#pragma once
// A 和柄 pattern as the user chose it: which pattern, how large its motif is (mm), how far it is
// turned, its two or three colours (the ground first) and, for the scattered and textured ones,
// the seed of their chance. It has a text form, read and written here, that the card file, the
// batch tool and the templates share:
//   seigaiha scale=8 angle=0 colors=#1e3a6e,#ffffff seed=1
// colors= takes two or three #rrggbb values (separated by commas or spaces) or a preset's name
// (ai, 藍, kohaku, 紅白 ...). Missing words keep the pattern's defaults.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/DesignColour.h"
#include "design/WagaraKinds.h"

inline constexpr double kWagaraMinScaleMm = 2;
inline constexpr double kWagaraMaxScaleMm = 100;
inline constexpr size_t kWagaraMinColours = 2;
inline constexpr size_t kWagaraMaxColours = 3;

struct WagaraLook {
    WagaraKind kind = WagaraKind::Seigaiha;
    double scaleMm = 10;  // the motif's size, kWagaraMinScaleMm .. kWagaraMaxScaleMm
    double angleDeg = 0;  // 0 .. below 360, clockwise
    std::vector<DesignRgb> colours;  // ground, lines or shapes, and an optional accent
    uint32_t seed = 1;

    friend bool operator==(const WagaraLook&, const WagaraLook&) = default;
};

struct WagaraPreset {
    const char* id;  // in the text form
    const char* name;  // as the user reads it
    std::vector<DesignRgb> colours;
};

// 紅白, 金, 藍, 若草, 墨, 桜, 和紙 and the two for New Year's cards, 紺金 and 朱金.
const std::vector<WagaraPreset>& WagaraPresets();
const WagaraPreset* FindWagaraPreset(std::string_view idOrName);

enum class WagaraLookProblem {
    None,
    Empty,  // no pattern named
    UnknownPattern,  // word: the name
    UnknownWord,  // word: the key or word
    BadNumber,  // word: the value
    OutOfRange,  // word: the value
    BadColour,  // word: the colour
    ColourCount,  // fewer than two or more than three colours
};

struct WagaraLookResult {
    std::optional<WagaraLook> look;
    WagaraLookProblem problem = WagaraLookProblem::None;
    std::string word;  // the part of the text the problem is about
};

// The pattern the text names with its defaults, changed by the words that follow.
WagaraLookResult ParseWagaraLook(std::string_view text);
// The text form; ParseWagaraLook gives the look back.
std::string FormatWagaraLook(const WagaraLook& look);

// The look a pattern starts from: its usual size, no turn, its usual colours.
WagaraLook DefaultWagaraLook(WagaraKind kind);
