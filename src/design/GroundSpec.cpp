/*
 * Turns the words of a ground's text form into a spec, or into a problem with the word that caused
 * it. ParseGroundWords looks at the first word and passes the whole list to the parser for that
 * kind, so the parsers may rely on words[0] being there. Parsing stops at the first problem and
 * returns no half-filled spec.
 */
#include "design/GroundSpec.h"

#include <cmath>

#include "design/DesignNumber.h"

namespace {

// The word is copied into the result, so it outlives the caller's list.
GroundSpecResult Problem(GroundSpecProblem problem, std::string_view word)
{
    return {std::nullopt, problem, std::string(word), WagaraSpecProblem::None};
}

std::optional<BandEdge> EdgeOf(std::string_view word)
{
    if (word == "top")
        return BandEdge::Top;
    if (word == "bottom")
        return BandEdge::Bottom;
    if (word == "left")
        return BandEdge::Left;
    if (word == "right")
        return BandEdge::Right;
    return std::nullopt;
}

GroundSpecResult ParseGradient(const std::vector<std::string>& words)
{
    GroundSpec spec;
    spec.kind = GroundKind::Gradient;
    // The kind, the shape and two colours are required, which makes the fixed indexes below valid.
    if (words.size() < 4)
        return Problem(GroundSpecProblem::MissingValue, words[0]);
    if (words[1] == "radial")
        spec.gradient = GradientShape::Radial;
    else if (words[1] != "linear")
        return Problem(GroundSpecProblem::UnknownWord, words[1]);
    for (size_t i = 2; i < 4; ++i) {
        const std::optional<DesignRgb> colour = ParseDesignRgb(words[i]);
        if (!colour)
            return Problem(GroundSpecProblem::BadColour, words[i]);
        spec.colours.push_back(*colour);
    }
    // A repeated angle replaces the earlier one. Both -360 and 360 are accepted, and the angle is
    // stored for a radial gradient too, where the painter does not read it.
    for (size_t i = 4; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (!word.starts_with("angle="))
            return Problem(GroundSpecProblem::UnknownWord, word);
        const std::optional<double> angle = DesignNumberOf(word.substr(6));
        if (!angle || std::abs(*angle) > 360)
            return Problem(GroundSpecProblem::BadNumber, word);
        spec.angleDeg = *angle;
    }
    return {spec, GroundSpecProblem::None, {}, WagaraSpecProblem::None};
}

GroundSpecResult ParsePattern(const std::vector<std::string>& words)
{
    GroundSpec spec;
    spec.kind = GroundKind::Pattern;
    std::string patternText;
    for (size_t i = 1; i < words.size(); ++i) {
        const std::string_view word = words[i];
        // Words other than the band are joined again with spaces for the pattern's own parser, so
        // the band may stand among them: "A band=top:20 B" leaves "A B".
        if (!word.starts_with("band=")) {
            patternText += std::string(i == 1 ? "" : " ") + words[i];
            continue;
        }
        const std::string_view value = word.substr(5);
        const size_t colon = value.find(':');
        const std::optional<BandEdge> edge = EdgeOf(value.substr(0, colon));
        // For "band=top:20" the colon is at 3, giving the edge "top" and the number "20". Without
        // a colon the number stays empty, and the check below reports the whole word as BadNumber,
        // as it does for an unknown edge, a width of zero or less, or one above kMaxBandMm.
        const std::optional<double> mm =
            colon == std::string_view::npos ? std::nullopt : DesignNumberOf(value.substr(colon + 1));
        if (!edge || !mm || *mm <= 0 || *mm > kMaxBandMm)
            return Problem(GroundSpecProblem::BadNumber, word);
        spec.band = *edge;
        spec.bandMm = *mm;
    }
    const WagaraSpecResult pattern = ParseWagaraSpec(patternText);
    // The pattern parser's own word and problem are passed on, so the caller can report the exact
    // cause.
    if (!pattern.spec)
        return {std::nullopt, GroundSpecProblem::Pattern, pattern.word, pattern.problem};
    spec.pattern = *pattern.spec;
    return {spec, GroundSpecProblem::None, {}, WagaraSpecProblem::None};
}

GroundSpecResult ParsePicture(const std::vector<std::string>& words)
{
    // An empty path counts as missing, since an empty word can still arrive in the list.
    if (words.size() < 2 || words[1].empty())
        return Problem(GroundSpecProblem::MissingValue, words[0]);
    GroundSpec spec;
    spec.kind = GroundKind::Picture;
    spec.picturePath = words[1];
    spec.colours = {{255, 255, 255}};
    // The options may come in any order and the last of each sort wins. A malformed colour ends up
    // as UnknownWord here, because nothing marks the word as meant for a colour.
    for (size_t i = 2; i < words.size(); ++i) {
        if (words[i] == "cover") {
            spec.fit = PictureFit::Cover;
        } else if (words[i] == "fit") {
            spec.fit = PictureFit::Fit;
        } else if (const std::optional<DesignRgb> colour = ParseDesignRgb(words[i])) {
            spec.colours = {*colour};
        } else {
            return Problem(GroundSpecProblem::UnknownWord, words[i]);
        }
    }
    return {spec, GroundSpecProblem::None, {}, WagaraSpecProblem::None};
}

}  // namespace

GroundSpecResult ParseGroundWords(const std::vector<std::string>& words)
{
    // Must come before words[0] is read.
    if (words.empty())
        return Problem(GroundSpecProblem::Empty, "");
    const std::string& kind = words[0];
    if (kind == "none") {
        if (words.size() > 1)
            return Problem(GroundSpecProblem::UnknownWord, words[1]);
        return {GroundSpec{}, GroundSpecProblem::None, {}, WagaraSpecProblem::None};
    }
    if (kind == "colour" || kind == "color") {
        if (words.size() < 2)
            return Problem(GroundSpecProblem::MissingValue, kind);
        if (words.size() > 2)
            return Problem(GroundSpecProblem::UnknownWord, words[2]);
        const std::optional<DesignRgb> colour = ParseDesignRgb(words[1]);
        if (!colour)
            return Problem(GroundSpecProblem::BadColour, words[1]);
        GroundSpec spec;
        spec.kind = GroundKind::Colour;
        spec.colours = {*colour};
        return {spec, GroundSpecProblem::None, {}, WagaraSpecProblem::None};
    }
    if (kind == "gradient")
        return ParseGradient(words);
    if (kind == "pattern")
        return ParsePattern(words);
    if (kind == "picture")
        return ParsePicture(words);
    return Problem(GroundSpecProblem::UnknownKind, kind);
}
