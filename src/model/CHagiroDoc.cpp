#include "model/CHagiroDoc.h"

#include <algorithm>
#include <vector>

#include "model/Archive.h"
#include "model/CardEditBlock.h"
#include "model/FileBytes.h"

namespace {

// The file version whose font heights were stored doubled and whose widths are not used.
constexpr uint16_t kDoubledHeightVersion = 1;
constexpr int kVerticalTextAnchorX = 250;
constexpr int kHorizontalTextAnchorX = 50;
constexpr int kTextAnchorY = 50;
// A new text slot's text: three spaces.
constexpr const char* kNewText = "   ";

struct Anchor {
    int x;
    int y;
};

// Sender item anchors on a new card, in sender item order. A line of n bytes in the 16-unit new-card
// font runs 17 * (n + 1) / 2 units from its anchor, and a vertical column hangs one 16-unit cell to the
// left of it; the anchors leave room for the longest default texts (the 18-byte telephone line and
// the 10-byte postal code) so that no item is cut at the card's edge or runs into its neighbour.
constexpr std::array<Anchor, kSenderItemCount> kVerticalSenderAnchors{{
    {30, 60},
    {70, 80},
    {50, 250},
    {50, 355},
    {32, 270},
    {32, 355},
    {32, 230},
    {32, 200},
    {32, 170},
    {50, 88},
}};
constexpr std::array<Anchor, kSenderItemCount> kHorizontalSenderAnchors{{
    {25, 250},
    {120, 250},
    {250, 270},
    {355, 270},
    {270, 290},
    {355, 290},
    {150, 290},
    {180, 290},
    {210, 290},
    {88, 270},
}};

}  // namespace

CardFileResult CHagiroDoc::OnOpenDocument(const std::string& path, std::optional<CardOrientation> newCard,
                                          const SenderData& sender)
{
    const CardFileResult read = newCard ? CardFileResult{} : ReadFile(path);
    const bool readFailed = !read;
    if (!newCard && !readFailed)
        return read;
    if (newCard)
        m_nOrientation = *newCard == CardOrientation::Vertical ? CARD_VERTICAL : CARD_HORIZONTAL;
    ResetSenderItems(sender);

    // The texts of a damaged card that were read are the user's words: they stay, in new-card style.
    Slots<std::string> readTexts;
    if (readFailed)
        readTexts = m_strText;
    ResetTextStyles();
    if (readFailed) {
        for (int slot = 0; slot < kTextSlotCount; ++slot) {
            if (m_nTextState[slot] == 1)
                m_strText[slot] = std::move(readTexts[slot]);
        }
    }
    return read;
}

void CHagiroDoc::ResetSenderItems(const SenderData& sender)
{
    const bool vertical = IsVertical();
    const auto& anchors = vertical ? kVerticalSenderAnchors : kHorizontalSenderAnchors;
    for (int item = 0; item < kSenderItemCount; ++item) {
        m_nSenderShow[item] = item <= SENDER_NAME ? 1 : 0;
        CMojimode& style = m_SenderStyle[item];
        // The postal code is written across even on a vertical card.
        if (vertical && item != SENDER_POSTAL)
            style.SetVerticalFont();
        else
            style.SetHorizontalFont();
        style.m_nX = anchors[item].x;
        style.m_nY = anchors[item].y;
    }

    m_strSender[SENDER_POSTAL] = sender.szPostal;
    m_strSender[SENDER_ADDRESS] = sender.szAddress;
    m_strSender[SENDER_NAME] = sender.szName;
    for (size_t family = 0; family < SenderData::kFamilyCount; ++family)
        m_strSender[SENDER_FAMILY1 + family] = sender.szFamily[family];
    m_strSender[SENDER_PHONE] = sender.szPhone;

    // With the sample texts the new card shows a little more, so the user sees what the items are.
    if (sender.bRegistered != 1) {
        constexpr std::array<int, 4> kSampleExtraItems{SENDER_FAMILY1, SENDER_FAMILY1 + 1, SENDER_FAMILY1 + 2,
                                                       SENDER_PHONE};
        for (int item : kSampleExtraItems)
            m_nSenderShow[item] = 1;
    }
}

void CHagiroDoc::ClearPictureEdits(int slot)
{
    const auto i = static_cast<size_t>(slot);
    m_nImgScaleX[i] = kNewPictureScale;
    m_nImgScaleY[i] = kNewPictureScale;
    m_nImgX[i] = kNewPictureX;
    m_nImgY[i] = kNewPictureY;
    m_nImgAngle[i] = 0;
    m_bImgAngleNeg[i] = 0;
    m_wImgMirror[i] = 0;
    m_wImgGray[i] = 0;
    m_wImgPattern[i] = 0;
    m_imgEdits[i] = PictureEditList{};
}

