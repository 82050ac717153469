#pragma once
// The gallery's entries: every built-in template, then the cards the user saved as templates
// (kept as card files in $XDG_DATA_HOME/hagiro/templates), and the card each one makes.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "card/TemplateCard.h"
#include "design/CardTemplates.h"
#include "model/CHagiroDoc.h"
#include "model/CardFileResult.h"

// The kind words of a saved template in the gallery and the list.
inline constexpr const char* kSavedTemplateKind = "保存したテンプレート";

struct GalleryEntry {
    std::string name;  // UTF-8
    std::string kind;  // 年賀状 … or kSavedTemplateKind
    CardOrientation orientation = CardOrientation::Vertical;
    const CardTemplate* builtIn = nullptr;  // null for a saved one
    std::filesystem::path saved;  // the saved card's file
};

std::filesystem::path SavedTemplatesFolder();

// Built-ins in their order, then the saved templates by name; a saved file that is no card is left out.
std::vector<GalleryEntry> GalleryEntries();
std::optional<GalleryEntry> FindGalleryEntry(const std::string& name);

// The card an entry makes for the year; a saved one is the card as it was saved (its words are
// its own), or why its file could not be read.
CardFileResult MakeGalleryCard(const GalleryEntry& entry, int year, const SenderData& sender,
                               const std::optional<TemplatePhotoFile>& photo, CHagiroDoc& card);

// The card written as the template name (UTF-8; characters a file name cannot hold are replaced).
CardFileResult SaveCardAsTemplate(const CHagiroDoc& card, const std::string& name);
