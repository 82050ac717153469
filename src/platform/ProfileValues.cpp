/*
 * Tells a missing key from a stored one by handing ProfileFile a marker default and taking its
 * return as absence.
 */
#include "platform/ProfileValues.h"

#include "platform/ProfileFile.h"

namespace {
constexpr int kAbsent = 7777;
const std::string kAbsentText = "7777";
}  // namespace

std::optional<std::string> ReadProfileText(const ProfileFile& profile, const std::string& section,
                                           const std::string& key)
{
    std::string value = profile.GetString(section, key, kAbsentText);
    if (value == kAbsentText)
        return std::nullopt;
    return value;
}

int ReadProfileInt(const ProfileFile& profile, const std::string& section, const std::string& key, int def)
{
    // A present value without digits gives 0, not def, while 0x1E61 equals 7777 and gives def.
    const int value = profile.GetInt(section, key, kAbsent);
    return value == kAbsent ? def : value;
}
