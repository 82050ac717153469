/*
 * Carries the card year's cut-over day between the profile and the program, passing it through
 * ValidCardYearCutOver both when reading and when writing.
 */
#include "platform/CardYearProfile.h"

#include "platform/ProfileFile.h"
#include "platform/ProfileValues.h"

namespace {
const std::string kSection = "Settings";
const std::string kMonthKey = "CardYearFromMonth";
const std::string kDayKey = "CardYearFromDay";
}  // namespace

CardYearCutOver ReadCardYearCutOver(const ProfileFile& profile)
{
    // A default-made value supplies the fallback for each key on its own; month and day are then
    // checked together as a pair.
    const CardYearCutOver standard;
    return ValidCardYearCutOver({ReadProfileInt(profile, kSection, kMonthKey, standard.month),
                                 ReadProfileInt(profile, kSection, kDayKey, standard.day)});
}

bool WriteCardYearCutOver(ProfileFile& profile, const CardYearCutOver& cutOver)
{
    const CardYearCutOver valid = ValidCardYearCutOver(cutOver);
    // The month goes first, and if that fails the day is not tried. False can therefore also mean
    // that the month was written and the day was not.
    return profile.WriteInt(kSection, kMonthKey, valid.month) && profile.WriteInt(kSection, kDayKey, valid.day);
}

void UseProfileCardYearCutOver(const ProfileFile& profile)
{
    UseCardYearCutOver(ReadCardYearCutOver(profile));
}
