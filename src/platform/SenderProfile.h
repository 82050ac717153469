#pragma once
// The registered sender data in the profile (section PSTYOU, one key per item, Shift-JIS), read
// by the program at start and by the batch tool, written by the program at exit.

#include "model/SenderData.h"

class ProfileFile;

// The sender data from the profile: registered when any item is stored; an item not stored is
// empty then, and shows its sample text while nothing is registered. Each item is cut to its
// buffer, never inside a two-byte character.
void ReadSenderData(const ProfileFile& profile, SenderData& sender);
// Every item written, when the data is registered; nothing otherwise.
void WriteSenderData(ProfileFile& profile, const SenderData& sender);
