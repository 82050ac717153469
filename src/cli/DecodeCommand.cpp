// decode PICTURE OUT.png: reads a picture with the editor's loaders (colour mode 0) and writes it
// as RGBA PNG, alpha from the mask.
#include <string>

#include "cli/CliCommand.h"
#include "cli/PictureLoading.h"
#include "cli/PngOutput.h"
#include "codecs/LoadedPicture.h"

namespace {

int Decode(const std::vector<std::string>& args)
{
    if (args.size() != 2)
        return CliFail("usage: decode PICTURE OUT.png");
    LoadedPicture picture;
    std::string failure;
    if (!LoadPictureByExtension(args[0], kColorModeTrueColor, picture, failure))
        return CliFail(failure);
    std::string reason;
    if (!WritePicturePng(picture.picture, &picture.mask, args[1], reason))
        return CliFail(PngWriteFailure(args[1], reason));
    return 0;
}

const bool registered = RegisterCliCommand("decode", {"PICTURE OUT.png", Decode});

}  // namespace
