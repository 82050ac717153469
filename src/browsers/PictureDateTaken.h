#pragma once
// When the picture at path was taken, for ordering the image browser: the EXIF date of a photo
// that records one, otherwise the file's modification time, both as "YYYY:MM:DD HH:MM:SS" so they
// compare as text.

#include <string>

std::string PictureDateTaken(const std::string& path);
