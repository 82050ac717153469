#pragma once
// The address side's options as the user left them, kept in the profile's ADDRESS section: card
// type, direction, digit and hyphen styles, face, sender on or off, drawn boxes, each card type's
// box nudge and the sender boxes the user measured.

#include <array>

#include "address/AddressLayout.h"
#include "output/AddressFace.h"

class ProfileFile;

struct AddressSideSettings {
    static constexpr int kNudgeLimit = 50;  // ±5 mm, in tenths

    AddressLayoutOptions layout;  // its nudge is the chosen card type's
    AddressFace face = AddressFace::IpaMincho;
    std::array<BoxNudge, kAddressCardTypes.size()> nudges{};

    // The layout options with the chosen card type's nudge.
    AddressLayoutOptions LayoutOptions() const;
};

AddressSideSettings LoadAddressSideSettings(const ProfileFile& profile);
bool SaveAddressSideSettings(ProfileFile& profile, const AddressSideSettings& settings);
