#pragma once
// What the browsers hand a card window is Shift-JIS bytes of at most 299 bytes, as the card keeps
// paths. These helpers make such paths and texts and read paths back for the file system.

#include <QString>

#include <cstddef>
#include <optional>
#include <string>

constexpr size_t kHandOffSize = 300;

inline constexpr const char* kMsgNameNotShiftJis =
    "ファイル名にシフトJISで表せない文字が含まれているため読み込めません！！";
inline constexpr const char* kMsgNameTooLong = "ファイル名が長すぎるため読み込めません！！";

// A file system path as the Shift-JIS bytes a buffer holds; nothing (after telling the user) when
// the path has a character Shift-JIS lacks or is too long for the card. A cut path would name
// another file, so it is refused rather than shortened.
std::optional<std::string> PathForHandOff(const QString& path);

// A text cut to 299 bytes, never inside a two-byte character.
std::string TextForHandOff(const std::string& shiftJis);

// The file system's form of a Shift-JIS path (UTF-8).
std::string FileSystemPath(const std::string& shiftJisPath);
