#pragma once
// The words the user reads about card files (model/CardFileResult): why one could not be opened
// or saved, and what a whole read noticed. The card window and hagiro-cli both show these.

#include <string>

#include "model/CardFileResult.h"

// The first line of each message (UTF-8); the file's path follows on a line of its own.
inline constexpr const char* kMsgCardCannotOpen = "絵はがきファイルを開けません。";
inline constexpr const char* kMsgCardIncomplete =
    "絵はがきファイルが途中で終わっているか、絵はがきファイルではありません。";
inline constexpr const char* kMsgCardEditsUnknownVersion =
    "この絵はがきファイルの画像の加工記録は、このプログラムの知らない形式のため読み込みませんでした。"
    "画像は加工記録なしで表示します。";
inline constexpr const char* kMsgCardEditsDamaged =
    "この絵はがきファイルの画像の加工記録が壊れているため読み込みませんでした。画像は加工記録なしで表示します。";
inline constexpr const char* kMsgCardExtensionsDamaged =
    "この絵はがきファイルの追加の記録（背景・スタンプなど）の一部が壊れているため、その部分は読み込みませんでした。";
inline constexpr const char* kMsgCardCannotSave =
    "絵はがきファイルを保存できませんでした。元のファイルは変更されていません。";
// A file read whole that still holds what no card holds; the reasons follow the path.
inline constexpr const char* kMsgCardSuspect = "絵はがきファイルではないかもしれません。内容を確かめてください。";

// Why a card file could not be opened or saved: the message, the path, and the system's reason
// after it ("path: reason") when there is one; empty for a result without a problem.
std::string CardFileProblemText(const CardFileResult& result);

// The warning that a file read whole may not be a card file, with its reasons; empty when the read
// noticed nothing of the kind.
std::string CardSuspectText(const CardReadFindings& findings, const std::string& path);

// The warning that the pictures' edits or the further blocks could not be used; empty otherwise.
std::string CardBlocksLostText(const CardReadFindings& findings, const std::string& path);

// Everything the user is told after a card was read from path: the problem of a failed read, or
// else the warnings of a whole one, a blank line between them; empty when all went well.
std::string CardOpenedText(const CardFileResult& read, const CardReadFindings& findings);
