#pragma once
// Finds the Orientation tag of a JPEG file's EXIF block: the payload of an APP1 marker, which
// begins with "Exif\0\0" and a TIFF header. Any bytes are safe: every offset is checked against
// the data there, and anything missing, damaged or out of range reads as Normal.

#include <cstddef>
#include <cstdint>

#include "imaging/DibOrient.h"

Orientation ExifOrientation(const uint8_t* app1, size_t size);
