/*
 * Moves sender data between the fields of SenderData and one profile section, driven by a table of
 * keys. A row's position in that table is also the index SenderField takes, so reading and writing
 * share one mapping. ReadSenderData sets bRegistered from what it finds, and WriteSenderData obeys
 * that flag.
 */
#include "platform/SenderProfile.h"

#include <array>

#include "model/ShiftJis.h"
#include "platform/ProfileFile.h"
#include "platform/ProfileValues.h"

namespace {

const std::string kSenderSection = "PSTYOU";

struct SenderKey {
    const char* key;
    const char* sample;  // UTF-8, used while nothing is registered
    size_t bufferSize;
};

// In the order the keys are written.
const std::array<SenderKey, 13> kSenderKeys = {{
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
    {"PSTROMAJINAME", "", SenderData::kLatinNameSize},
    {"PSTROMAJIJUUSHO", "", SenderData::kAddressSize},
}};

// Must change together with the rows of kSenderKeys: rows 3 to 8 are szFamily[0] to szFamily[5],
// and an index above 12 would also fall through to szFamily. The deduced return type requires all
// these members to have one type.
template <typename Sender>
auto& SenderField(Sender& sender, size_t index)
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
    if (index == 11)
        return sender.szLatinName;
    if (index == 12)
        return sender.szLatinAddress;
    return sender.szFamily[index - 3];
}

std::string Sjis(const char* utf8)
{
    return Utf8ToShiftJis(utf8).value_or(std::string());
}

}  // namespace

void ReadSenderData(const ProfileFile& profile, SenderData& sender)
{
    // The samples stand in only while nothing is registered: once any key is in the profile, a
    // missing one is an empty item, so that no sample name reaches a card.
    sender.bRegistered = 0;
    // Needs a full pass before any field is filled: with only PSTTEL stored, the earlier PSTYUBAN
    // must come out empty, not as its sample.
    for (const SenderKey& key : kSenderKeys) {
        if (ReadProfileText(profile, kSenderSection, key.key))
            sender.bRegistered = 1;
    }
    for (size_t i = 0; i < kSenderKeys.size(); ++i) {
        const SenderKey& key = kSenderKeys[i];
        const std::optional<std::string> stored = ReadProfileText(profile, kSenderSection, key.key);
        const std::string value = stored ? *stored : sender.bRegistered == 1 ? std::string() : Sjis(key.sample);
        // With a bufferSize of 8, a run of two-byte characters is cut to three of them, six bytes,
        // since a seventh byte would split the fourth.
        SenderField(sender, i) = std::string(ShiftJisPrefix(value, key.bufferSize - 1));
    }
}

void WriteSenderData(ProfileFile& profile, const SenderData& sender)
{
    // Keeps samples filled in by ReadSenderData from being stored and read back as registered
    // data.
    if (sender.bRegistered != 1)
        return;
    for (size_t i = 0; i < kSenderKeys.size(); ++i)
        profile.WriteString(kSenderSection, kSenderKeys[i].key, SenderField(sender, i));
}
