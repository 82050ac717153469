#pragma once
// Loads a picture file with the editor's loaders, the reader chosen by the file's extension
// (.bmp, .gif, .jpg, .clp, in any letter case), as the batch commands share it.

#include <string>

#include "codecs/LoadedPicture.h"

// true with the picture in out; false with the program's own message for the failure in failure.
bool LoadPictureByExtension(const std::string& path, int nColorMode, LoadedPicture& out, std::string& failure);
