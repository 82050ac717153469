// resave IN.pst OUT.pst: reads a card and writes it back through the document's own Serialize.
#include <string>

#include "cli/BatchCard.h"
#include "cli/CliCommand.h"
#include "model/CHagiroDoc.h"
#include "platform/CardFileMessages.h"

namespace {

int Resave(const std::vector<std::string>& args)
{
    if (args.size() != 2)
        return CliFail("usage: resave IN.pst OUT.pst");
    CHagiroDoc doc;
    std::string error;
    // Only a card read whole is written: a damaged one would be saved with its losses.
    if (!ReadBatchCardFile(args[0], doc, error))
        return CliFail(error);
    if (const CardFileResult written = doc.WriteFile(args[1]); !written)
        return CliFail(CardFileProblemText(written));
    return 0;
}

const bool registered = RegisterCliCommand("resave", {"IN.pst OUT.pst", Resave});

}  // namespace
