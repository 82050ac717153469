/*
 * Turns a list of words into a ground. ParseGroundWords chooses by the first word and passes the
 * whole list to the helper for that kind. The result holds either a look with no problem, or no
 * look with the problem and the word that caused it. The first bad word ends the reading.
 */
#include "design/GroundLook.h"

#include <cmath>

#include "design/DesignNumber.h"

namespace {

// The last field stays None because it speaks only for trouble inside a pattern's own text, which
// ParsePattern reports itself.
GroundLookResult Problem(GroundLookProblem problem, std::string_view word)
{
    return {std::nullopt, problem, std::string(word), WagaraLookProblem::None};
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

GroundLookResult ParseGradient(const std::vector<std::string>& words)
{
    GroundLook look;
    look.kind = GroundKind::Gradient;
    // The kind, the shape and two colours are required; this also keeps the fixed indexes below in
    // range.
    if (words.size() < 4)
        return Problem(GroundLookProblem::MissingValue, words[0]);
    if (words[1] == "radial")
        look.gradient = GradientShape::Radial;
    else if (words[1] != "linear")
        return Problem(GroundLookProblem::UnknownWord, words[1]);
    for (size_t i = 2; i < 4; ++i) {
        const std::optional<DesignRgb> colour = ParseDesignRgb(words[i]);
        if (!colour)
            return Problem(GroundLookProblem::BadColour, words[i]);
        look.colours.push_back(*colour);
    }
    // Options after the colours: "angle=45" passes "45" on to be read. If angle= is repeated, the
    // last one counts.
    for (size_t i = 4; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (!word.starts_with("angle="))
            return Problem(GroundLookProblem::UnknownWord, word);
        const std::optional<double> angle = DesignNumberOf(word.substr(6));
        // The same range as EncodeGroundBlock's clamp, so an accepted angle is only rounded when
        // it is stored.
        if (!angle || std::abs(*angle) > 360)
            return Problem(GroundLookProblem::BadNumber, word);
        look.angleDeg = *angle;
    }
    return {look, GroundLookProblem::None, {}, WagaraLookProblem::None};
}

GroundLookResult ParsePattern(const std::vector<std::string>& words)
{
    GroundLook look;
    look.kind = GroundKind::Pattern;
    std::string patternText;
    for (size_t i = 1; i < words.size(); ++i) {
        const std::string_view word = words[i];
        // Words that are not band= are joined again for ParseWagaraLook to judge, so "pattern a
        // band=top:20 b" passes on "a b".
        if (!word.starts_with("band=")) {
            patternText += std::string(i == 1 ? "" : " ") + words[i];
            continue;
        }
        const std::string_view value = word.substr(5);
        // "top:20" splits into the edge "top" and the width 20. Without a colon the whole value is
        // taken as the edge, but the width stays empty and the word is refused.
        const size_t colon = value.find(':');
        const std::optional<BandEdge> edge = EdgeOf(value.substr(0, colon));
        const std::optional<double> mm =
            colon == std::string_view::npos ? std::nullopt : DesignNumberOf(value.substr(colon + 1));
        // A width of 0 is refused here, as no band is asked for by leaving the word out. An
        // unknown edge is reported as BadNumber too, with the whole word.
        if (!edge || !mm || *mm <= 0 || *mm > kMaxBandMm)
            return Problem(GroundLookProblem::BadNumber, word);
        look.band = *edge;
        look.bandMm = *mm;
    }
    const WagaraLookResult pattern = ParseWagaraLook(patternText);
    // Hands on the pattern parser's own word and problem, so the caller can tell what was wrong
    // inside the text.
    if (!pattern.look)
        return {std::nullopt, GroundLookProblem::Pattern, pattern.word, pattern.problem};
    look.pattern = *pattern.look;
    return {look, GroundLookProblem::None, {}, WagaraLookProblem::None};
}

GroundLookResult ParsePicture(const std::vector<std::string>& words)
{
    // The path is the second word just as it stands, so one with spaces must arrive as a single
    // word.
    if (words.size() < 2 || words[1].empty())
        return Problem(GroundLookProblem::MissingValue, words[0]);
    GroundLook look;
    look.kind = GroundKind::Picture;
    look.picturePath = words[1];
    // White unless a colour word below replaces it, so a picture's look ends up with exactly one
    // colour.
    look.colours = {{255, 255, 255}};
    // The fit and the colour may come in either order, and a later one replaces an earlier one.
    for (size_t i = 2; i < words.size(); ++i) {
        if (words[i] == "cover") {
            look.fit = PictureFit::Cover;
        } else if (words[i] == "fit") {
            look.fit = PictureFit::Fit;
        } else if (const std::optional<DesignRgb> colour = ParseDesignRgb(words[i])) {
            look.colours = {*colour};
        } else {
            return Problem(GroundLookProblem::UnknownWord, words[i]);
        }
    }
    return {look, GroundLookProblem::None, {}, WagaraLookProblem::None};
}

}  // namespace

GroundLookResult ParseGroundWords(const std::vector<std::string>& words)
{
    // The helpers read words[0] without checking, so an empty list must stop here.
    if (words.empty())
        return Problem(GroundLookProblem::Empty, "");
    const std::string& kind = words[0];
    if (kind == "none") {
        if (words.size() > 1)
            return Problem(GroundLookProblem::UnknownWord, words[1]);
        // "none" succeeds with a default look, so callers can tell it from a failure, which has no
        // look.
        return {GroundLook{}, GroundLookProblem::None, {}, WagaraLookProblem::None};
    }
    if (kind == "colour" || kind == "color") {
        if (words.size() < 2)
            return Problem(GroundLookProblem::MissingValue, kind);
        // Extra words are refused instead of ignored, and the first of them is reported.
        if (words.size() > 2)
            return Problem(GroundLookProblem::UnknownWord, words[2]);
        const std::optional<DesignRgb> colour = ParseDesignRgb(words[1]);
        if (!colour)
            return Problem(GroundLookProblem::BadColour, words[1]);
        GroundLook look;
        look.kind = GroundKind::Colour;
        look.colours = {*colour};
        return {look, GroundLookProblem::None, {}, WagaraLookProblem::None};
    }
    if (kind == "gradient")
        return ParseGradient(words);
    if (kind == "pattern")
        return ParsePattern(words);
    if (kind == "picture")
        return ParsePicture(words);
    return Problem(GroundLookProblem::UnknownKind, kind);
}
