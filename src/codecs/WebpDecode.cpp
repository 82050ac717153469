/*
 * Decodes the first frame of a WebP file, still or animated, into an RgbaPicture. WebpDecodeBytes
 * checks signature and features, opens a demuxer, checks the canvas sides and allocates a zeroed
 * canvas. DecodeFirstFrame fills the frame's place on it, Oriented turns the rows if the EXIF
 * chunk asks for it, and PictureFromRgbaRows makes the blocks. Each failing step returns its
 * reason at once.
 */
#include "codecs/WebpDecode.h"

#include <webp/decode.h>
#include <webp/demux.h>

#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "codecs/ExifOrientation.h"
#include "imaging/DibOrient.h"

namespace {

constexpr size_t kBytesPerPixel = 4;

struct DemuxFree {
    void operator()(WebPDemuxer* demux) const { WebPDemuxDelete(demux); }
};

// Declared after WebPDemuxGetFrame has succeeded, so every later return releases the iterator.
struct FrameRelease {
    WebPIterator& frame;
    ~FrameRelease() { WebPDemuxReleaseIterator(&frame); }
};

RgbaPicture Fail(PictureStatus status)
{
    return {.status = status};
}

// Codes without a reason of their own leave the switch and become Corrupt. CutShort carries offset
// 0, since libwebp's code does not say where the data ended.
PictureStatus StatusOf(VP8StatusCode code)
{
    switch (code) {
    case VP8_STATUS_OK: return {};
    case VP8_STATUS_OUT_OF_MEMORY: return PictureStatus::Fail(PictureFault::OutOfMemory);
    case VP8_STATUS_NOT_ENOUGH_DATA: return PictureStatus::Fail(PictureFault::CutShort);
    case VP8_STATUS_UNSUPPORTED_FEATURE:
    case VP8_STATUS_BITSTREAM_ERROR:
    case VP8_STATUS_INVALID_PARAM:
    case VP8_STATUS_SUSPENDED:
    case VP8_STATUS_USER_ABORT: break;
    }
    return PictureStatus::Fail(PictureFault::Corrupt);
}

bool IsWebp(const uint8_t* data, size_t size)
{
    // A RIFF header is 12 bytes: "RIFF", a four-byte length, then "WEBP" at offset 8. The size
    // test must come before the comparisons, which read that far.
    return data != nullptr && size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WEBP", 4) == 0;
}

// The orientation its EXIF chunk names; the chunk holds the TIFF data itself, though some
// writers put the JPEG marker's "Exif" prefix in front of it.
Orientation ChunkOrientation(const WebPDemuxer* demux)
{
    WebPChunkIterator chunk;
    if (!WebPDemuxGetChunk(demux, "EXIF", 1, &chunk))
        return Orientation::Normal;
    // Built as an APP1 payload with exactly one prefix, whichever way the chunk was written, so
    // ExifOrientation sees a single form.
    std::vector<uint8_t> app1;
    static constexpr uint8_t kPrefix[] = {'E', 'x', 'i', 'f', 0, 0};
    const bool prefixed =
        chunk.chunk.size >= sizeof kPrefix && std::memcmp(chunk.chunk.bytes, kPrefix, sizeof kPrefix) == 0;
    if (!prefixed)
        app1.assign(std::begin(kPrefix), std::end(kPrefix));
    app1.insert(app1.end(), chunk.chunk.bytes, chunk.chunk.bytes + chunk.chunk.size);
    WebPDemuxReleaseChunkIterator(&chunk);
    return ExifOrientation(app1.data(), app1.size());
}

// The first frame as it is shown: decoded into its place on a see-through canvas.
PictureStatus DecodeFirstFrame(const WebPDemuxer* demux, uint32_t width, uint32_t height, std::vector<uint8_t>& rows)
{
    WebPIterator frame;
    // The demuxer counts frames from 1; 0 would ask for the last one.
    if (!WebPDemuxGetFrame(demux, 1, &frame))
        return PictureStatus::Fail(PictureFault::NoPicture);
    FrameRelease release{frame};
    // The frame must lie wholly on the canvas, because the write address below is computed from
    // its offsets. On a canvas 100 wide, a frame at x 90 with width 20 would end at 110 and is
    // refused. The sums are 64-bit so that they cannot wrap.
    if (frame.x_offset < 0 || frame.y_offset < 0 || frame.width <= 0 || frame.height <= 0 ||
        uint64_t(frame.x_offset) + uint64_t(frame.width) > width ||
        uint64_t(frame.y_offset) + uint64_t(frame.height) > height)
        return PictureStatus::Fail(PictureFault::Corrupt);
    // The stride is the canvas's, not the frame's, so each decoded row lands under the one before.
    // On a canvas 100 wide the stride is 400, and a frame at (10, 5) starts at byte 400 * 5 + 4 *
    // 10 = 2040.
    const size_t stride = kBytesPerPixel * width;
    uint8_t* at = rows.data() + stride * size_t(frame.y_offset) + kBytesPerPixel * size_t(frame.x_offset);
    // The room from the frame's first pixel to the end of the canvas, which libwebp takes as its
    // limit for writing.
    const size_t available = rows.size() - (at - rows.data());
    if (WebPDecodeBGRAInto(frame.fragment.bytes, frame.fragment.size, at, available, static_cast<int>(stride)) ==
        nullptr)
        return PictureStatus::Fail(PictureFault::Corrupt);
    return {};
}

// The rows turned upright.
std::vector<uint8_t> Oriented(const std::vector<uint8_t>& rows, uint32_t width, uint32_t height,
                              Orientation orientation, uint32_t& outWidth, uint32_t& outHeight)
{
    const bool swap = OrientationSwapsSides(orientation);
    outWidth = swap ? height : width;
    outHeight = swap ? width : height;
    // Turning keeps the number of pixels, so the size is the same even when the sides swap.
    std::vector<uint8_t> out(rows.size());
    for (uint32_t y = 0; y < outHeight; ++y)
        for (uint32_t x = 0; x < outWidth; ++x) {
            uint32_t sx = 0;
            uint32_t sy = 0;
            // Goes from each upright pixel back to its stored one, so every output pixel is filled
            // exactly once.
            OrientationStoredPosition(orientation, width, height, x, y, sx, sy);
            std::memcpy(out.data() + kBytesPerPixel * (size_t{outWidth} * y + x),
                        rows.data() + kBytesPerPixel * (size_t{width} * sy + sx), kBytesPerPixel);
        }
    return out;
}

}  // namespace

