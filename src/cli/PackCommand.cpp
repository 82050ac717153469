// pack IN.pst OUT.pst: the card written with the photo file of every picture inside it.
// unpack IN.pst FOLDER: the photos the card carries written into FOLDER, and the card rewritten
// in place to name those files instead of carrying them; the files written are printed a line each.
#include <filesystem>
#include <iostream>
#include <string>

#include "card/PhotoPacking.h"
#include "cli/BatchCard.h"
#include "cli/CliCommand.h"
#include "model/CHagiroDoc.h"
#include "model/FileBytes.h"
#include "platform/CardFileMessages.h"

namespace {

constexpr const char* kMsgNoFolder = "写真の書き出し先のフォルダーを作れません。";

int Pack(const std::vector<std::string>& args)
{
    if (args.size() != 2)
        return CliFail("usage: pack IN.pst OUT.pst");
    CHagiroDoc card;
    std::string error;
    if (!ReadBatchCardFile(args[0], card, error))
        return CliFail(error);
    if (const PackResult packed = PackCardPhotos(card, PackChoice::All); !packed)
        return CliFail(PackFailureText(packed));
    if (const CardFileResult written = card.WriteFile(args[1]); !written)
        return CliFail(CardFileProblemText(written));
    return 0;
}

int Unpack(const std::vector<std::string>& args)
{
    if (args.size() != 2)
        return CliFail("usage: unpack IN.pst FOLDER");
    CHagiroDoc card;
    std::string error;
    if (!ReadBatchCardFile(args[0], card, error))
        return CliFail(error);
    std::error_code made;
    std::filesystem::create_directories(args[1], made);
    if (made)
        return CliFail(std::string(kMsgNoFolder) + "\n" + args[1] + "\n" + WriteErrorText(made.value()));
    const UnpackResult unpacked = UnpackCardPhotos(card, args[1]);
    if (!unpacked)
        return CliFail(UnpackFailureText(unpacked));
    if (const CardFileResult written = card.WriteFile(args[0]); !written)
        return CliFail(CardFileProblemText(written));
    for (const std::string& file : unpacked.written)
        std::cout << file << '\n';
    return 0;
}

const bool packRegistered = RegisterCliCommand("pack", {"IN.pst OUT.pst", Pack});
const bool unpackRegistered = RegisterCliCommand("unpack", {"IN.pst FOLDER", Unpack});

}  // namespace
