#pragma once
// What lies under everything on a card and reaches to its edges and into the bleed beyond: a
// colour, two colours running into each other (straight or from the middle), a 和柄 pattern, or a
// picture that covers the card or fits in it. A pattern may also lie only in a band along one
// edge, the paper showing elsewhere.
//
// Its text form, for the batch tool and the templates:
//   none | colour #rrggbb | gradient linear|radial #rrggbb #rrggbb [angle=DEG]
//   | pattern PATTERN-WORDS [band=top|bottom|left|right:MM] | picture PATH [cover|fit] [#rrggbb]

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/DesignColour.h"
#include "design/WagaraLook.h"

enum class GroundKind { None, Colour, Gradient, Pattern, Picture };
enum class GradientShape { Linear, Radial };
enum class PictureFit { Cover, Fit };
enum class BandEdge { None, Top, Bottom, Left, Right };

inline constexpr double kMaxBandMm = 148;

struct GroundLook {
    GroundKind kind = GroundKind::None;
    // Colour: the first; gradient: from the first to the second; picture: the first where a
    // fitted picture leaves room.
    std::vector<DesignRgb> colours;
    GradientShape gradient = GradientShape::Linear;
    double angleDeg = 90;  // of a straight gradient: 90 runs from the top down
    WagaraLook pattern;
    BandEdge band = BandEdge::None;
    double bandMm = 0;
    std::string picturePath;  // the file system's bytes
    PictureFit fit = PictureFit::Cover;

    bool Empty() const { return kind == GroundKind::None; }
    friend bool operator==(const GroundLook&, const GroundLook&) = default;
};

enum class GroundLookProblem { None, Empty, UnknownKind, MissingValue, BadColour, BadNumber, UnknownWord, Pattern };

struct GroundLookResult {
    std::optional<GroundLook> look;
    GroundLookProblem problem = GroundLookProblem::None;
    std::string word;
    WagaraLookProblem patternProblem = WagaraLookProblem::None;
};

// The words of the text form, as the command line gives them (a picture's path is one word).
GroundLookResult ParseGroundWords(const std::vector<std::string>& words);
