/*
 * Builds an 8-bit DIB in memory together with the palette that goes with it. The constructor fills
 * the colour table once, and CreateCanvas copies that table into each new canvas with its last
 * entry swapped for the fill colour. The new block and palette replace the members only after both
 * have been made.
 */
#include "model/CHaikei.h"

#include <cstring>

#include "imaging/DibCreate.h"
#include "imaging/DibPalette.h"
#include "imaging/DibQuery.h"

CHaikei::CHaikei()
{
    for (int g = 0; g < 4; ++g)
        for (int b = 0; b < 8; ++b)
            for (int r = 0; r < 8; ++r) {
                RGBQUAD& entry = m_aColors[static_cast<size_t>(64 * g + 8 * b + r)];
                entry.rgbRed = static_cast<uint8_t>(32 * r + 31);
                entry.rgbGreen = static_cast<uint8_t>(64 * g + 63);
                entry.rgbBlue = static_cast<uint8_t>(32 * b + 31);
            }
    // These two replace loop results: entry 0 would be (31, 63, 31) and entry 1 (63, 63, 31).
    m_aColors[0] = RGBQUAD{0, 0, 0, 0};
    m_aColors[1] = RGBQUAD{255, 255, 255, 0};
}

int CHaikei::CreateCanvas(int width, int height, COLORREF fill)
{
    m_nCanvasWidth = static_cast<uint16_t>(width);
    m_nCanvasHeight = static_cast<uint16_t>(height);

    DibBlock canvas = DibBlock::Allocate(
        DibCreatedSize(static_cast<uint32_t>(m_nCanvasWidth), static_cast<uint32_t>(m_nCanvasHeight), 8, 1024));
    if (!canvas)
        return 0;
    uint8_t* dib = canvas.Data();
    DibWriteStandardHeader(dib, m_nCanvasWidth, m_nCanvasHeight, 8);

    // The fill colour goes into a copy, so m_aColors keeps its built entry 255 for the next
    // canvas.
    std::array<RGBQUAD, 256> table = m_aColors;
    table[kFillIndex] = RGBQUAD{GetBValue(fill), GetGValue(fill), GetRValue(fill), 0};
    std::memcpy(dib + kInfoHeaderSize, table.data(), sizeof table);

    const size_t stride = DibRowStride(static_cast<size_t>(m_nCanvasWidth));
    for (int r = 0; r < m_nCanvasHeight; ++r)
        std::memset(dib + kPaletteDibPrefix + stride * static_cast<size_t>(r), kFillIndex,
                    static_cast<size_t>(m_nCanvasWidth));

    // The palette is made from the canvas block, so the colour table has to be in place by now.
    CPalette palette;
    if (!DibCreatePalette(canvas, palette))
        return 0;
    m_hCanvas = std::move(canvas);
    m_pCanvasPalette = palette;
    return 1;
}
