#pragma once
// The card file's extension block: after the last record, the ordered edits of every picture whose
// edits say more than its records. Readers that stop after the records read the card as before.
//
// Layout (little-endian): the 8 bytes "HGREDITS", WORD version, LONG length of what follows, then
// for version 1: WORD picture count; per picture WORD slot, WORD base scale X, WORD base scale Y,
// WORD edit count; per edit WORD kind (PictureEditKind), BYTE argument count, one LONG per argument.

#include <array>
#include <cstdint>
#include <vector>

#include "model/CardFileResult.h"
#include "model/CardSlots.h"
#include "model/PictureEdit.h"

class ArchiveReader;
class ArchiveWriter;

inline constexpr std::array<uint8_t, 8> kEditBlockMarker{'H', 'G', 'R', 'E', 'D', 'I', 'T', 'S'};
inline constexpr uint16_t kEditBlockVersion = 1;

// Writes the block with the edit lists of the slots given (the present pictures whose edits go
// beyond their records); nothing when there are none, so such a card is written exactly as
// without the block.
void WriteCardEditBlock(const CardSlots<PictureEditList>& edits, const std::vector<int>& slots, ArchiveWriter& ar);

// Reads a block of ours at the reader's position into the edit lists; a list is only taken for a
// slot whose picture is present. Bytes that do not start with the marker are left unread
// (Absent). A block of another version is passed over whole, and a damaged one is read no
// further; neither changes the lists.
EditBlockStatus ReadCardEditBlock(ArchiveReader& ar, const CardSlots<int>& pictureStates,
                                  CardSlots<PictureEditList>& edits);
