#pragma once
// Paper as a user names it: the postcard sheet "はがき" (also "hagaki"), a size in millimetres
// "WIDTHxHEIGHT" (decimals allowed), or the name of a standard paper (A4, B5, Letter, ...), which
// the printing layer looks up among the sizes it knows.

#include <optional>
#include <string>
#include <string_view>

struct PaperName {
    enum class Kind { Hagaki, Millimetres, Standard };
    Kind kind = Kind::Standard;
    double widthMm = 0;    // Millimetres only
    double heightMm = 0;   // Millimetres only
    std::string standard;  // Standard only: the name as written, without surrounding spaces
};

// A side in millimetres outside these limits names no paper anybody prints on; the upper one
// also keeps page sizes in printer pixels far from integer overflow.
inline constexpr double kMinPaperSideMm = 10;
inline constexpr double kMaxPaperSideMm = 2000;

// Nothing when the text cannot name a paper: empty, a size out of limits or not two plain
// decimal numbers, a standard name that is not 1 to 32 ASCII letters and digits.
std::optional<PaperName> ParsePaperName(std::string_view text);
