/*
 * Gathers the pictures a user may pick from, taking them from the open image browser if there is
 * one and otherwise reading its folder from disk. The disk path sorts the files into one list per
 * picture format, orders each list by name, and joins the lists in the order of the formats.
 */
#include "platform/BrowserPictures.h"

#include <QFile>

#include <algorithm>
#include <filesystem>
#include <system_error>

bool PictureNameListsBefore(const std::string& a, const std::string& b)
{
    const auto shown = [](const std::string& name) { return QFile::decodeName(QByteArray::fromStdString(name)); };
    const int order = shown(a).compare(shown(b), Qt::CaseInsensitive);
    // Names that differ only in case are ordered by their bytes, "A.gif" before "a.gif", so the
    // outcome of the sort does not depend on the order in which the folder was read.
    return order != 0 ? order < 0 : a < b;
}

std::array<std::vector<std::string>, kPictureFormatCount> PictureNamesByKind(const std::string& folder)
{
    std::array<std::vector<std::string>, kPictureFormatCount> names;
    std::error_code error;
    // The error_code forms keep a missing or unreadable folder from throwing: the lists are then
    // empty. An error midway ends the loop, and the names found so far are kept.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError))
            continue;
        const std::string name = it->path().filename().string();
        // A name that is only an extension (".gif") names no picture.
        const PictureFormat* format = name.find_last_of('.') > 0 ? PictureFormatOf(name) : nullptr;
        if (format != nullptr)
            names[static_cast<size_t>(format->kind)].push_back(name);
    }
    for (std::vector<std::string>& kind : names)
        std::sort(kind.begin(), kind.end(), PictureNameListsBefore);
    return names;
}

std::vector<BrowserPicture> ImageBrowserPictures()
{
    if (g_pImageBrowser != nullptr)
        return g_pImageBrowser->ShownPictures();
    std::vector<BrowserPicture> pictures;
    // This return also keeps back() below from being called on an empty string.
    if (g_szImageBrowserFolder.isEmpty())
        return pictures;
    std::string folder = QFile::encodeName(g_szImageBrowserFolder).toStdString();
    if (folder.back() != '/')
        folder += '/';
    for (const std::vector<std::string>& kind : PictureNamesByKind(folder))
        for (const std::string& name : kind)
            pictures.push_back({folder + name, {}});
    return pictures;
}
