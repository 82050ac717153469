/*
 * Turns a rendering in a few signal colours into an 8-bit bottom-up DIB, then gives that DIB a
 * frame box. MapRenderedPixels has to run first: it writes an index for each pixel it covers, so a
 * later run would erase the frame, and PaintFrameIntoDib finds the pixels it may paint by their
 * background index. Both work in place on the caller's DibBlock and return without a change when
 * IsTextPicture refuses it.
 */
#include "text/TextPicture.h"

#include <QImage>

#include <algorithm>

#include "imaging/CRgn.h"
#include "imaging/DibQuery.h"
#include "model/CWaku.h"

namespace {

void SetTableEntry(DibBlock& picture, uint8_t index, COLORREF color)
{
    // Table entries follow the info header, four bytes each in the order blue, green, red,
    // reserved; index 153 starts 612 bytes after the header.
    uint8_t* entry = picture.Data() + kInfoHeaderSize + 4 * size_t{index};
    entry[0] = GetBValue(color);
    entry[1] = GetGValue(color);
    entry[2] = GetRValue(color);
    entry[3] = 0;
}

COLORREF AsInk(COLORREF color)
{
    // The mask drops the top byte, so white is recognised whatever that byte holds.
    return (color & 0xFFFFFF) == RGB(255, 255, 255) ? kWhiteInk : color;
}

// True when the block is an 8-bit picture of our own layout that holds all its rows.
bool IsTextPicture(const DibBlock& picture)
{
    // The size test comes first so that the header reads stay inside the block. A negative height,
    // which marks a top-down DIB, is refused below along with zero.
    if (picture.IsNull() || picture.Size() < kPaletteDibPrefix || !DibHasInfoHeader(picture.Data()))
        return false;
    const uint8_t* dib = picture.Data();
    const int32_t width = DibGetWidth(dib);
    const int32_t height = DibGetHeight(dib);
    if (DibGetBitCount(dib) != 8 || width <= 0 || height <= 0)
        return false;
    return kPaletteDibPrefix + DibRowStride(static_cast<size_t>(width)) * static_cast<size_t>(height) <= picture.Size();
}

uint8_t ClassifyRendered(QRgb pixel)
{
    // The mask drops alpha, which Format_RGB32 sets to 0xFF. Blended edge shades reach the default
    // and become background.
    switch (pixel & 0xFFFFFF) {
    case 0x000000: return kTextIndex;
    case 0xFF0000: return kShadowIndex;
    case 0x0000FF: return kOutlineIndex;
    default: return kBackgroundIndex;
    }
}

}  // namespace

void MapRenderedPixels(const QImage& rendered, DibBlock& picture, const TextInks& inks)
{
    if (!IsTextPicture(picture))
        return;
    const int32_t width = DibGetWidth(picture.Data());
    const int32_t height = DibGetHeight(picture.Data());
    const size_t stride = DibRowStride(static_cast<size_t>(width));
    const QImage image = rendered.convertToFormat(QImage::Format_RGB32);
    const int rows = std::min<int>(height, image.height());
    const int columns = std::min<int>(width, image.width());
    uint8_t* bits = picture.Data() + kPaletteDibPrefix;
    for (int i = 0; i < rows; ++i) {
        const auto* source = reinterpret_cast<const QRgb*>(image.constScanLine(i));
        // A DIB stores its bottom row first: with height 10, image row 0 goes to row 9.
        uint8_t* target = bits + static_cast<size_t>(height - 1 - i) * stride;
        for (int j = 0; j < columns; ++j)
            target[j] = ClassifyRendered(source[j]);
    }
    SetTableEntry(picture, kBackgroundIndex, RGB(255, 255, 255));
    SetTableEntry(picture, kTextIndex, AsInk(inks.text));
    SetTableEntry(picture, kShadowIndex, AsInk(inks.shadow));
    SetTableEntry(picture, kOutlineIndex, AsInk(inks.outline));
}

void PaintFrameIntoDib(DibBlock& picture, int frameType, int width, uint8_t red, uint8_t green, uint8_t blue,
                       const CPalette& palette)
{
    if (!IsTextPicture(picture))
        return;
    const COLORREF frame = RGB(red, green, blue);
    // Integer percentages: 200 gives 140 dark and 250 light, while 220 would give 275 and is
    // capped at 255.
    const COLORREF dark = RGB(red * 70 / 100, green * 70 / 100, blue * 70 / 100);
    const COLORREF light =
        RGB(std::min(red * 125 / 100, 255), std::min(green * 125 / 100, 255), std::min(blue * 125 / 100, 255));
    SetTableEntry(picture, kFrameIndex, frame);
    SetTableEntry(picture, kFrameDarkIndex, dark);
    SetTableEntry(picture, kFrameLightIndex, light);

    const auto frameIndex = static_cast<uint8_t>(palette.GetNearestPaletteIndex(frame));
    const auto darkIndex = static_cast<uint8_t>(palette.GetNearestPaletteIndex(dark));
    const auto lightIndex = static_cast<uint8_t>(palette.GetNearestPaletteIndex(light));

    const int32_t w = DibGetWidth(picture.Data());
    const int32_t h = DibGetHeight(picture.Data());
    const int32_t a = width;
    // Coordinates count rows from the bottom row of the picture.
    const POINT lowerRight[] = {{0, 0}, {w, 0}, {w, h}, {w - a - 1, h - a - 1}, {w - a - 1, a}, {a, a}};
    // With w 100, h 50 and a 4 the inner corners of both polygons are (4, 4) and (95, 45).
    const POINT upperLeft[] = {{0, 0}, {a, a}, {a, h - a - 1}, {w - a - 1, h - a - 1}, {w, h}, {0, h}};
    CRgn regionA;
    CRgn regionB;
    regionA.CreatePolygonRgn(lowerRight, 6, PolyFillMode::Alternate);
    regionB.CreatePolygonRgn(upperLeft, 6, PolyFillMode::Alternate);

    const bool raised = frameType == CWaku::kRaised;
    const bool sunken = frameType == CWaku::kSunken;
    const size_t stride = DibRowStride(static_cast<size_t>(w));
    uint8_t* bits = picture.Data() + kPaletteDibPrefix;
    for (int32_t r = 0; r < h; ++r) {
        uint8_t* row = bits + static_cast<size_t>(r) * stride;
        for (int32_t x = 0; x < w; ++x) {
            // A pixel that lies in both regions counts as lower right, since regionA is asked
            // first. For a type neither raised nor sunken the band pixels stay background while
            // the interior still gets the frame colour.
            if (row[x] != kBackgroundIndex)
                continue;
            if (regionA.PtInRegion(x, r)) {
                if (raised || sunken)
                    row[x] = raised ? darkIndex : lightIndex;
            } else if (regionB.PtInRegion(x, r)) {
                if (raised || sunken)
                    row[x] = raised ? lightIndex : darkIndex;
            } else {
                row[x] = frameIndex;
            }
        }
    }
}
