#pragma once
// The gallery's built-in designs as data, one row per template: its kind, orientation, ground,
// stamps, texts (with the year's words as fields filled when the card is made), photo places and
// where the sender items go. Coordinates are the card area's view units from its top-left corner
// (vertical cards 282 x 410, horizontal 410 x 282).

#include <cstdint>
#include <span>
#include <string_view>

#include "design/CardStamps.h"
#include "model/CardOrientation.h"

// The kinds in the order the gallery offers them.
enum class TemplateKind { Nenga, Kanchu, Mochu, NengaJimai, Shochu, Zansho, Hikkoshi, Kekkon, Shussan };
inline constexpr int kTemplateKindCount = 9;

// The words the gallery, the list and the card use for a kind: 年賀状, 寒中見舞い …
std::string_view TemplateKindName(TemplateKind kind);
// Whether cards of the kind may carry New Year's words and the year's animal.
bool KindCarriesNewYearWords(TemplateKind kind);

enum class TemplateFace : uint8_t { Brush, BrushGyousho, Mincho, Gothic, Klee };

struct TemplateText {
    std::string_view text;  // UTF-8, "\r\n" between lines, year fields as FillYearWords reads them
    int16_t x = 0;  // the anchor: top-left for horizontal text, top-right for vertical text
    int16_t y = 0;
    uint8_t height = 16;  // the character cell, view units
    TemplateFace face = TemplateFace::Brush;
    uint32_t colour = 0;  // 0xRRGGBB
    bool vertical = false;
};

struct TemplateStamp {
    StampKind kind = StampKind::Hinode;  // Eto: the year's animal; Seal: text's year fields are filled
    int16_t x = 0;  // centre
    int16_t y = 0;
    uint16_t width = 60;
    uint16_t height = 60;
    int16_t angle = 0;
    uint32_t colour = 0;
    std::string_view text;  // seal characters or emoji
    SealShape shape = SealShape::Square;
    SealInk ink = SealInk::WhiteOnRed;
};

struct TemplatePhoto {
    int16_t x = 0;  // top-left
    int16_t y = 0;
    uint16_t width = 0;
    uint16_t height = 0;
};

// The sender items (postal code, address, name) as three lines across from a top-left corner.
struct TemplateSender {
    int16_t x = 14;
    int16_t y = 0;
    uint8_t height = 11;
    uint32_t colour = 0x303030;
};

struct CardTemplate {
    std::string_view name;
    TemplateKind kind;
    CardOrientation orientation;
    // The ground in the words of design/GroundLook ("colour #rrggbb", "gradient linear #a #b",
    // "pattern seigaiha colors=ai band=top:7"), read by TemplateGround in card/TemplateCard;
    // empty for plain paper.
    std::string_view ground;
    std::span<const TemplateStamp> stamps;
    std::span<const TemplateText> texts;
    std::span<const TemplatePhoto> photos;
    TemplateSender sender;
};

// Every built-in template, kind by kind.
std::span<const CardTemplate> BuiltInTemplates();
const CardTemplate* FindBuiltInTemplate(std::string_view name);
