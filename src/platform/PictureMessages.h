#pragma once
// The words the user reads about picture files: the fixed first lines of the boxes, and a short
// Japanese sentence for each reason a reader gives. The card window and hagiro-cli both show a
// failure as these two lines.

#include <string>

#include "codecs/PictureFormats.h"
#include "codecs/PictureStatus.h"

inline constexpr const char* kMsgCannotRead = "うまくリード出来ません！！";
inline constexpr const char* kMsgExtensionCheck = "拡張子のチェック うまくリード出来ません！！";
inline constexpr const char* kMsgBmpReload = "bmp画像うまくリード出来ません！！";
inline constexpr const char* kMsgClpReload = "CLP画像うまくリード出来ません！！";
inline constexpr const char* kMsgClp2Reload = "CLP2画像うまくリード出来ません！！";
inline constexpr const char* kMsgClp1Reload = "CLP1画像うまくリード出来ません！！";
inline constexpr const char* kMsgGifReload = "gif画像うまくリード出来ません！！";
inline constexpr const char* kMsgPngReload = "png画像うまくリード出来ません！！";

// The picture-file dialogs (placing a picture, choosing the image browser's folder): one pattern
// for every row of the table of picture formats.
inline constexpr const char* kPictureFileFilter =
    "CLP/BMP/GIF/JPEG/PNG/HEIC/WebP Files(*.clp,*.bmp,*.gif,*.jpg,*.png,*.heic,*.webp) | "
    "*.clp;*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.heic;*.heif;*.webp ||";
inline constexpr const char* kPictureFileInitialName = "*.clp;*.bmp;*.gif;*.jpg;*.png;*.heic;*.webp";

// The fixed first line (UTF-8).
const char* PictureFailureText(PictureFailureMessage message);

// One sentence naming the file (as the user knows it) and what is wrong with it (UTF-8); empty for
// success.
std::string PictureProblemText(const PictureStatus& status, const std::string& fileName);

// The two lines of a failure box: the fixed message, then the reason.
std::string PictureFailureLines(PictureFailureMessage message, const PictureStatus& status,
                                const std::string& fileName);

// The sentence for a picture read despite a problem (damaged data); empty when there is none.
std::string PictureWarningText(const PictureStatus& status, const std::string& fileName);
