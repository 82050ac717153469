#pragma once
// The model of one postcard: orientation, the recipes of up to 20 pictures, up to 20 text blocks
// with their styles and shadows, the 10 sender items and the window's tool mode. It owns no picture
// or text object; the view builds those from these records and writes its edits back here.
// Texts and paths are Shift-JIS bytes; file paths given to the functions below are the file
// system's own (UTF-8).

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "model/CMojimode.h"
#include "model/CardExtensionBlocks.h"
#include "model/CardFileResult.h"
#include "model/CardOrientation.h"
#include "model/CardSlots.h"
#include "model/PictureEdit.h"
#include "model/SenderData.h"
#include "model/ToolMode.h"

class ArchiveReader;
class ArchiveWriter;

// Orientation; any other value counts as horizontal.
constexpr int CARD_VERTICAL = 1;
constexpr int CARD_HORIZONTAL = 2;

// Where and how a picture first shows in its slot: natural size, unturned, at (12, 15).
constexpr int kNewPictureScale = 100;
constexpr int kNewPictureX = 12;
constexpr int kNewPictureY = 15;

// Index into the sender arrays.
enum SenderItem : int {
    SENDER_POSTAL = 0,
    SENDER_ADDRESS = 1,
    SENDER_NAME = 2,
    SENDER_FAMILY1 = 3,  // family names 1 to 6 are 3 to 8
    SENDER_PHONE = 9,
};

constexpr uint16_t kCardFileVersion = 21;
// The largest card file read: room for twenty phone photos carried in the card.
constexpr size_t kMaxCardFileBytes = 256u * 1024 * 1024;

enum class CurrentItemKind : uint8_t { Text, Sender };

class CHagiroDoc {
public:
    template <typename T>
    using Slots = CardSlots<T>;

    uint16_t m_wVersion = kCardFileVersion;
    int m_nOrientation = 0;
    Slots<int> m_nImgState{};
    Slots<int> m_nImgScaleX = Filled(kNewPictureScale);
    Slots<int> m_nImgScaleY = Filled(kNewPictureScale);
    Slots<int> m_nImgX = Filled(kNewPictureX);
    Slots<int> m_nImgY = Filled(kNewPictureY);
    Slots<int> m_nImgAngle{};  // magnitude in degrees
    Slots<int> m_bImgAngleNeg{};  // 1 = the rotation is negative
    Slots<std::string> m_strImgPath;
    Slots<int16_t> m_wImgMirror{};
    Slots<int16_t> m_wImgGray{};
    Slots<int16_t> m_wImgPattern{};  // watermark pattern number plus 1; 0 = none
    // Every edit of each picture in order; kept in the extension block after the records.
    Slots<PictureEditList> m_imgEdits;
    // The blocks of the card's further content after the edit block (each kind reads its own).
    CardExtensionBlocks m_extensionBlocks;
    Slots<int> m_nTextState{};  // 1 = text block present; anything else = empty
    Slots<CMojimode> m_TextStyle;
    Slots<std::string> m_strText;  // lines separated by CR LF
    // The text or sender item last picked (never stored): m_nCurItem is a text slot or a sender
    // item as m_curItemKind says, so a command for a text never acts on a sender item's number.
    int m_nCurItem = 0;
    CurrentItemKind m_curItemKind = CurrentItemKind::Text;
    Slots<int16_t> m_wTextSpare1{};
    Slots<int16_t> m_wTextSpare2{};
    Slots<int16_t> m_wTextSpare3{};
    Slots<uint8_t> m_bShadow{};
    Slots<uint8_t> m_byShadowRed = Filled<uint8_t>(128);
    Slots<uint8_t> m_byShadowGreen = Filled<uint8_t>(128);
    Slots<uint8_t> m_byShadowBlue = Filled<uint8_t>(128);
    Slots<int> m_nShadowAngle = Filled(-45);
    Slots<int16_t> m_wShadowDist = Filled<int16_t>(10);
    std::array<int, kSenderItemCount> m_nSenderShow{};  // 1 = shown; anything else = hidden
    std::array<CMojimode, kSenderItemCount> m_SenderStyle;
    std::array<std::string, kSenderItemCount> m_strSender;
    ToolMode m_nToolMode = TOOL_MOVE;
    CardReadFindings m_readFindings;  // what the last read noticed; never stored

    bool IsVertical() const { return m_nOrientation == CARD_VERTICAL; }
    CardOrientation Orientation() const
    {
        return IsVertical() ? CardOrientation::Vertical : CardOrientation::Horizontal;
    }

    // Opens a card: without newCard the file at path is read; if that succeeds the card is exactly
    // what the file holds. Otherwise (a new card of that orientation, or a read that failed, which
    // keeps the orientation read) the sender items and text styles are laid out as for a new card;
    // a failed read keeps whatever it read (the texts of present text slots included) and returns
    // why it failed. The window opens either way.
    CardFileResult OnOpenDocument(const std::string& path, std::optional<CardOrientation> newCard,
                                  const SenderData& sender);

    // The whole card file. Reading returns 1 when every record was read, 0 when the data ended early
    // (the fields read until then are kept); m_readFindings says what a whole read noticed.
    int Serialize(ArchiveReader& ar);
    void Serialize(ArchiveWriter& ar);

    // Reads the card file at path; fails when it cannot be opened or does not hold a whole card
    // (the fields read are kept). What a whole read noticed (an edit block that could not be used,
    // replayed as without it) is in m_readFindings.
    CardFileResult ReadFile(const std::string& path);
    // Writes the card to path through a temporary file in the same folder renamed over the old one;
    // on failure the old file is untouched.
    CardFileResult WriteFile(const std::string& path);

    // Shows, styles, places and fills the ten sender items as on a new card.
    void ResetSenderItems(const SenderData& sender);
    // The recorded edits of a picture slot (scale, position, angle, mirror, grey, watermark) as
    // for a picture just placed; its state and path are left alone.
    void ClearPictureEdits(int slot);
    // Records an edit the picture of slot was given: put in its edit list where its row says
    // (appended; a trim first and a frame last, each in place of the one before) and, for the
    // edits the records keep (scale, rotation, mirror, grey scale, watermark), written into them too.
    void RecordPictureEdit(int slot, const PictureEdit& edit);
    // The edits the records alone replay, in their fixed order, from the displayed scale they give.
    PictureEditList RecordedEdits(int slot) const;
    // True when the picture's edits say more than its records (other edits, another order): the
    // card then needs its extension block to reopen as it was shown.
    bool EditsBeyondRecords(int slot) const;
    // The picture record of slot from, edits included, into slot to (its state left alone).
    void CopyPictureRecord(int from, int to);
    // Gives all 21 text styles the new-card font and anchor and the text "   "; no text block is shown.
    void ResetTextStyles();

private:
    template <typename T = int>
    static constexpr Slots<T> Filled(T value)
    {
        Slots<T> filled{};
        filled.fill(value);
        return filled;
    }

    bool ReadRecords(ArchiveReader& ar);
    void ReadPictureState(uint16_t stored, int slot);
    void NoteStateInRange(int value, std::initializer_list<int> known);
};
