/*
 * Offers the built-in templates and the card files in the templates folder as one list, makes a
 * card from an entry, and writes a card into the folder as a new template. Nothing is cached:
 * GalleryEntries, and so FindGalleryEntry, reads the folder and its card files anew on each call,
 * which makes a template just saved appear at the next one. An entry's builtIn pointer alone
 * decides whether MakeGalleryCard builds the card or reads it from the file.
 */
#include "card/TemplateGallery.h"

#include <algorithm>
#include <system_error>

#include "address/AddressStore.h"

namespace {

constexpr const char* kTemplateExtension = ".pst";

std::string SafeFileName(const std::string& name)
{
    std::string safe;
    // Going byte by byte is enough for UTF-8, where no byte of a longer character equals a slash
    // or zero.
    for (char c : name)
        safe += c == '/' || c == '\0' ? '_' : c;
    // An empty name would leave only the extension, and the dot names mean folders; ".." becomes
    // "_..".
    if (safe.empty() || safe == "." || safe == "..")
        safe = "_" + safe;
    return safe;
}

std::vector<GalleryEntry> SavedEntries()
{
    std::vector<GalleryEntry> saved;
    std::error_code failed;
    const std::filesystem::path folder = SavedTemplatesFolder();
    // With the error code a folder that does not exist yet gives an empty list instead of an
    // exception.
    for (const auto& file : std::filesystem::directory_iterator(folder, failed)) {
        if (file.path().extension() != kTemplateExtension)
            continue;
        CHagiroDoc card;
        if (!card.ReadFile(file.path().string()))
            continue;
        // The name shown is the file's, so characters SafeFileName replaced stay replaced.
        saved.push_back({file.path().stem().string(), kSavedTemplateKind, card.Orientation(), nullptr, file.path()});
    }
    std::sort(saved.begin(), saved.end(), [](const GalleryEntry& a, const GalleryEntry& b) { return a.name < b.name; });
    return saved;
}

}  // namespace

// Beside the address book in the program's data folder.
std::filesystem::path SavedTemplatesFolder()
{
    return DefaultAddressBookPath().parent_path() / "templates";
}

std::vector<GalleryEntry> GalleryEntries()
{
    std::vector<GalleryEntry> entries;
    for (const CardTemplate& row : BuiltInTemplates())
        entries.push_back({std::string(row.name), std::string(TemplateKindName(row.kind)), row.orientation, &row, {}});
    for (GalleryEntry& saved : SavedEntries())
        entries.push_back(std::move(saved));
    return entries;
}

std::optional<GalleryEntry> FindGalleryEntry(const std::string& name)
{
    // Built-ins come first in the list, so one of them wins over a saved template of the same
    // name.
    for (GalleryEntry& entry : GalleryEntries())
        if (entry.name == name)
            return std::move(entry);
    return std::nullopt;
}

CardFileResult MakeGalleryCard(const GalleryEntry& entry, int year, const SenderData& sender,
                               const std::optional<TemplatePhotoFile>& photo, CHagiroDoc& card)
{
    if (entry.builtIn) {
        card = MakeTemplateCard(*entry.builtIn, year, sender, photo);
        return {};
    }
    // Start from a fresh card, so nothing of the caller's earlier one remains.
    card = CHagiroDoc{};
    if (CardFileResult read = card.ReadFile(entry.saved.string()); !read)
        return read;
    if (photo) {
        while (const std::optional<size_t> place = FirstPhotoPlace(card))
            if (!FillPhotoPlace(card, *place, *photo))
                break;
    }
    return {};
}

CardFileResult SaveCardAsTemplate(const CHagiroDoc& card, const std::string& name)
{
    const std::filesystem::path folder = SavedTemplatesFolder();
    const std::filesystem::path file = folder / (SafeFileName(name) + kTemplateExtension);
    std::error_code failed;
    // A folder that is already there is no error.
    std::filesystem::create_directories(folder, failed);
    if (failed)
        return {CardFileProblem::CannotSave, file.string(), failed.message()};
    // card is const, so the writing is done on a copy.
    CHagiroDoc copy = card;
    return copy.WriteFile(file.string());
}
