#pragma once
// Paper as a user names it: a Japanese sheet by its Japanese or romanised name (はがき / hagaki,
// 往復はがき / ofuku, L判 / L, 2L判 / 2L), a size in millimetres "WIDTHxHEIGHT" (decimals allowed),
// or the name of a standard paper (A4, B5, Letter, ...), which the printing layer looks up among
// the sizes it knows.

#include <optional>
#include <string>
#include <string_view>

struct PaperName {
    enum class Kind { Japanese, Millimetres, Standard };
    Kind kind = Kind::Standard;
    double widthMm = 0;  // Japanese and Millimetres
    double heightMm = 0;  // Japanese and Millimetres
    std::string standard;  // Standard: the name as written, without surrounding spaces;
        // Japanese: the sheet's Japanese name ("はがき")
};

// The Japanese sheets a card is printed on, portrait, in millimetres.
struct JapanesePaper {
    const char* name;  // as the print dialogs show it
    const char* romanised;  // as scripts may write it, any case
    double widthMm;
    double heightMm;
};
inline constexpr JapanesePaper kJapanesePapers[] = {
    {"はがき", "hagaki", 100, 148},
    {"往復はがき", "ofuku", 148, 200},
    {"L判", "L", 89, 127},
    {"2L判", "2L", 127, 178},
};

// A side in millimetres outside these limits names no paper anybody prints on; the upper one
// also keeps page sizes in printer pixels far from integer overflow.
inline constexpr double kMinPaperSideMm = 10;
inline constexpr double kMaxPaperSideMm = 2000;

// Nothing when the text cannot name a paper: empty, a size out of limits or not two plain
// decimal numbers, a standard name that is not 1 to 32 ASCII letters and digits.
std::optional<PaperName> ParsePaperName(std::string_view text);
