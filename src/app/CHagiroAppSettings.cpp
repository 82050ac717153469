// The application's settings and the sender data in the profile. Every value is read with the
// default 7777 (or "7777"); getting that back means the key is absent, so a stored 7777 counts as
// absent too.

#include "app/CHagiroApp.h"

#include "model/ShiftJis.h"
#include "platform/AppGlobals.h"

#include <array>
#include <optional>

namespace {

constexpr int kAbsent = 7777;
const std::string kAbsentText = "7777";
// The folder members hold 255 bytes and a terminator.
constexpr size_t kPathBytes = 255;

const std::string kDirSection = "PSTDIR";
const std::string kInitSection = "INITDATA";
const std::string kPrintSection = "PRINT";
const std::string kSenderSection = "PSTYOU";

std::optional<std::string> ReadText(const ProfileFile& profile, const std::string& section, const std::string& key)
{
    std::string value = profile.GetString(section, key, kAbsentText);
    if (value == kAbsentText)
        return std::nullopt;
    return value;
}

int ReadInt(const ProfileFile& profile, const std::string& section, const std::string& key, int def)
{
    const int value = profile.GetInt(section, key, kAbsent);
    return value == kAbsent ? def : value;
}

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
    if (auto value = ReadText(profile, kDirSection, key))
        return PathFromProfile(*value);
    WritePath(profile, key, startDir);
    return startDir;
}

std::string Sjis(const char* utf8) { return Utf8ToShiftJis(utf8).value_or(std::string()); }

struct SenderKey {
    const char* key;
    const char* sample; // UTF-8, used while nothing is registered
    size_t bufferSize;
};

// In the order the keys are written.
const std::array<SenderKey, 11> kSenderKeys = {{
    {"PSTYUBAN", "〒 未登録 ", SenderData::kPostalSize},
    {"PSTJUUSHO", "東京都千代田区見本町１－２－３", SenderData::kAddressSize},
    {"PSTYOUNAME", "見本　太郎", SenderData::kNameSize},
    {"PSTKAZOKU1", "花子", SenderData::kFamilySize},
    {"PSTKAZOKU2", "一郎", SenderData::kFamilySize},
    {"PSTKAZOKU3", "桜", SenderData::kFamilySize},
    {"PSTKAZOKU4", "次郎", SenderData::kFamilySize},
    {"PSTKAZOKU5", " ", SenderData::kFamilySize},
    {"PSTKAZOKU6", " ", SenderData::kFamilySize},
    {"PSTTEL", "電話 取付け申請中 ", SenderData::kPhoneSize},
    {"PSTJUUSHO2", "", SenderData::kAddressSize},
}};

std::string& SenderField(SenderData& sender, size_t index)
{
    if (index == 0)
        return sender.szPostal;
    if (index == 1)
        return sender.szAddress;
    if (index == 2)
        return sender.szName;
    if (index == 9)
        return sender.szPhone;
    if (index == 10)
        return sender.szAddress2;
    return sender.szFamily[index - 3];
}

} // namespace

void CHagiroApp::LoadSettings()
{
    if (auto value = ReadText(m_profile, kDirSection, "PFILE")) {
        m_szBaseCardPath = PathFromProfile(*value);
    } else {
        m_szBaseCardPath = m_szStartDir + QStringLiteral("/base1.pst");
        WritePath(m_profile, "PFILE", m_szBaseCardPath);
    }
    m_szImageDir = LoadFolder(m_profile, "PSTG", m_szStartDir);
    m_szTextDir = LoadFolder(m_profile, "PSTT", m_szStartDir);
    m_szPictureDir = LoadFolder(m_profile, "PSTP", m_szStartDir);
    g_bImageBrowserAtStart = ReadInt(m_profile, kInitSection, "GBR", 1);
    g_bTextBrowserAtStart = ReadInt(m_profile, kInitSection, "TBR", 1);
    g_nPrintMode = ReadInt(m_profile, kPrintSection, "MODE", 0);
    g_nPrintHosei = ReadInt(m_profile, kPrintSection, "HOSEI", 0);
    g_bAutoFit = ReadInt(m_profile, kPrintSection, "FIT", 1);
}

void CHagiroApp::LoadSenderData()
{
    // The samples stand in only while nothing is registered: once any key is in the profile, a
    // missing one is an empty item, so that no sample name reaches a card.
    g_SenderData.bRegistered = 0;
    for (const SenderKey& key : kSenderKeys) {
        if (ReadText(m_profile, kSenderSection, key.key))
            g_SenderData.bRegistered = 1;
    }
    for (size_t i = 0; i < kSenderKeys.size(); ++i) {
        const SenderKey& key = kSenderKeys[i];
        const std::optional<std::string> stored = ReadText(m_profile, kSenderSection, key.key);
        const std::string value = stored ? *stored : g_SenderData.bRegistered == 1 ? std::string() : Sjis(key.sample);
        SenderField(g_SenderData, i) = std::string(ShiftJisPrefix(value, key.bufferSize - 1));
    }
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
}

void CHagiroApp::SaveSenderData()
{
    if (g_SenderData.bRegistered != 1)
        return;
    for (size_t i = 0; i < kSenderKeys.size(); ++i)
        m_profile.WriteString(kSenderSection, kSenderKeys[i].key, SenderField(g_SenderData, i));
}
