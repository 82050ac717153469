#pragma once
// Gradation: the channels of a true-colour picture multiplied by a brightness factor (percent)
// that repeats periodically across the picture.

#include <cstdint>
#include <optional>
#include <vector>

#include "imaging/DibBlock.h"
#include "imaging/EnumFromNumber.h"

// The numbers are the ones stored and given on the command line.
enum class GradationDirection { Columns = 0, Rows = 1, FromBottomRight = 2, FromBottomLeft = 3 };
enum class GradationShape { Rising = 0, Falling = 1, Triangle = 2, Sine = 3 };

constexpr std::optional<GradationDirection> GradationDirectionFromNumber(int number)
{
    return EnumFromNumber(number, GradationDirection::Columns, GradationDirection::FromBottomLeft);
}

constexpr std::optional<GradationShape> GradationShapeFromNumber(int number)
{
    return EnumFromNumber(number, GradationShape::Rising, GradationShape::Sine);
}

// The channels a gradation changes.
struct GradationChannels {
    bool red = true;
    bool green = true;
    bool blue = true;
};

// max and min: percent (swapped when given the wrong way round); pitch: periods across the
// profile (at least 1). A new true-colour block; null for a picture in another form (the palette
// form has no gradation) or when memory runs out.
DibBlock DibGradation(const DibBlock& block, GradationDirection direction, GradationShape shape, int max, int min,
                      int pitch, GradationChannels channels);

// One period of factors (percent) for a profile of the given length: entry s is the factor of
// every profile index whose remainder by the period is s.
std::vector<int32_t> GradationPeriod(GradationShape shape, int max, int min, int pitch, int32_t length);
