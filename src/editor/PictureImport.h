#pragma once
// Reading picture files into a card's image clips: the kind chosen by the extension (compared
// without regard to case), clip files by their kind word, and the messages the user sees. The
// card view's import commands and the reload of an opened card share these.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "codecs/GifDecode.h"

class CClipDIB2;

enum class PictureKind { Unknown, Bmp, Clp, Gif, Jpg };

// By the extension of the file name (after its last dot); Unknown for any other or none.
PictureKind PictureKindOf(std::string_view path);

// A clip file's kind word: 5 is read as CLP2, the other kinds below 12 as CLP1. Probe failures
// (100, 200, 300) lie above the limit, so they are refused too.
constexpr int kClip2Kind = 5;
constexpr int kClipKindLimit = 12;

inline constexpr const char* kMsgCannotRead = "うまくリード出来ません！！";
inline constexpr const char* kMsgExtensionCheck = "拡張子のチェック うまくリード出来ません！！";
inline constexpr const char* kMsgNoPictureSlot = "残念ながらこれ以上クリップ画像のロードはできません！！";
inline constexpr const char* kMsgNoTextSlot = "残念ながらこれ以上クリップテキストはできません！！";
inline constexpr const char* kMsgBmpReload = "bmp画像うまくリード出来ません！！";
inline constexpr const char* kMsgClpReload = "CLP画像うまくリード出来ません！！";
inline constexpr const char* kMsgClp2Reload = "CLP2画像うまくリード出来ません！！";
inline constexpr const char* kMsgClp1Reload = "CLP1画像うまくリード出来ません！！";
inline constexpr const char* kMsgGifReload = "gif画像うまくリード出来ません！！";

// A GIF file decoded; nothing when it cannot be opened or read.
std::optional<GifDecodeResult> ReadGifFile(const std::string& fileSystemPath);

// Reads a BMP, JPEG or clip file into the clip (colour mode 0); clipKind is the clip file's kind
// word, already checked to lie below the limit. 1 when the clip holds the picture.
int LoadPictureFile(CClipDIB2& clip, PictureKind kind, const std::string& fileSystemPath, int clipKind);

// Reads the picture of an opened card into a new clip: 1 when clip holds it; 0 after the message
// of its kind, with clip null. path is the card's Shift-JIS path.
int ReloadPicture(std::unique_ptr<CClipDIB2>& clip, const std::string& path);
