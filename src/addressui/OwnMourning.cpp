/*
 * Stores a set of years as one comma-separated profile value and reads it back.
 */
#include "addressui/OwnMourning.h"

#include <charconv>
#include <string>
#include <string_view>

#include "platform/ProfileFile.h"

namespace {

constexpr const char* kSection = "ADDRESS";
constexpr const char* kKey = "OWNMOURNING";  // New Years, separated by commas

}  // namespace

std::set<int> LoadOwnMourning(const ProfileFile& profile)
{
    std::set<int> years;
    const std::string text = profile.GetString(kSection, kKey, "");
    std::string_view rest = text;
    while (!rest.empty()) {
        const size_t comma = rest.find(',');
        const std::string_view item = rest.substr(0, comma);
        int year = 0;
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), year);
        // An item counts only if it is a number from end to end: "2024, 2025,x" gives 2024 alone,
        // because from_chars does not skip the space.
        if (error == std::errc() && end == item.data() + item.size())
            years.insert(year);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    return years;
}

bool SaveOwnMourning(ProfileFile& profile, const std::set<int>& newYears)
{
    std::string text;
    // The set yields the years ascending and without repeats; an empty set writes an empty value.
    for (int year : newYears)
        text += (text.empty() ? "" : ",") + std::to_string(year);
    return profile.WriteString(kSection, kKey, text);
}
