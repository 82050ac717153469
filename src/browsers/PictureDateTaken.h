#pragma once
// When the picture at path was taken, for ordering the image browser: the EXIF date of a photo
// that records one, otherwise the file's modification time, both as "YYYY:MM:DD HH:MM:SS" so they
// compare as text.

#include <string>
#include <vector>

std::string PictureDateTaken(const std::string& path);

// The dates of many pictures, in the order of paths, read side by side: each read waits on the
// disk far more than on the processor, so a folder of a phone's photos sorts in a fraction of the
// time one read after another takes on the window's thread.
std::vector<std::string> PictureDatesTaken(const std::vector<std::string>& paths);
