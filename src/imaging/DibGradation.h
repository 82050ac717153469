#pragma once
// Gradation: the channels of a true-colour picture multiplied by a brightness factor (percent)
// that repeats periodically across the picture.

#include <cstdint>
#include <vector>

#include "imaging/DibBlock.h"

enum class GradationDirection { Columns = 0, Rows = 1, FromBottomRight = 2, FromBottomLeft = 3 };
enum class GradationShape { Rising = 0, Falling = 1, Triangle = 2, Sine = 3 };

// direction and distribution: 0 to 3 as above; max and min: percent (swapped when given the
// wrong way round); pitch: periods across the profile (at least 1); red, green, blue: 1 to change
// that channel. A new true-colour block; null for a picture in another form (the palette form
// has no gradation), an unknown direction or distribution, or when memory runs out.
DibBlock DibGradation(const DibBlock& block, int direction, int distribution, int max, int min, int pitch, int red,
                      int green, int blue);

// One period of factors (percent) for a profile of the given length: entry s is the factor of
// every profile index whose remainder by the period is s. Empty for an unknown distribution.
std::vector<int32_t> GradationPeriod(int distribution, int max, int min, int pitch, int32_t length);
