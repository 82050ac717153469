#pragma once
// The pictures the image browser shows, for a window that lets the user pick one of them (the
// card's picture ground): those of the open browser, thumbnails and all, or, with no browser open,
// those of the folder it shows. The browser and the application keep the two values below.

#include <QImage>
#include <QString>

#include <array>
#include <string>
#include <vector>

#include "codecs/PictureFormats.h"

struct BrowserPicture {
    std::string path;  // as the file system spells it
    QImage thumbnail;  // the browser's cell picture; null when it has none yet
};

class BrowserPictureSource {
public:
    virtual ~BrowserPictureSource() = default;
    // The listed pictures in the grid's order.
    virtual std::vector<BrowserPicture> ShownPictures() const = 0;
};

// The image browser opened last while it is open, or null.
inline BrowserPictureSource* g_pImageBrowser = nullptr;
// The folder the image browser shows, or would show when opened.
inline QString g_szImageBrowserFolder;

// The pictures to pick from: the open browser's, else those of its folder without thumbnails.
std::vector<BrowserPicture> ImageBrowserPictures();

// The picture files of folder (file-system bytes) by kind, in the table's order of kinds, each
// kind's names as a Windows folder lists them (letters without regard to case).
std::array<std::vector<std::string>, kPictureFormatCount> PictureNamesByKind(const std::string& folder);
bool PictureNameListsBefore(const std::string& a, const std::string& b);
