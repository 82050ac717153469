#pragma once
// The card file's extension block: after the last record, the ordered edits of every picture whose
// edits say more than its records. Readers that stop after the records read the card as before.
//
// Layout (little-endian): the 8 bytes "HGREDITS", WORD version, LONG length of what follows, then
// for version 1: WORD picture count; per picture WORD slot, WORD base scale X, WORD base scale Y,
// WORD edit count; per edit WORD kind (PictureEditKind), BYTE argument count, one LONG per argument.

#include <array>
#include <cstdint>

#include "model/CHagiroDoc.h"

class ArchiveReader;
class ArchiveWriter;

inline constexpr std::array<uint8_t, 8> kEditBlockMarker{'H', 'G', 'R', 'E', 'D', 'I', 'T', 'S'};
inline constexpr uint16_t kEditBlockVersion = 1;

// Writes the block when some present picture's edits go beyond its records; nothing otherwise,
// so such a card is written exactly as without the block.
void WriteCardEditBlock(const CHagiroDoc& card, ArchiveWriter& ar);

// Reads a block of ours at the reader's position into the pictures' edit lists. Bytes that do
// not start with the marker are left unread (Absent). A block of another version is passed over
// whole, and a damaged one is read no further; neither changes the card.
CHagiroDoc::EditBlock ReadCardEditBlock(ArchiveReader& ar, CHagiroDoc& card);