void CHagiroDoc::CopyPictureRecord(int from, int to)
{
    const auto s = static_cast<size_t>(from);
    const auto d = static_cast<size_t>(to);
    m_strImgPath[d] = m_strImgPath[s];
    m_nImgScaleX[d] = m_nImgScaleX[s];
    m_nImgScaleY[d] = m_nImgScaleY[s];
    m_nImgX[d] = m_nImgX[s];
    m_nImgY[d] = m_nImgY[s];
    m_nImgAngle[d] = m_nImgAngle[s];
    m_bImgAngleNeg[d] = m_bImgAngleNeg[s];
    m_wImgMirror[d] = m_wImgMirror[s];
    m_wImgGray[d] = m_wImgGray[s];
    m_wImgPattern[d] = m_wImgPattern[s];
    m_imgEdits[d] = m_imgEdits[s];
}

PictureEditList CHagiroDoc::RecordedEdits(int slot) const
{
    const auto i = static_cast<size_t>(slot);
    PictureEditList list;
    list.active = true;
    list.baseScaleX = m_nImgScaleX[i];
    list.baseScaleY = m_nImgScaleY[i];
    if (m_nImgAngle[i] != 0)
        list.edits.push_back({PictureEditKind::Rotate, {m_bImgAngleNeg[i] == 1 ? -m_nImgAngle[i] : m_nImgAngle[i], 1}});
    if (m_wImgMirror[i] != 0)
        list.edits.push_back({PictureEditKind::Mirror, {}});
    if (m_wImgGray[i] != 0)
        list.edits.push_back({PictureEditKind::Grayscale, {}});
    if (m_wImgPattern[i] != 0)
        list.edits.push_back({PictureEditKind::Watermark, {m_wImgPattern[i] - 1}});
    return list;
}

bool CHagiroDoc::EditsBeyondRecords(int slot) const
{
    const PictureEditList& list = m_imgEdits[static_cast<size_t>(slot)];
    return list.active && list != RecordedEdits(slot);
}

void CHagiroDoc::RecordPictureEdit(int slot, const PictureEdit& edit)
{
    const auto i = static_cast<size_t>(slot);
    // The first edit starts from what the records say was done before it.
    if (!m_imgEdits[i].active)
        m_imgEdits[i] = RecordedEdits(slot);
    std::vector<PictureEdit>& edits = m_imgEdits[i].edits;
    const PictureEditDescriptor* row = FindPictureEdit(edit.kind);
    const EditPlace place = row ? row->place : EditPlace::Appended;
    // A trim or a frame is made again, not laid over the one before.
    if (place != EditPlace::Appended)
        std::erase_if(edits, [&](const PictureEdit& kept) { return kept.kind == edit.kind; });
    if (place == EditPlace::FirstReplacing)
        edits.insert(edits.begin(), edit);
    else
        edits.push_back(edit);

    switch (edit.kind) {
    case PictureEditKind::Rotate: {
        // The total is kept as it adds up, not reduced modulo 360.
        const int total = (m_bImgAngleNeg[i] == 1 ? -m_nImgAngle[i] : m_nImgAngle[i]) + edit.arguments.at(0);
        m_bImgAngleNeg[i] = total < 0 ? 1 : 0;
        m_nImgAngle[i] = total < 0 ? -total : total;
        break;
    }
    case PictureEditKind::Scale:
        m_nImgScaleX[i] = m_nImgScaleX[i] * edit.arguments.at(0) / kNewPictureScale;
        m_nImgScaleY[i] = m_nImgScaleY[i] * edit.arguments.at(1) / kNewPictureScale;
        break;
    case PictureEditKind::Grayscale: m_wImgGray[i] = 1; break;
    case PictureEditKind::Watermark: m_wImgPattern[i] = static_cast<int16_t>(edit.arguments.at(0) + 1); break;
    case PictureEditKind::Mirror: m_wImgMirror[i] = m_wImgMirror[i] == 0 ? 1 : 0; break;
    default: break;
    }
}

