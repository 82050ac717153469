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
#include "model/CardOrientation.h"
#include "model/PictureEdit.h"
#include "model/SenderData.h"
#include "model/ToolMode.h"

class ArchiveReader;
class ArchiveWriter;

// Orientation; any other value counts as horizontal.
constexpr int CARD_VERTICAL = 1;
constexpr int CARD_HORIZONTAL = 2;

// Picture slot states.
constexpr int IMG_EMPTY = 0;
constexpr int IMG_PRESENT = 1;     // the view holds and draws a built picture
// Older programs could store these two passing states of a picture being built; read as present.
constexpr int IMG_RELOADED = 77;
constexpr int IMG_COPIED = 777;

// Where and how a picture first shows in its slot: natural size, unturned, at (12, 15).
constexpr int kNewPictureScale = 100;
constexpr int kNewPictureX = 12;
constexpr int kNewPictureY = 15;

constexpr int kPictureSlotCount = 20;
constexpr int kTextSlotCount = 20;
constexpr int kSenderItemCount = 10;
// The picture and text arrays have one slot more than is ever used; it keeps its constructor value.
constexpr int kSlotArraySize = 21;

// Index into the sender arrays.
enum SenderItem : int {
    SENDER_POSTAL = 0,
    SENDER_ADDRESS = 1,
    SENDER_NAME = 2,
    SENDER_FAMILY1 = 3,  // family names 1 to 6 are 3 to 8
    SENDER_PHONE = 9,
};

constexpr uint16_t kCardFileVersion = 21;

// What the user is told when a card file cannot be read or written (UTF-8); the path follows on a
// line of its own.
inline constexpr const char* kMsgCardCannotOpen = "絵はがきファイルを開けません。";
inline constexpr const char* kMsgCardIncomplete =
    "絵はがきファイルが途中で終わっているか、絵はがきファイルではありません。";
inline constexpr const char* kMsgCardEditsUnknownVersion =
    "この絵はがきファイルの画像の加工記録は、このプログラムの知らない形式のため読み込みませんでした。"
    "画像は加工記録なしで表示します。";
inline constexpr const char* kMsgCardEditsDamaged =
    "この絵はがきファイルの画像の加工記録が壊れているため読み込みませんでした。画像は加工記録なしで表示します。";
inline constexpr const char* kMsgCardExtensionsDamaged =
    "この絵はがきファイルの追加の記録（背景・スタンプなど）の一部が壊れているため、その部分は読み込みませんでした。";
inline constexpr const char* kMsgCardCannotSave =
    "絵はがきファイルを保存できませんでした。元のファイルは変更されていません。";
// A file read whole that still holds what no card holds; the reason follows the path.
inline constexpr const char* kMsgCardSuspect = "絵はがきファイルではないかもしれません。内容を確かめてください。";

// What a whole read noticed that no card written by this program holds. Such a file still opens
// as before, but it may not be a card file at all, and the user is told so.
struct CardReadFindings {
    size_t trailingBytes = 0;       // bytes left after the last record
    bool valuesOutOfRange = false;  // an orientation or a slot state that no card holds

    bool MayNotBeCard() const { return trailingBytes != 0 || valuesOutOfRange; }
};

// The user's warning about a card file read from path, or empty when the read noticed nothing.
std::string CardReadWarning(const CardReadFindings& findings, const std::string& path);

class CHagiroDoc {
public:
    template <typename T>
    using Slots = std::array<T, kSlotArraySize>;

    uint16_t m_wVersion = kCardFileVersion;
    int m_nOrientation = 0;
    Slots<int> m_nImgState{};
    Slots<int> m_nImgScaleX = Filled(kNewPictureScale);
    Slots<int> m_nImgScaleY = Filled(kNewPictureScale);
    Slots<int> m_nImgX = Filled(kNewPictureX);
    Slots<int> m_nImgY = Filled(kNewPictureY);
    Slots<int> m_nImgAngle{};            // magnitude in degrees
    Slots<int> m_bImgAngleNeg{};         // 1 = the rotation is negative
    Slots<std::string> m_strImgPath;
    Slots<int16_t> m_wImgMirror{};
    Slots<int16_t> m_wImgGray{};
    Slots<int16_t> m_wImgPattern{};      // watermark pattern number plus 1; 0 = none
    // Every edit of each picture in order; kept in the extension block after the records.
    Slots<PictureEditList> m_imgEdits;
    // The blocks of the card's further content after the edit block (each kind reads its own).
    CardExtensionBlocks m_extensionBlocks;
    Slots<int> m_nTextState{};           // 1 = text block present; anything else = empty
    Slots<CMojimode> m_TextStyle;
    Slots<std::string> m_strText;        // lines separated by CR LF
    int m_nCurItem = 0;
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
    CardReadFindings m_readFindings;     // what the last read noticed; never stored

    bool IsVertical() const { return m_nOrientation == CARD_VERTICAL; }
    CardOrientation Orientation() const
    {
        return IsVertical() ? CardOrientation::Vertical : CardOrientation::Horizontal;
    }

    // Opens a card: without newCard the file at path is read; if that succeeds the card is exactly
    // what the file holds. Otherwise (a new card of that orientation, or a read that failed, which
    // keeps the orientation read) the sender items and text styles are laid out as for a new card;
    // a failed read keeps whatever it read (the texts of present text slots included) and leaves the
    // user's message in error. Always returns 1: the window opens either way.
    int OnOpenDocument(const std::string& path, std::optional<CardOrientation> newCard, const SenderData& sender,
                       std::string& error);

    // The whole card file. Reading returns 1 when every record was read, 0 when the data ended early
    // (the fields read until then are kept); m_readFindings says what a whole read noticed.
    int Serialize(ArchiveReader& ar);
    void Serialize(ArchiveWriter& ar);

    // Reads the card file at path; false with the user's message in error when it cannot be opened
    // or does not hold a whole card (the fields read are kept). A card read whole whose edit block
    // could not be used leaves the user's message in m_strReadWarning (and replays as without it).
    bool ReadFile(const std::string& path, std::string& error);
    std::string m_strReadWarning;
    // What the last Serialize found after the records.
    enum class EditBlock { Absent, Read, UnknownVersion, Damaged };
    EditBlock m_editBlock = EditBlock::Absent;
    // False when the further blocks ended in damage (those before it were kept).
    bool m_extensionBlocksWhole = true;
    // Writes the card to path through a temporary file in the same folder renamed over the old one;
    // false with the user's message in error, the old file untouched.
    bool WriteFile(const std::string& path, std::string& error);

    // Shows, styles, places and fills the ten sender items as on a new card.
    void ResetSenderItems(const SenderData& sender);
    // The recorded edits of a picture slot (scale, position, angle, mirror, grey, watermark) as
    // for a picture just placed; its state and path are left alone.
    void ClearPictureEdits(int slot);
    // Records an edit the picture of slot was given: appended to its edit list and, for the edits
    // the records keep (scale, rotation, mirror, grey scale, watermark), written into them too.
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
