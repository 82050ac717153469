#pragma once
// Our own mourning: the New Years for which the user sends 喪中はがき instead of 年賀状, kept in
// the profile's ADDRESS section.

#include <set>

class ProfileFile;

std::set<int> LoadOwnMourning(const ProfileFile& profile);
bool SaveOwnMourning(ProfileFile& profile, const std::set<int>& newYears);
