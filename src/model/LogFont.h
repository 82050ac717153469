#pragma once
// The font description the card keeps for each text block: the 14 members of the Windows
// LOGFONT record, face name as 32 bytes of Shift-JIS with a terminating zero.

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "model/ShiftJis.h"

struct LOGFONT {
    int32_t lfHeight = 0;
    int32_t lfWidth = 0;
    int32_t lfEscapement = 0;
    int32_t lfOrientation = 0;
    int32_t lfWeight = 0;
    uint8_t lfItalic = 0;
    uint8_t lfUnderline = 0;
    uint8_t lfStrikeOut = 0;
    uint8_t lfCharSet = 0;
    uint8_t lfOutPrecision = 0;
    uint8_t lfClipPrecision = 0;
    uint8_t lfQuality = 0;
    uint8_t lfPitchAndFamily = 0;
    std::array<char, 32> lfFaceName{};

    // The face name's bytes up to the terminator.
    std::string FaceName() const
    {
        return std::string(lfFaceName.data(), strnlen(lfFaceName.data(), lfFaceName.size()));
    }
    // Stores at most 31 bytes and the terminator, cut before a two-byte character that would not
    // fit whole, so a long Japanese face never ends in half a character.
    void SetFaceName(std::string_view face)
    {
        lfFaceName.fill(0);
        const std::string_view kept = ShiftJisPrefix(face.substr(0, face.find('\0')), lfFaceName.size() - 1);
        std::memcpy(lfFaceName.data(), kept.data(), kept.size());
    }

    bool operator==(const LOGFONT&) const = default;
};

constexpr uint8_t SHIFTJIS_CHARSET = 128;
