#pragma once
// Small picture files made in the test for the image browser: solid-colour BMP, GIF, JPEG and
// PNG files, clip files, and a fresh folder to hold them.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct Rgb {
    uint8_t r, g, b;
};

// A fresh empty folder under the temporary folder, removed with the object.
class TempFolder {
public:
    explicit TempFolder(const std::string& name);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    // The folder as the application hands it to the browser: ending in '/'.
    std::string FolderName() const { return m_path.string() + "/"; }
    // Writes bytes to the named file in the folder.
    void Write(const std::string& name, const std::vector<uint8_t>& bytes) const;

private:
    std::filesystem::path m_path;
};

std::vector<uint8_t> SolidBmp(int width, int height, Rgb color);
std::vector<uint8_t> SolidGif(int width, int height, Rgb color);
std::vector<uint8_t> SolidJpeg(int width, int height, Rgb color);
std::vector<uint8_t> SolidPng(int width, int height, Rgb color);
// A clip file of kind 5: a solid true-colour picture with a mask that shows every pixel. The
// format keeps the mask inside a block of the picture's length, so pictures below about 40 x 30
// do not fit.
std::vector<uint8_t> SolidClip2(int width, int height, Rgb color);
// A file whose first word is kind and whose remaining bytes are zero.
std::vector<uint8_t> ClipOfKind(uint16_t kind, size_t size);
