#pragma once
// Reading picture files into a card's image clips: the format found by the extension (compared
// without regard to case) in the one table of picture formats, and the messages the user sees.
// The card view's import commands and the reload of an opened card share these.

#include <memory>
#include <string>

#include "codecs/PictureFormats.h"
#include "platform/PictureMessages.h"

class CClipDIB2;

inline constexpr const char* kMsgNoPictureSlot = "残念ながらこれ以上クリップ画像のロードはできません！！";
inline constexpr const char* kMsgNoTextSlot = "残念ながらこれ以上クリップテキストはできません！！";

// The failure box: the fixed message, then the reason naming the file. path is Shift-JIS.
void TellPictureFailure(const char* fixedMessage, const PictureStatus& status, const std::string& path);
// The warning box of a picture placed despite damaged data; nothing when there is no warning.
void TellPictureWarning(const PictureStatus& status, const std::string& path);

// Reads the picture of an opened card into a new clip: 1 when clip holds it; 0 after the message
// of its kind, with clip null. path is the card's Shift-JIS path.
int ReloadPicture(std::unique_ptr<CClipDIB2>& clip, const std::string& path);
