// export-gif IN.pst OUT.gif: the card built as the card window builds it and written by the
// window's GIF export.
#include <string>
#include <vector>

#include "cli/BatchCard.h"
#include "cli/CliCommand.h"
#include "output/GifExport.h"
#include "platform/SafeFileWrite.h"

namespace {

int ExportGifCommand(const std::vector<std::string>& args)
{
    if (args.size() != 2)
        return CliFail("usage: export-gif IN.pst OUT.gif");
    StderrMessageService messages;
    BatchCard batch;
    std::string error;
    if (!BuildBatchCard(args[0], batch, error))
        return CliFail(error);
    const OutputResult result = ExportGif(batch.Slots(), batch.card, batch.rcCard, nullptr, args[1]);
    if (!result.Ok())
        return CliFail(WriteFailureText(kMsgGifSaveFailed, args[1], OutputFailureReason(result)));
    ReportMissingPictures(batch);
    return 0;
}

const bool registered = RegisterCliCommand("export-gif", {"IN.pst OUT.gif", ExportGifCommand});

}  // namespace
