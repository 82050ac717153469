#pragma once
// Whole-file reading, and the one crash-safe whole-file write every file the program writes goes
// through (cards, exports, prints to a file, address files, the settings file).

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

enum class FileReadResult { Ok, CannotOpen, TooLarge };

// Reads the whole file, refusing one larger than maxBytes before reading it. Only a regular file
// (or a symbolic link to one) is read: a folder, named pipe or device is refused at once, never
// waited on. On CannotOpen reason says why (the system's own text).
FileReadResult ReadFileBytes(const std::string& path, size_t maxBytes, std::vector<uint8_t>& bytes,
                             std::string& reason);
// The same for callers that word the failure themselves.
FileReadResult ReadFileBytes(const std::string& path, size_t maxBytes, std::vector<uint8_t>& bytes);

// Writes bytes to a temporary file in the target's folder, flushes it to the disk and renames it
// over the target, so the old file is replaced whole or not at all. A symbolic link is followed so
// the file it points to is replaced. On failure the temporary file is removed, the target is left
// as it was and reason says what went wrong (the system's reason, in Japanese for the common ones).
// The path is the file system's bytes, valid UTF-8 or not.
bool WriteFileBytesAtomically(const std::string& path, std::span<const uint8_t> bytes, std::string& reason);

// The system's reason for a failed write, as a user reads it ("ディスクの空き容量が足りません").
std::string WriteErrorText(int error);
