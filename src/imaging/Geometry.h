#pragma once
// The plain point and rectangle records that pictures, regions and clips are placed with.
// A rectangle's right and bottom edges are exclusive.

#include <cstdint>

struct POINT {
    int32_t x = 0;
    int32_t y = 0;

    bool operator==(const POINT&) const = default;
};

struct RECT {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    bool operator==(const RECT&) const = default;
};
