#pragma once
// The day the card year moves on, as kept in the profile (section Settings, keys
// CardYearFromMonth / CardYearFromDay; absent or odd values mean 1 November).

#include "address/CardYear.h"

class ProfileFile;

CardYearCutOver ReadCardYearCutOver(const ProfileFile& profile);
// False when the profile cannot be written.
bool WriteCardYearCutOver(ProfileFile& profile, const CardYearCutOver& cutOver);
// Reads the profile's cut-over and makes it the one CurrentCardYear uses.
void UseProfileCardYearCutOver(const ProfileFile& profile);