RgbaPicture WebpDecodeBytes(const uint8_t* data, size_t size)
{
    if (!IsWebp(data, size))
        return Fail(PictureStatus::Fail(PictureFault::NotThisFormat));
    WebPBitstreamFeatures features;
    // Asked before the demuxer is opened, since it gives a status code where WebPDemux gives just
    // null.
    if (VP8StatusCode code = WebPGetFeatures(data, size, &features); code != VP8_STATUS_OK)
        return Fail(StatusOf(code));
    // The demuxer refers to these bytes without copying them, so data must stay in place until
    // demux is gone.
    const WebPData whole{data, size};
    std::unique_ptr<WebPDemuxer, DemuxFree> demux(WebPDemux(&whole));
    if (!demux)
        return Fail(PictureStatus::Fail(PictureFault::Corrupt));
    // The canvas: for a still picture its own sides, for an animation the sides all frames share.
    const int64_t width = WebPDemuxGetI(demux.get(), WEBP_FF_CANVAS_WIDTH);
    const int64_t height = WebPDemuxGetI(demux.get(), WEBP_FF_CANVAS_HEIGHT);
    if (PictureStatus sides = CheckLibraryPictureSides(width, height); !sides)
        return Fail(sides);

    std::vector<uint8_t> rows;
    try {
        // Zero bytes mean alpha 0, so whatever the first frame does not cover stays see-through.
        rows.assign(kBytesPerPixel * size_t(width) * size_t(height), 0);
    } catch (const std::bad_alloc&) {
        return Fail(PictureStatus::Fail(PictureFault::OutOfMemory));
    }
    if (PictureStatus frame = DecodeFirstFrame(demux.get(), uint32_t(width), uint32_t(height), rows); !frame)
        return Fail(frame);
    // An animation gets a mask even without alpha of its own, because its first frame may leave
    // part of the canvas uncovered.
    const bool withAlpha = features.has_alpha != 0 || features.has_animation != 0;
    const Orientation orientation = ChunkOrientation(demux.get());
    uint32_t uprightWidth = uint32_t(width);
    uint32_t uprightHeight = uint32_t(height);
    if (orientation != Orientation::Normal) {
        try {
            // Replaces the sides along with the rows: a 40 x 30 canvas on its side becomes 30 x
            // 40, and the stride below must follow the new width.
            rows = Oriented(rows, uint32_t(width), uint32_t(height), orientation, uprightWidth, uprightHeight);
        } catch (const std::bad_alloc&) {
            return Fail(PictureStatus::Fail(PictureFault::OutOfMemory));
        }
    }
    return PictureFromRgbaRows(rows.data(), kBytesPerPixel * size_t{uprightWidth}, ChannelOrder::Bgra, uprightWidth,
                               uprightHeight, withAlpha);
}
