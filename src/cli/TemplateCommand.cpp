// template NAME OUT.pst [--year Y] [--photo PICTURE]: a card made from a template of the gallery,
// for the coming New Year's year or the year given; with a photo, every photo place takes it.
#include <memory>
#include <optional>

#include "address/CardYear.h"
#include "card/PictureImport.h"
#include "card/TemplateGallery.h"
#include "cli/BatchCard.h"
#include "cli/CliCommand.h"
#include "cli/CliNumbers.h"
#include "model/CClipDIB2.h"
#include "model/ShiftJis.h"
#include "platform/AppGlobals.h"
#include "platform/CardFileMessages.h"
#include "platform/ProfileFile.h"
#include "platform/SenderProfile.h"

namespace {

// These bounds apply to a year given with --year; the default from CurrentCardYear() is not
// checked against them.
constexpr int kFirstYear = 1990;
constexpr int kLastYear = 2200;

struct TemplateRequest {
    std::string name;
    std::string out;
    int year = 0;
    std::optional<std::string> photo;
};

// Options may stand before, between or after the two plain words, and a repeated option keeps its
// last value. Nullopt stands for any misuse, which the caller answers with the usage line.
std::optional<TemplateRequest> ParseTemplateRequest(const std::vector<std::string>& args)
{
    TemplateRequest request;
    request.year = CurrentCardYear();
    std::vector<std::string> plain;
    for (size_t i = 0; i < args.size(); ++i) {
        // An option with no word after it is not taken as an option and falls to the plain words:
        // NAME OUT.pst --year makes three of them and is refused below.
        if (args[i] == "--year" && i + 1 < args.size()) {
            const std::optional<int> year = WholeNumberIn(args[++i], kFirstYear, kLastYear);
            if (!year)
                return std::nullopt;
            request.year = *year;
        } else if (args[i] == "--photo" && i + 1 < args.size()) {
            request.photo = args[++i];
        } else {
            plain.push_back(args[i]);
        }
    }
    if (plain.size() != 2)
        return std::nullopt;
    request.name = plain[0];
    request.out = plain[1];
    return request;
}

// The photo's size as the card will show it when it reads the photo again.
std::optional<TemplatePhotoFile> PhotoOf(const std::string& path)
{
    // The reload takes the path in Shift_JIS, so a path that cannot be converted counts as a photo
    // that cannot be read.
    const std::optional<std::string> cardPath = Utf8ToShiftJis(path);
    std::unique_ptr<CClipDIB2> clip;
    if (!cardPath || ReloadPicture(clip, *cardPath) == 0 || !clip)
        return std::nullopt;
    // Keeps the path as it was given, not the converted one; the clip is used only for its size
    // and is released on return.
    return TemplatePhotoFile{path, clip->Width(), clip->Height()};
}

// Runs every check on the request, the template and the photo before the card is made, so a
// failure in any of them returns before the output is written.
int MakeTemplate(const std::vector<std::string>& args)
{
    const std::optional<TemplateRequest> request = ParseTemplateRequest(args);
    // The usage text comes from this command's own registration at the end of the file, so the key
    // here must stay the same as the name registered there.
    if (!request)
        return CliFail("usage: template " + CliCommands().at("template").usage);
    const std::optional<GalleryEntry> entry = FindGalleryEntry(request->name);
    if (!entry)
        return CliFail("そのテンプレートはありません: " + request->name);
    StderrMessageService messages;
    // Stays empty when no photo was asked for, while a photo that was asked for but cannot be read
    // ends the command.
    std::optional<TemplatePhotoFile> photo;
    if (request->photo) {
        photo = PhotoOf(*request->photo);
        if (!photo)
            return CliFail("写真を読み込めません: " + *request->photo);
    }
    const ProfileFile profile(ProfileFile::DefaultPath());
    // Fills the global sender data from the user's profile; this must come before MakeGalleryCard,
    // which is handed that data.
    ReadSenderData(profile, g_SenderData);
    CHagiroDoc card;
    if (const CardFileResult made = MakeGalleryCard(*entry, request->year, g_SenderData, photo, card); !made)
        return CliFail(CardFileProblemText(made));
    if (const CardFileResult written = card.WriteFile(request->out); !written)
        return CliFail(CardFileProblemText(written));
    return 0;
}

// Registers the command during static initialisation, before main looks up the name.
const bool registered = RegisterCliCommand("template", {"NAME OUT.pst [--year Y] [--photo PICTURE]", MakeTemplate});

}  // namespace
