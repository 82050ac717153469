#pragma once
// The three hand-off buffers between the browsers and the card view hold Shift-JIS bytes of at
// most 299 bytes. These helpers fill them and read paths back for the file system.

#include <QString>

#include <optional>
#include <string>

inline constexpr const char* kMsgNameNotShiftJis =
    "ファイル名にシフトJISで表せない文字が含まれているため読み込めません！！";
inline constexpr const char* kMsgNameTooLong = "ファイル名が長すぎるため読み込めません！！";

// A file system path as the Shift-JIS bytes a buffer holds; nothing (after telling the user) when
// the path has a character Shift-JIS lacks or does not fit the buffer. A cut path would name
// another file, so it is refused rather than shortened.
std::optional<std::string> PathForHandOff(const QString& path);

// A text cut to fit a buffer, never inside a two-byte character.
std::string TextForHandOff(const std::string& shiftJis);

// The file system's form of a Shift-JIS path (UTF-8).
std::string FileSystemPath(const std::string& shiftJisPath);
