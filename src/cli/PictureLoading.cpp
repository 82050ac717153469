/*
 * Looks up the format before opening anything, so an unrecognised extension fails without a loader
 * being run; failure is set only when false is returned.
 */
#include "cli/PictureLoading.h"

#include <iostream>

#include "codecs/PictureFormats.h"
#include "platform/PictureMessages.h"

bool LoadPictureByExtension(const std::string& path, int nColorMode, LoadedPicture& out, std::string& failure)
{
    const PictureFormat* format = PictureFormatOf(path);
    if (format == nullptr) {
        failure = kMsgExtensionCheck;
        return false;
    }
    const PictureLoadResult read = format->load(path, {.colorMode = nColorMode}, out);
    if (!read) {
        failure = PictureFailureLines(FailureMessageOf(*format, read), read.status, path);
        return false;
    }
    // A successful read may still carry a warning, which leaves the result true.
    if (const std::string warning = PictureWarningText(read.status, path); !warning.empty())
        std::cerr << "hagiro-cli: " << warning << '\n';
    return true;
}
