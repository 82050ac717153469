#pragma once
// The card's ground in its block of the card file (marker HGRGROUN, version 1):
//   BYTE kind (0 none, 1 colour, 2 gradient, 3 pattern, 4 picture)
//   BYTE colour count (0..3), then each colour as three BYTEs r, g, b
//   BYTE gradient shape (0 linear, 1 radial), WORD the gradient's angle in tenths of a degree + 3600
//   BYTE band edge (0 none, 1 top, 2 bottom, 3 left, 4 right), WORD the band's width in tenths of a mm
//   CString the pattern's text form, CString the picture's path, BYTE fit (0 cover, 1 fit)
// A card without a ground has no block.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "design/GroundLook.h"
#include "model/CardExtensionBlocks.h"

class CHagiroDoc;

inline constexpr BlockMarker kGroundMarker = BlockMarkerOf("HGRGROUN");
inline constexpr uint16_t kGroundBlockVersion = 1;

std::vector<uint8_t> EncodeGroundBlock(const GroundLook& ground);
// Nothing when a length or a value is out of bounds or the pattern's text does not read.
std::optional<GroundLook> DecodeGroundBlock(std::span<const uint8_t> payload);

enum class GroundRead { NoGround, Read, Damaged, LaterVersion };

struct CardGroundRead {
    GroundRead status = GroundRead::NoGround;
    GroundLook ground;  // none unless read
};

// The ground the card keeps; a block it cannot read gives none (the block itself stays).
CardGroundRead ReadCardGround(const CHagiroDoc& card);
// Puts the ground into the card's block, or takes the block out for none.
void WriteCardGround(CHagiroDoc& card, const GroundLook& ground);
