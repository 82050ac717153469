#pragma once
// When a photo was taken, as its EXIF block records it (DateTimeOriginal, else DateTime), and the
// EXIF block of a JPEG file found from its first bytes without decoding the picture. Any bytes are
// safe: every offset is checked against the data there; anything missing or damaged gives empty.

#include <cstddef>
#include <cstdint>
#include <string>

// "YYYY:MM:DD HH:MM:SS" from an APP1 payload beginning with "Exif\0\0", or empty.
std::string ExifDateTaken(const uint8_t* app1, size_t size);

// The payload of the first EXIF APP1 marker among the markers before the picture data, as an
// offset and length into data; false when there is none.
bool FindJpegExif(const uint8_t* data, size_t size, size_t& offset, size_t& length);
