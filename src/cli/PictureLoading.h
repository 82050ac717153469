#pragma once
// Loads a picture file with the editor's loaders, the format chosen by the file's extension in the
// table of picture formats, as the batch commands share it.

#include <string>

#include "codecs/LoadedPicture.h"

// true with the picture in out; false with the program's two lines for the failure in failure:
// the fixed message, then the reason. A picture read despite damaged data is loaded, and the
// warning printed on standard error.
bool LoadPictureByExtension(const std::string& path, int nColorMode, LoadedPicture& out, std::string& failure);
