/*
 * Lists a folder's text files and reads a short preview of each. ScanTextFiles collects the
 * matching names, sorts them and then calls ReadTextPreview for each; a file that fails there
 * stays in the list with the error text as its preview.
 */
#include "browsers/TextFileScan.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "model/ShiftJis.h"

namespace {

bool HasTextExtension(const std::string& name)
{
    constexpr std::string_view kExtension = ".txt";
    if (name.size() < kExtension.size())
        return false;
    // Compares the last four bytes with only A to Z lowered, so "MEMO.TXT" and "memo.Txt" both
    // match whatever the locale.
    return std::equal(kExtension.begin(), kExtension.end(), name.end() - kExtension.size(), [](char want, char have) {
        return want == (have >= 'A' && have <= 'Z' ? have - 'A' + 'a' : have);
    });
}

std::string OpenErrorText()
{
    return Utf8ToShiftJis("ファイルオープンエラー！！").value_or("");
}

}  // namespace

std::string ReadTextPreview(const std::string& path)
{
    // A named pipe or device would make the read wait for a writer: only regular files are read.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return OpenErrorText();
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return OpenErrorText();
    std::string preview(kTextPreviewBytes, '\0');
    file.read(preview.data(), static_cast<std::streamsize>(preview.size()));
    // A file shorter than the buffer sets the end and fail bits but not the bad bit, so it is no
    // error; gcount() below gives the bytes really read, say 50 of 80.
    if (file.bad())
        return OpenErrorText();
    preview.resize(static_cast<size_t>(file.gcount()));
    // The tree shows the buffer as a C string.
    preview.resize(std::min(preview.size(), preview.find('\0')));
    return preview;
}

std::vector<TextFileEntry> ScanTextFiles(const std::string& folder)
{
    std::vector<TextFileEntry> files;
    if (folder.empty())
        return files;
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error);
    // Errors go into the error code instead of being thrown: a folder that cannot be opened skips
    // the loop, and a failure midway ends it with the names found so far.
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        std::string name = it->path().filename().string();
        std::error_code typeError;
        if (!HasTextExtension(name) || it->is_directory(typeError))
            continue;
        files.push_back({std::move(name), {}});
    }
    // Sorts by byte value, so "B.txt" comes before "a.txt".
    std::sort(files.begin(), files.end(),
              [](const TextFileEntry& a, const TextFileEntry& b) { return a.name < b.name; });
    for (TextFileEntry& file : files)
        file.preview = ReadTextPreview((std::filesystem::path(folder) / file.name).string());
    return files;
}
