/*
 * Keeps, corrects and transfers the style record of a piece of text. The reader and the writer go
 * through the fields in the same order, which is the record's layout, so a change to one needs the
 * same change in the other. Both finish with ApplyCorrections, which pulls the anchor and the font
 * back into their limits. The two font builders set only a few fields and leave the rest at the
 * LOGFONT defaults.
 */
#include "model/CMojimode.h"

#include "model/Archive.h"

namespace {
constexpr int kDefaultFontSize = 32;
constexpr int kNewCardFontHeight = 16;
}  // namespace

LOGFONT CMojimode::DefaultFont()
{
    LOGFONT lf;
    lf.lfHeight = kDefaultFontSize;
    lf.lfWidth = kDefaultFontSize;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    lf.SetFaceName(kFaceMincho);
    return lf;
}

LOGFONT CMojimode::NewCardFont(const std::string& face)
{
    LOGFONT lf;
    lf.lfHeight = kNewCardFontHeight;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    lf.SetFaceName(face);
    return lf;
}

void CMojimode::SetAnchor(int x, int y)
{
    // A negative coordinate turns into a large one: -1 is kept as 65535, which ApplyCorrections
    // later replaces with 10.
    m_nX = x & 0xFFFF;
    m_nY = y & 0xFFFF;
}

void CMojimode::ApplyCorrections()
{
    // Each axis is judged alone: 1024 stays, 1025 becomes 10.
    if (m_nX < 0 || m_nX > kAnchorMax)
        m_nX = kAnchorFallback;
    if (m_nY < 0 || m_nY > kAnchorMax)
        m_nY = kAnchorFallback;
    // The whole font is replaced, face and weight included, not just the height.
    if (m_lf.lfHeight > kMaxFontHeight)
        m_lf = DefaultFont();
}

int CMojimode::Serialize(ArchiveReader& ar)
{
    std::string face;
    // The chain stops at the first read that fails, so later fields keep their earlier values.
    const bool whole = ar.ReadByte(m_byReserved) && ar.ReadWordInto(m_nX) && ar.ReadWordInto(m_nY) &&
                       ar.ReadByte(m_byRed) && ar.ReadByte(m_byGreen) && ar.ReadByte(m_byBlue) &&
                       ar.ReadWordInto(m_lf.lfHeight) && ar.ReadWordInto(m_lf.lfWidth) &&
                       ar.ReadWordInto(m_lf.lfEscapement) && ar.ReadWordInto(m_lf.lfOrientation) &&
                       ar.ReadWordInto(m_lf.lfWeight) && ar.ReadByte(m_lf.lfItalic) && ar.ReadByte(m_lf.lfUnderline) &&
                       ar.ReadByte(m_lf.lfStrikeOut) && ar.ReadByte(m_lf.lfCharSet) &&
                       ar.ReadByte(m_lf.lfOutPrecision) && ar.ReadByte(m_lf.lfClipPrecision) &&
                       ar.ReadByte(m_lf.lfQuality) && ar.ReadByte(m_lf.lfPitchAndFamily) && ar.ReadString(face);
    if (!whole)
        return 0;
    m_lf.SetFaceName(face);
    ApplyCorrections();
    return 1;
}

void CMojimode::Serialize(ArchiveWriter& ar)
{
    ar.WriteByte(m_byReserved);
    ar.WriteWord(static_cast<uint32_t>(m_nX));
    ar.WriteWord(static_cast<uint32_t>(m_nY));
    ar.WriteByte(m_byRed);
    ar.WriteByte(m_byGreen);
    ar.WriteByte(m_byBlue);
    for (int32_t number : {m_lf.lfHeight, m_lf.lfWidth, m_lf.lfEscapement, m_lf.lfOrientation, m_lf.lfWeight})
        ar.WriteWord(static_cast<uint32_t>(number));
    for (uint8_t byte : {m_lf.lfItalic, m_lf.lfUnderline, m_lf.lfStrikeOut, m_lf.lfCharSet, m_lf.lfOutPrecision,
                         m_lf.lfClipPrecision, m_lf.lfQuality, m_lf.lfPitchAndFamily})
        ar.WriteByte(byte);
    ar.WriteString(m_lf.FaceName());
    // The correction follows the writing, so the record holds the values from before it; the
    // reader corrects them on loading.
    ApplyCorrections();
}