void CHagiroDoc::ResetTextStyles()
{
    const bool vertical = IsVertical();
    for (int slot = 0; slot < kSlotArraySize; ++slot) {
        CMojimode& style = m_TextStyle[slot];
        if (vertical)
            style.SetVerticalFont();
        else
            style.SetHorizontalFont();
        style.m_nX = vertical ? kVerticalTextAnchorX : kHorizontalTextAnchorX;
        style.m_nY = kTextAnchorY;
        m_strText[slot] = kNewText;
    }
}

// The program writes 0 or 1. A state that says the view already holds a picture (77, 777) cannot be
// true of a file just opened: such a slot is rebuilt from its path like any present picture. Any
// other value is an empty slot, so no slot is left half-built.
void CHagiroDoc::ReadPictureState(uint16_t stored, int slot)
{
    if (stored == IMG_PRESENT || stored == IMG_RELOADED || stored == IMG_COPIED)
        m_nImgState[slot] = IMG_PRESENT;
    else
        m_nImgState[slot] = IMG_EMPTY;
}

int CHagiroDoc::Serialize(ArchiveReader& ar)
{
    m_readFindings = {};
    m_imgEdits = {};
    m_extensionBlocks.Clear();
    if (!ReadRecords(ar))
        return 0;
    // Our own blocks after the records are part of the card, not bytes left over.
    m_readFindings.editBlock = ReadCardEditBlock(ar, m_nImgState, m_imgEdits);
    if (AtExtensionBlock(ar.Rest())) {
        m_readFindings.extensionBlocksWhole = m_extensionBlocks.Read(ar) == CardExtensionBlocks::ReadStatus::Read;
        // A damaged block is told of once; what follows it is not counted again as bytes left over.
        std::span<const uint8_t> damaged;
        if (!m_readFindings.extensionBlocksWhole)
            ar.ReadBytes(ar.Remaining(), damaged);
    }
    m_readFindings.trailingBytes = ar.Remaining();
    return 1;
}

void CHagiroDoc::NoteStateInRange(int value, std::initializer_list<int> known)
{
    if (std::find(known.begin(), known.end(), value) == known.end())
        m_readFindings.valuesOutOfRange = true;
}

bool CHagiroDoc::ReadRecords(ArchiveReader& ar)
{
    uint16_t version = 0;
    if (!ar.ReadWord(version))
        return false;
    m_wVersion = version;
    if (!ar.ReadLong(m_nOrientation))
        return false;
    // 0 is what a card keeps when its file ended before the orientation, and is written back so.
    NoteStateInRange(m_nOrientation, {0, CARD_VERTICAL, CARD_HORIZONTAL});

    for (int slot = 0; slot < kPictureSlotCount; ++slot) {
        uint16_t state = 0;
        if (!ar.ReadWord(state))
            return false;
        NoteStateInRange(state, {IMG_EMPTY, IMG_PRESENT, IMG_RELOADED, IMG_COPIED});
        ReadPictureState(state, slot);
        const bool whole = ar.ReadWordInto(m_nImgScaleX[slot]) && ar.ReadWordInto(m_nImgScaleY[slot]) &&
                           ar.ReadWordInto(m_nImgX[slot]) && ar.ReadWordInto(m_nImgY[slot]) &&
                           ar.ReadWordInto(m_nImgAngle[slot]) && ar.ReadLong(m_bImgAngleNeg[slot]) &&
                           ar.ReadString(m_strImgPath[slot]) && ar.ReadWordInto(m_wImgMirror[slot]) &&
                           ar.ReadWordInto(m_wImgGray[slot]) && ar.ReadWordInto(m_wImgPattern[slot]);
        if (!whole)
            return false;
    }

    for (int slot = 0; slot < kTextSlotCount; ++slot) {
        const bool whole = ar.ReadWordInto(m_nTextState[slot]) && ar.ReadString(m_strText[slot]) &&
                           ar.ReadWordInto(m_wTextSpare1[slot]) && ar.ReadWordInto(m_wTextSpare2[slot]) &&
                           ar.ReadWordInto(m_wTextSpare3[slot]);
        if (!whole)
            return false;
        NoteStateInRange(m_nTextState[slot], {0, 1});
    }

    for (int item = 0; item < kSenderItemCount; ++item) {
        if (!ar.ReadWordInto(m_nSenderShow[item]) || !ar.ReadString(m_strSender[item]))
            return false;
        NoteStateInRange(m_nSenderShow[item], {0, 1});
    }

    auto readStyle = [&](CMojimode& style) {
        if (!style.Serialize(ar))
            return false;
        if (version == kDoubledHeightVersion) {
            style.m_lf.lfHeight /= 2;
            style.m_lf.lfWidth = 0;
        }
        return true;
    };
    for (int slot = 0; slot < kTextSlotCount; ++slot) {
        if (!readStyle(m_TextStyle[slot]))
            return false;
    }
    for (int item = 0; item < kSenderItemCount; ++item) {
        if (!readStyle(m_SenderStyle[item]))
            return false;
    }

    // Older files have no shadow records; they are brought up to date and written back with them.
    if (version < kCardFileVersion) {
        m_wVersion = kCardFileVersion;
        return true;
    }
    for (int slot = 0; slot < kTextSlotCount; ++slot) {
        const bool whole = ar.ReadByte(m_bShadow[slot]) && ar.ReadByte(m_byShadowRed[slot]) &&
                           ar.ReadByte(m_byShadowGreen[slot]) && ar.ReadByte(m_byShadowBlue[slot]) &&
                           ar.ReadLong(m_nShadowAngle[slot]) && ar.ReadWordInto(m_wShadowDist[slot]);
        if (!whole)
            return false;
    }
    return true;
}

