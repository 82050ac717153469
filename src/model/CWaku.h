#pragma once
// A bevelled frame box: the box a text block may carry and the raised frame around each
// thumbnail cell. It is never stored in the card file; a text block's box starts with the
// defaults below. How a box is drawn belongs to the text drawing code.

#include <cstdint>

class CWaku {
public:
    static constexpr int kNoFrame = 0;
    static constexpr int kRaised = 1;
    static constexpr int kSunken = 2;

    void Init(int type, int bevelWidth, uint8_t red, uint8_t green, uint8_t blue);

    int m_nType = kNoFrame;
    int m_nBevelWidth = 3;  // in device units
    uint8_t m_byRed = 192;
    uint8_t m_byGreen = 192;
    uint8_t m_byBlue = 192;
};
