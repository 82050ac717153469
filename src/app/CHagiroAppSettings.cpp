// The application's settings and the sender data in the profile.

#include "app/CHagiroApp.h"

#include "model/ShiftJis.h"
#include "platform/AppGlobals.h"
#include "platform/BrowserPictures.h"
#include "platform/CardYearProfile.h"
#include "platform/ProfileValues.h"
#include "platform/SenderProfile.h"

#include <optional>

namespace {

// The folder members hold 255 bytes and a terminator.
constexpr size_t kPathBytes = 255;

const std::string kDirSection = "PSTDIR";
const std::string kInitSection = "INITDATA";
const std::string kPrintSection = "PRINT";

QString PathFromProfile(const std::string& bytes)
{
    return QString::fromStdString(ShiftJisToUtf8Lossy(ShiftJisPrefix(bytes, kPathBytes)));
}

// A path the profile's code page cannot hold is not written, so the old value stays.
void WritePath(ProfileFile& profile, const std::string& key, const QString& path)
{
    if (auto bytes = Utf8ToShiftJis(path.toStdString()))
        profile.WriteString(kDirSection, key, *bytes);
}

// The folder in the profile, or (written there first) the start folder.
QString LoadFolder(ProfileFile& profile, const std::string& key, const QString& startDir)
{
    if (auto value = ReadProfileText(profile, kDirSection, key))
        return PathFromProfile(*value);
    WritePath(profile, key, startDir);
    return startDir;
}

}  // namespace

void CHagiroApp::LoadSettings()
{
    if (auto value = ReadProfileText(m_profile, kDirSection, "PFILE")) {
        m_szBaseCardPath = PathFromProfile(*value);
    } else {
        m_szBaseCardPath = m_szStartDir + QStringLiteral("/base1.pst");
        WritePath(m_profile, "PFILE", m_szBaseCardPath);
    }
    m_szImageDir = LoadFolder(m_profile, "PSTG", m_szStartDir);
    g_szImageBrowserFolder = m_szImageDir;
    m_szTextDir = LoadFolder(m_profile, "PSTT", m_szStartDir);
    m_szPictureDir = LoadFolder(m_profile, "PSTP", m_szStartDir);
    g_bImageBrowserAtStart = ReadProfileInt(m_profile, kInitSection, "GBR", 1);
    g_bTextBrowserAtStart = ReadProfileInt(m_profile, kInitSection, "TBR", 1);
    g_nPrintMode = ReadProfileInt(m_profile, kPrintSection, "MODE", 0);
    g_nPrintHosei = ReadProfileInt(m_profile, kPrintSection, "HOSEI", 0);
    g_bAutoFit = ReadProfileInt(m_profile, kPrintSection, "FIT", 1);
    g_bPackPhotos = ReadProfileInt(m_profile, kInitSection, "PACKPHOTOS", 0);
    UseProfileCardYearCutOver(m_profile);
}

void CHagiroApp::LoadSenderData()
{
    ReadSenderData(m_profile, g_SenderData);
}

void CHagiroApp::SaveSettings()
{
    WritePath(m_profile, "PSTG", m_szImageDir);
    WritePath(m_profile, "PSTT", m_szTextDir);
    WritePath(m_profile, "PSTP", m_szPictureDir);
    m_profile.WriteInt(kInitSection, "GBR", g_bImageBrowserAtStart);
    m_profile.WriteInt(kInitSection, "TBR", g_bTextBrowserAtStart);
    m_profile.WriteInt(kPrintSection, "MODE", g_nPrintMode);
    m_profile.WriteInt(kPrintSection, "HOSEI", g_nPrintHosei);
    m_profile.WriteInt(kPrintSection, "FIT", g_bAutoFit);
    // Absent until first chosen, so a profile from before keeps its lines.
    if (g_bPackPhotos == 1 || ReadProfileText(m_profile, kInitSection, "PACKPHOTOS"))
        m_profile.WriteInt(kInitSection, "PACKPHOTOS", g_bPackPhotos);
}

void CHagiroApp::SaveSenderData()
{
    WriteSenderData(m_profile, g_SenderData);
}