void CHagiroDoc::Serialize(ArchiveWriter& ar)
{
    auto word = [&](int value) { ar.WriteWord(static_cast<uint32_t>(value)); };

    ar.WriteWord(m_wVersion);
    ar.WriteLong(m_nOrientation);

    for (int slot = 0; slot < kPictureSlotCount; ++slot) {
        word(m_nImgState[slot]);
        word(m_nImgScaleX[slot]);
        word(m_nImgScaleY[slot]);
        word(m_nImgX[slot]);
        word(m_nImgY[slot]);
        word(m_nImgAngle[slot]);
        ar.WriteLong(m_bImgAngleNeg[slot]);
        ar.WriteString(m_strImgPath[slot]);
        word(m_wImgMirror[slot]);
        word(m_wImgGray[slot]);
        word(m_wImgPattern[slot]);
    }

    for (int slot = 0; slot < kTextSlotCount; ++slot) {
        word(m_nTextState[slot]);
        ar.WriteString(m_strText[slot]);
        word(m_wTextSpare1[slot]);
        word(m_wTextSpare2[slot]);
        word(m_wTextSpare3[slot]);
    }

    for (int item = 0; item < kSenderItemCount; ++item) {
        word(m_nSenderShow[item]);
        ar.WriteString(m_strSender[item]);
    }

    for (int slot = 0; slot < kTextSlotCount; ++slot)
        m_TextStyle[slot].Serialize(ar);
    for (int item = 0; item < kSenderItemCount; ++item)
        m_SenderStyle[item].Serialize(ar);

    for (int slot = 0; slot < kTextSlotCount; ++slot) {
        ar.WriteByte(m_bShadow[slot]);
        ar.WriteByte(m_byShadowRed[slot]);
        ar.WriteByte(m_byShadowGreen[slot]);
        ar.WriteByte(m_byShadowBlue[slot]);
        ar.WriteLong(m_nShadowAngle[slot]);
        word(m_wShadowDist[slot]);
    }
    std::vector<int> beyondRecords;
    for (int slot = 0; slot < kPictureSlotCount; ++slot)
        if (m_nImgState[static_cast<size_t>(slot)] != IMG_EMPTY && EditsBeyondRecords(slot))
            beyondRecords.push_back(slot);
    WriteCardEditBlock(m_imgEdits, beyondRecords, ar);
    m_extensionBlocks.Write(ar);
}

CardFileResult CHagiroDoc::ReadFile(const std::string& path)
{
    std::vector<uint8_t> bytes;
    std::string reason;
    switch (ReadFileBytes(path, kMaxCardFileBytes, bytes, reason)) {
    case FileReadResult::Ok: break;
    case FileReadResult::CannotOpen: m_readFindings = {}; return {CardFileProblem::CannotOpen, path, reason};
    case FileReadResult::TooLarge: m_readFindings = {}; return {CardFileProblem::NotWholeCard, path, {}};
    }
    ArchiveReader ar(bytes);
    if (!Serialize(ar))
        return {CardFileProblem::NotWholeCard, path, {}};
    return {CardFileProblem::None, path, {}};
}

CardFileResult CHagiroDoc::WriteFile(const std::string& path)
{
    ArchiveWriter ar;
    Serialize(ar);
    std::string reason;
    if (ar.Failed() || !WriteFileBytesAtomically(path, ar.Bytes(), reason))
        return {CardFileProblem::CannotSave, path, reason};
    return {CardFileProblem::None, path, {}};
}
