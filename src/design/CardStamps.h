#pragma once
// The stamps of a card: ornaments the program draws, the year's animal, seals (落款) made from
// one to four characters, emoji from the colour font, and the empty photo places of a template.
// They lie above the background and below the texts, and the card keeps them in its block
// "HGRSTAMP" (one record per stamp, in drawing order).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/CardExtensionBlocks.h"

inline constexpr BlockMarker kStampBlockMarker = BlockMarkerOf("HGRSTAMP");
inline constexpr uint16_t kStampBlockVersion = 1;
inline constexpr size_t kMaxCardStamps = 64;
inline constexpr size_t kMaxStampTextBytes = 64;

// The stored codes of the kinds: never renumbered.
enum class StampKind : uint16_t {
    Hinode = 1,  // 日の出
    Fuji,  // 富士山
    Matsu,  // 松
    Ume,  // 梅の花
    Ougi,  // 扇
    Mizuhiki,  // 水引
    Tsuru,  // 鶴
    Kumo,  // 雲
    Kagamimochi,  // 鏡餅
    Kadomatsu,  // 門松
    Tako,  // 凧
    Hagoita,  // 羽子板
    Hamaya,  // 破魔矢
    Suzu,  // 鈴
    Noshi,  // 熨斗
    Eto,  // the animal of a year (variant: 0 子 … 11 亥)
    Seal,  // 落款: text in a red square or circle
    Emoji,  // text: one emoji of the colour font
    PhotoPlace,  // 「ここに写真」: takes the next photo placed on the card
};
inline constexpr uint16_t kLastStampKind = static_cast<uint16_t>(StampKind::PhotoPlace);

enum class SealShape : uint8_t { Square, Round };
enum class SealInk : uint8_t { WhiteOnRed, RedOnWhite };

struct CardStamp {
    StampKind kind = StampKind::Hinode;
    // Centre in the card's view units (as pictures are placed), the width and height of its box
    // in the same units, the turn clockwise in tenths of a degree.
    int16_t x = 0;
    int16_t y = 0;
    uint16_t width = 60;
    uint16_t height = 60;
    int16_t angle = 0;
    uint8_t variant = 0;
    SealShape shape = SealShape::Square;
    SealInk ink = SealInk::WhiteOnRed;
    // 0x00RRGGBB (the top byte is kept but not used); 0 for the kind's own colours.
    uint32_t colour = 0;
    uint32_t seed = 0;  // the seal's worn edge
    std::string text;  // UTF-8: the seal's characters or the emoji

    bool operator==(const CardStamp&) const = default;
};

enum class StampBlockStatus { Read, Damaged };

struct StampBlockResult {
    StampBlockStatus status = StampBlockStatus::Read;
    std::vector<CardStamp> stamps;  // those read before any damage
};

std::vector<uint8_t> EncodeStampBlock(const std::vector<CardStamp>& stamps);
// Every count and length checked against the bytes there. A kind this version does not know is
// kept (and drawn as nothing), so a later version's stamps survive a save here.
StampBlockResult DecodeStampBlock(std::span<const uint8_t> payload);

class CHagiroDoc;
// The card's stamps (none without the block; a damaged block gives those before the damage).
std::vector<CardStamp> CardStampsOf(const CHagiroDoc& card);
// Puts the stamps into the card's block (none removes it).
void SetCardStamps(CHagiroDoc& card, const std::vector<CardStamp>& stamps);
