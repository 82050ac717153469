// This file is rows of tables laid out by hand, column by column: the formatter leaves it alone.
// clang-format off
#include "platform/PictureMessages.h"

#include <cerrno>
#include <cstring>

namespace {

std::string Quoted(const std::string& fileName)
{
    return "「" + fileName + "」";
}

// Takes an errno value. The common reasons have Japanese words of their own; the rest use the C
// library's text, whose language follows the locale. That text may sit in a buffer the library
// reuses, so it is returned as a std::string copy.
std::string SystemReason(int error)
{
    switch (error) {
    case ENOENT: return "ファイルが見つかりません";
    case EACCES:
    case EPERM: return "読み取りの権限がありません";
    case ENOTDIR: return "途中のフォルダーがありません";
    default: return std::strerror(error);
    }
}

const char* NodeName(FileNodeKind node)
{
    switch (node) {
    case FileNodeKind::Folder: return "フォルダー";
    case FileNodeKind::Pipe: return "名前付きパイプ";
    case FileNodeKind::Device: return "デバイス";
    case FileNodeKind::Other: break;
    }
    return "特殊なファイル";
}

// The phrase that goes inside the brackets of the Unsupported sentence. variantValue is a bit
// count, a compression code, a header size, a kind or a version depending on variant, and the
// remaining variants ignore it: BmpBitCount with 16 gives "16ビットのBMP".
std::string VariantName(const PictureStatus& status)
{
    const std::string value = std::to_string(status.variantValue);
    switch (status.variant) {
    case PictureVariant::BmpBitCount: return value + "ビットのBMP";
    case PictureVariant::BmpCompressed: return "圧縮されたBMP（圧縮形式 " + value + "）";
    case PictureVariant::BmpTopDown: return "上から下へ並んだ（トップダウンの）BMP";
    case PictureVariant::BmpHeader: return "ヘッダーが" + value + "バイトのBMP";
    case PictureVariant::ClipKind: return "種類 " + value + " のクリップファイル";
    case PictureVariant::ClipVersion: return "版 " + value + " のクリップファイル";
    case PictureVariant::ClipPixelForm: return "256色でもフルカラーでもないクリップ画像";
    case PictureVariant::JpegFeature: return "この符号化方式または色空間のJPEG";
    case PictureVariant::HeifCoding: return "この符号化方式のHEIF";
    case PictureVariant::None: break;
    }
    // A general phrase when no variant was noted, so the brackets are not left empty.
    return "この形式";
}

std::string Sides(const PictureStatus& status)
{
    return std::to_string(status.width) + " × " + std::to_string(status.height);
}

}  // namespace

// CannotRead and ClipByKind share the general line. The pointers returned are to string constants,
// so callers may keep them.
const char* PictureFailureText(PictureFailureMessage message)
{
    switch (message) {
    case PictureFailureMessage::Bmp: return kMsgBmpReload;
    case PictureFailureMessage::Gif: return kMsgGifReload;
    case PictureFailureMessage::Clp: return kMsgClpReload;
    case PictureFailureMessage::Clp1: return kMsgClp1Reload;
    case PictureFailureMessage::Clp2: return kMsgClp2Reload;
    case PictureFailureMessage::Png: return kMsgPngReload;
    case PictureFailureMessage::CannotRead:
    case PictureFailureMessage::ClipByKind: break;
    }
    return kMsgCannotRead;
}

// status.fault decides which other fields are read: systemError for CannotOpen, node for
// NotRegularFile, offset for CutShort, variant and its value for Unsupported, width and height for
// BadSize and TooLarge. A reader that reports one of these faults has to fill in the matching
// fields, or the sentence shows their defaults.
std::string PictureProblemText(const PictureStatus& status, const std::string& fileName)
{
    const std::string file = Quoted(fileName);
    switch (status.fault) {
    case PictureFault::None: return {};
    case PictureFault::CannotOpen: return file + "を開けません（" + SystemReason(status.systemError) + "）。";
    case PictureFault::NotRegularFile:
        return file + "は" + NodeName(status.node) + "です。画像として読めるのは普通のファイルだけです。";
    case PictureFault::NotThisFormat: return file + "はこの形式の画像ファイルではありません。";
    case PictureFault::CutShort:
        return file + "は途中で切れています（" + std::to_string(status.offset) + "バイトで終わっています）。";
    case PictureFault::Unsupported: return file + "は読めない種類の画像です（" + VariantName(status) + "）。";
    case PictureFault::BadSize: return file + "の画像の大きさ（" + Sides(status) + "）が正しくありません。";
    case PictureFault::TooLarge:
        // Both sides 0 means there are no dimensions to show, so the sentence speaks of the file's
        // size and not the picture's.
        if (status.width == 0 && status.height == 0)
            return file + "は画像ファイルとしては大きすぎます。";
        // The limit is shown in units of 億 (100 million) by whole-number division: a limit of
        // 250,000,000 would read as 2, so a changed limit should stay a multiple of 100 million.
        return file + "の画像は大きすぎます（" + Sides(status) + " 画素、上限は" +
               std::to_string(kMaxPicturePixels / 100'000'000) + "億画素）。";
    case PictureFault::Corrupt: return file + "の画像データが壊れています。";
    case PictureFault::NoPicture: return file + "には画像が入っていません。";
    case PictureFault::OutOfMemory: return file + "を読むためのメモリーが足りません。";
    }
    return {};
}

// For a status without a fault the second line is empty and the text ends with the line break.
std::string PictureFailureLines(PictureFailureMessage message, const PictureStatus& status,
                                const std::string& fileName)
{
    return std::string(PictureFailureText(message)) + "\n" + PictureProblemText(status, fileName);
}

// Looks at status.warning alone, not at the fault.
std::string PictureWarningText(const PictureStatus& status, const std::string& fileName)
{
    if (status.warning != PictureWarning::DamagedData)
        return {};
    return Quoted(fileName) + "のデータは壊れています。読み取れた部分だけを表示します。";
}
