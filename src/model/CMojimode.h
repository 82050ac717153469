#pragma once
// The stored style of one text block or sender item: anchor, colour and font. A face name that
// contains '@' means vertical writing (anchored at the top-right corner of the text rectangle);
// any other face means horizontal writing (anchored at the top-left corner).

#include <cstdint>
#include <string>

#include "model/LogFont.h"

class ArchiveReader;
class ArchiveWriter;

// Face names as Shift-JIS bytes: "ＭＳ 明朝" and its vertical form "@ＭＳ 明朝".
inline const std::string kFaceMincho = "\x82\x6C\x82\x72\x20\x96\xBE\x92\xA9";
inline const std::string kFaceMinchoVertical = "@" + kFaceMincho;

class CMojimode {
public:
    // Anchor coordinates outside this range are replaced by kAnchorFallback after every Serialize.
    static constexpr int kAnchorMax = 1024;
    static constexpr int kAnchorFallback = 10;
    // A font taller than this is replaced by the default font after every Serialize.
    static constexpr int kMaxFontHeight = 500;

    uint8_t m_byReserved = 0;
    int m_nX = 0;
    int m_nY = 0;
    uint8_t m_byRed = 0;
    uint8_t m_byGreen = 0;
    uint8_t m_byBlue = 0;
    LOGFONT m_lf = DefaultFont();

    // Height 32, width 32, character set 128, face "ＭＳ 明朝", everything else 0.
    static LOGFONT DefaultFont();
    // The new-card fonts: height 16, character set 128, face "@ＭＳ 明朝" or "ＭＳ 明朝", everything else 0.
    static LOGFONT VerticalNewCardFont() { return NewCardFont(kFaceMinchoVertical); }
    static LOGFONT HorizontalNewCardFont() { return NewCardFont(kFaceMincho); }

    // Keeps the low 16 bits of each argument.
    void SetAnchor(int x, int y);
    void SetVerticalFont() { m_lf = VerticalNewCardFont(); }
    void SetHorizontalFont() { m_lf = HorizontalNewCardFont(); }

    bool IsVertical() const { return m_lf.FaceName().find('@') != std::string::npos; }

    // One style record: returns 1 when it was read whole, 0 when the archive ran out (the fields
    // read before that are kept, and no correction is applied).
    int Serialize(ArchiveReader& ar);
    void Serialize(ArchiveWriter& ar);

    bool operator==(const CMojimode&) const = default;

private:
    static LOGFONT NewCardFont(const std::string& face);
    void ApplyCorrections();
};
