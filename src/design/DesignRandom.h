#pragma once
// The chance in the program's designs (scattered blossoms, gold leaf, paper fibres, a seal's worn
// edge): a small generator of our own, so that one seed gives the same design on every machine
// and in every version (the standard library's distributions may differ between libraries).

#include <cstdint>

class DesignRandom {
public:
    explicit DesignRandom(uint64_t seed) : m_state(seed) {}

    uint64_t Next()
    {
        // splitmix64
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // In [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    double Between(double low, double high) { return low + (high - low) * Unit(); }

private:
    uint64_t m_state;
};
