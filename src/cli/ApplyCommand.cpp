// apply IN.pst OUT.pst SLOT NAME [ARGS]...: rebuilds the card as the window does, applies picture
// operations to the picture in SLOT as the window's tools do when the result is kept, records them
// in the card and saves it; render then shows the edits.
#include <optional>
#include <string>
#include <vector>

#include "cli/BatchCard.h"
#include "cli/CliCommand.h"
#include "cli/CliNumbers.h"
#include "cli/PictureEditWords.h"
#include "platform/CardFileMessages.h"
#include "platform/ClipMessages.h"

namespace {

constexpr const char* kUsage = "usage: apply IN.pst OUT.pst SLOT NAME [ARGS]...";

int Apply(const std::vector<std::string>& args)
{
    if (args.size() < 4)
        return CliFail(kUsage);
    const std::optional<int> slot = WholeNumberIn(args[2], 0, kPictureSlotCount - 1);
    if (!slot)
        return CliFail("apply: SLOT must be a picture slot from 0 to " + std::to_string(kPictureSlotCount - 1));
    std::vector<PictureEdit> edits;
    if (const std::string error = ParsePictureEdits(std::span(args).subspan(3), "apply", edits); !error.empty())
        return CliFail(error);

    StderrMessageService messages;
    BatchCard batch;
    std::string error;
    if (!BuildBatchCard(args[0], batch, error))
        return CliFail(error);
    CClipDIB2* clip = batch.items.m_pImage[static_cast<size_t>(*slot)].get();
    if (batch.card.m_nImgState[static_cast<size_t>(*slot)] != IMG_PRESENT || clip == nullptr)
        return CliFail("apply: no picture in slot " + args[2]);

    const PictureLimits limits{batch.rcCard.width(), batch.rcCard.height()};
    std::optional<ClipMessage> message;
    clip->SetMessageSink([&](ClipMessage said) { message = said; });
    for (const PictureEdit& edit : edits) {
        message.reset();
        // A trim or a frame takes the place of the one before, so it is tried on the picture as its
        // file holds it (a trim is in its pixels) and the picture is then made again with it.
        const bool remade = FindPictureEdit(edit.kind)->place != EditPlace::Appended;
        std::unique_ptr<CClipDIB2> source;
        if (remade && !(source = CardItems::SourcePicture(batch.card, *slot)))
            return CliFail("apply: the picture of slot " + args[2] + " cannot be read again");
        CClipDIB2& tried = remade ? *source : *clip;
        tried.SetMessageSink([&](ClipMessage said) { message = said; });
        if (const ClipResult result = ApplyPictureEdit(tried, edit, limits); !result)
            return CliFail(message ? ClipMessageText(*message) : PictureEditRefusal("apply", edit, result));
        batch.card.RecordPictureEdit(*slot, edit);
        if (remade) {
            if (!batch.items.RebuildPicture(batch.card, *slot, nullptr, limits))
                return CliFail("apply: the picture of slot " + args[2] + " cannot be read again");
            clip = batch.items.m_pImage[static_cast<size_t>(*slot)].get();
            clip->SetMessageSink([&](ClipMessage said) { message = said; });
        }
    }
    if (const CardFileResult written = batch.card.WriteFile(args[1]); !written)
        return CliFail(CardFileProblemText(written));
    return 0;
}

const bool registered = RegisterCliCommand("apply", {"IN.pst OUT.pst SLOT NAME [ARGS]...", Apply});

}  // namespace
