// op NAME [ARGS] ... PICTURE OUT.png: loads a picture as the editor does, applies one or more
// picture operations in order through the image clip, and writes the result like decode. With a
// watermark the alpha is the mask AND the pattern, rows matched from the bottom.
#include <optional>
#include <string>
#include <vector>

#include "cli/CliCommand.h"
#include "cli/PictureEditWords.h"
#include "cli/PictureLoading.h"
#include "cli/PngOutput.h"
#include "codecs/LoadedPicture.h"
#include "model/CClipDIB2.h"
#include "model/PictureEdit.h"
#include "platform/ClipMessages.h"

namespace {

// Only the displayed size of a rotated clip depends on these (a vertical card's drawing area).
constexpr PictureLimits kVerticalCardArea{282, 410};

int RunOperations(const std::vector<std::string>& args)
{
    if (args.size() < 3)
        return CliFail("usage: op NAME [ARGS]... PICTURE OUT.png");
    std::vector<PictureEdit> edits;
    if (const std::string error = ParsePictureEdits(std::span(args).first(args.size() - 2), "op", edits);
        !error.empty())
        return CliFail(error);
    if (edits.empty())
        return CliFail("usage: op NAME [ARGS]... PICTURE OUT.png");

    const std::string& picturePath = args[args.size() - 2];
    const std::string& outPath = args.back();
    LoadedPicture loaded;
    std::string failure;
    if (!LoadPictureByExtension(picturePath, kColorModeTrueColor, loaded, failure))
        return CliFail(failure);
    CClipDIB2 clip;
    std::optional<ClipMessage> message;
    clip.SetMessageSink([&](ClipMessage said) { message = said; });
    if (!clip.Adopt(std::move(loaded)))
        return CliFail(ClipMessageText(ClipMessage::OutOfMemory));

    for (const PictureEdit& edit : edits) {
        message.reset();
        if (const ClipResult result = ApplyPictureEdit(clip, edit, kVerticalCardArea); !result)
            return CliFail(message ? ClipMessageText(*message) : PictureEditRefusal("op", edit, result));
    }
    const DibBlock* pattern = clip.PatternOn() ? &clip.Pattern() : nullptr;
    std::string reason;
    if (!WritePicturePng(clip.Dib(), clip.ShownMask(), outPath, reason, pattern))
        return CliFail(PngWriteFailure(outPath, reason));
    return 0;
}

const bool registered =
    RegisterCliCommand("op", {"NAME [ARGS]... PICTURE OUT.png  (" + PictureEditSynopsis() + ")", RunOperations});

}  // namespace
