#pragma once
// JPEG fixtures made with libjpeg's compressor in the test, so no sample file is needed.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <jpeglib.h>

struct JpegFixture {
    uint32_t width = 8;
    uint32_t height = 8;
    J_COLOR_SPACE space = JCS_RGB;  // JCS_RGB, JCS_GRAYSCALE or JCS_CMYK
    bool progressive = false;
    int quality = 100;
    // Component values of pixel (x, y), y from the top.
    std::function<std::vector<uint8_t>(uint32_t, uint32_t)> sample;
};

std::vector<uint8_t> EncodeJpeg(const JpegFixture& fixture);

// An APP1 payload as cameras write it: "Exif\0\0", a TIFF header in the chosen byte order and a
// first directory holding a few tags with the Orientation tag (SHORT) among them.
std::vector<uint8_t> ExifBlock(uint16_t orientation, bool bigEndian);
// The JPEG with an APP1 marker holding payload placed right after its start-of-image marker.
std::vector<uint8_t> WithApp1(const std::vector<uint8_t>& jpeg, const std::vector<uint8_t>& payload);

// Writes bytes to a fresh file in the test's temporary folder and returns its path.
std::string WriteTempFile(const std::string& name, const std::vector<uint8_t>& bytes);
