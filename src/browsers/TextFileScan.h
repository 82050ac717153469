#pragma once
// The text files of the browser's folder and their previews.

#include <cstddef>
#include <string>
#include <vector>

struct TextFileEntry {
    std::string name;  // the name as the file system has it
    std::string preview;  // Shift-JIS bytes: the start of the file, or the open-error text
};

inline constexpr size_t kTextPreviewBytes = 80;

// The first 80 bytes of the file (fewer when it is shorter), ending at the first zero byte as
// the tree's text would; cut even inside a two-byte character. "ファイルオープンエラー！！" (in
// Shift-JIS) when the file cannot be read or is not a regular file (a named pipe, a device).
std::string ReadTextPreview(const std::string& path);

// The files of folder whose names end in ".txt" in any case, sorted by name, each with its
// preview. Directories are left out; an empty, missing or unreadable folder gives no files.
std::vector<TextFileEntry> ScanTextFiles(const std::string& folder);
