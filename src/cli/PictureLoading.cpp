#include "cli/PictureLoading.h"

#include <algorithm>
#include <filesystem>

#include "codecs/BmpLoader.h"
#include "codecs/ClipFile.h"
#include "codecs/ClipLoader.h"
#include "codecs/GifLoader.h"
#include "codecs/JpegLoader.h"

namespace {

// A clip file's kind word chooses its reader, and its failure message names the kind.
int LoadClipByKind(const std::string& path, int nColorMode, LoadedPicture& out)
{
    int kind = 0;
    return LoadClip(path, nColorMode, out, kind);
}

const char* ClipFailure(const std::string& path)
{
    const int kind = ClipProbeKind(path);
    if (kind > 11)
        return "CLP画像うまくリード出来ません！！";
    return kind == 5 ? "CLP2画像うまくリード出来ません！！" : "CLP1画像うまくリード出来ません！！";
}

struct PictureReader {
    const char* extension;  // lower case, without the dot
    int (*load)(const std::string& path, int nColorMode, LoadedPicture& out);
    const char* failure;    // the program's message when the loader fails (null: chosen by kind)
};

// One line per picture kind; the extension is compared without regard to case.
const PictureReader kReaders[] = {
    {"bmp", LoadBmp, "bmp画像うまくリード出来ません！！"},
    {"gif", LoadGif, "gif画像うまくリード出来ません！！"},
    {"jpg", LoadJpeg, "うまくリード出来ません！！"},
    {"clp", LoadClipByKind, nullptr},
};

std::string LowerExtension(const std::string& path)
{
    std::string ext = std::filesystem::path(path).extension().string();
    if (!ext.empty())
        ext.erase(0, 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return ext;
}

}  // namespace

bool LoadPictureByExtension(const std::string& path, int nColorMode, LoadedPicture& out, std::string& failure)
{
    const std::string extension = LowerExtension(path);
    const auto reader = std::find_if(std::begin(kReaders), std::end(kReaders),
                                     [&](const PictureReader& r) { return extension == r.extension; });
    if (reader == std::end(kReaders)) {
        failure = "拡張子のチェック うまくリード出来ません！！";
        return false;
    }
    if (!reader->load(path, nColorMode, out)) {
        failure = reader->failure != nullptr ? reader->failure : ClipFailure(path);
        return false;
    }
    return true;
}
