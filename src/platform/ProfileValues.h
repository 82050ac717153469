#pragma once
// The program's own values in its profile are read with the default 7777 (or "7777"); getting
// that back means the key is absent, so a stored 7777 counts as absent too.

#include <optional>
#include <string>

class ProfileFile;

// The text stored under the key, or nothing when it is absent.
std::optional<std::string> ReadProfileText(const ProfileFile& profile, const std::string& section,
                                           const std::string& key);
// The number stored under the key, or def when it is absent.
int ReadProfileInt(const ProfileFile& profile, const std::string& section, const std::string& key, int def);
