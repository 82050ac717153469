#pragma once
// A card made from a template of the gallery for a year: the year's words filled into its texts,
// the year's animal and its character on its stamps, its photo places empty (or filled with one
// photo given), the sender items where the template puts them.

#include <optional>
#include <string>
#include <string_view>

#include "design/CardTemplates.h"
#include "design/GroundLook.h"
#include "model/CHagiroDoc.h"

struct SenderData;

// A photo for every place of the template, with its size in pixels (its path UTF-8).
struct TemplatePhotoFile {
    std::string path;
    int width = 0;
    int height = 0;
};

// A template row's ground words read as 「背景…」 and hagiro-cli background read them (words apart by
// spaces); plain paper for none, nothing when they do not read.
std::optional<GroundLook> TemplateGround(std::string_view words);

// The card of a template for year, its ground in the card's ground block.
CHagiroDoc MakeTemplateCard(const CardTemplate& row, int year, const SenderData& sender,
                            const std::optional<TemplatePhotoFile>& photo = std::nullopt);

// The photo placed in place of a photo stamp of card: scaled to fit inside it (never enlarged),
// centred, in the lowest free picture slot, the place removed. False when no slot is free or the
// stamp is no photo place.
bool FillPhotoPlace(CHagiroDoc& card, size_t stampIndex, const TemplatePhotoFile& photo);

// The picture of slot (width x height pixels) scaled to fit inside the photo place stampIndex
// (never enlarged) and centred in it, the place removed; false when that stamp is no photo place.
bool FitIntoPhotoPlace(CHagiroDoc& card, size_t stampIndex, int slot, int width, int height);

// The first photo place of card (in stamp order), if any; with a point, the first that holds it.
std::optional<size_t> FirstPhotoPlace(const CHagiroDoc& card);
std::optional<size_t> PhotoPlaceAt(const CHagiroDoc& card, int x, int y);
