#pragma once
// Reading picture files into a card's image clips: the format found by the extension (compared
// without regard to case) in the one table of picture formats, and the messages the user sees.
// The card view's import commands and the reload of an opened card share these.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "card/TasksTogether.h"
#include "codecs/PictureFormats.h"
#include "platform/PictureMessages.h"

class CClipDIB2;
struct PackedPhoto;

inline constexpr const char* kMsgNoPictureSlot = "残念ながらこれ以上クリップ画像のロードはできません！！";
inline constexpr const char* kMsgNoTextSlot = "残念ながらこれ以上クリップテキストはできません！！";

// The failure box: the fixed message, then the reason naming the file. path is Shift-JIS.
void TellPictureFailure(const char* fixedMessage, const PictureStatus& status, const std::string& path);
// The warning box of a picture placed despite damaged data; nothing when there is no warning.
void TellPictureWarning(const PictureStatus& status, const std::string& path);

// Reads the picture of an opened card into a new clip: 1 when clip holds it; 0 after the message
// of its kind, with clip null. path is the card's Shift-JIS path.
int ReloadPicture(std::unique_ptr<CClipDIB2>& clip, const std::string& path);

enum class CardPictureRead { Read, FileMissing, Failed };
// A file that is not there: its own message box, or no box so the caller can name them together.
enum class MissingFiles { EachTold, Collected };

// A picture of an opened card read into a new clip. A photo the card carries is decoded from its
// bytes (packed), never from the file, so the card shows what was saved wherever it is opened.
// Otherwise the file is read; a file that is not there (nor its folder) is FileMissing. Every
// other failure shows its message, as ReloadPicture does.
CardPictureRead ReloadCardPicture(std::unique_ptr<CClipDIB2>& clip, const std::string& path, const PackedPhoto* packed,
                                  MissingFiles missing);

// One picture of an opened card to read: its clip, the card's path of it and the photo the card
// carries for it (or null).
struct CardPictureToRead {
    std::unique_ptr<CClipDIB2>* clip;
    const std::string* path;
    const PackedPhoto* packed;
};
// Told on the calling thread while the pictures decode (see RunTasksTogether): how many of them
// are decoded so far, and of how many.
using PictureReadProgress = TasksProgress;
// ReloadCardPicture for each, the pictures decoded at the same time on a few threads (a card of
// many photos would otherwise wait for each decode in turn), then told about in their order with
// the same messages; the result of each, in order. With progress the calling thread only waits
// and tells it, so a window can keep drawing; without, it decodes too.
std::vector<CardPictureRead> ReloadCardPictures(const std::vector<CardPictureToRead>& pictures, MissingFiles missing,
                                                const PictureReadProgress& progress = {});
