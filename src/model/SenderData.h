#pragma once
// The sender's own address data that every new card's sender items are made from. The settings
// keep it (and fill it from the profile); the card only reads it. Texts are Shift-JIS.

#include <array>
#include <cstddef>
#include <string>

struct SenderData {
    // Buffer sizes the settings hold each text in, terminator included: a longer value is cut to fit.
    static constexpr size_t kPostalSize = 32;
    static constexpr size_t kAddressSize = 100;
    static constexpr size_t kNameSize = 32;
    static constexpr size_t kFamilySize = 32;
    static constexpr size_t kPhoneSize = 32;
    static constexpr size_t kFamilyCount = 6;
    static constexpr size_t kLatinNameSize = 64;

    std::string szPostal;  // g_szSenderPostal
    std::string szAddress;  // g_szSenderAddress
    std::string szName;  // g_szSenderName
    std::array<std::string, kFamilyCount> szFamily;  // g_szSenderFamily, family names 1 to 6
    std::string szPhone;  // g_szSenderPhone
    std::string szAddress2;  // 住所2 (the building), for the address side
    // The return address of a card abroad, in Latin letters (ASCII): name and address.
    std::string szLatinName;
    std::string szLatinAddress;
    // 1 once any sender key was found in the profile or the sender dialog was confirmed;
    // otherwise the sample texts are in use.
    int bRegistered = 0;  // g_bSenderRegistered

    bool operator==(const SenderData&) const = default;
};
