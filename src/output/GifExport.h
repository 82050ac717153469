#pragma once
// The card as one GIF picture for electronic mail: the card area composed on a white true-colour
// canvas (pictures, then texts, then sender items, each relative to the card area's top-left
// corner, without frames or the blank card behind), reduced to 256 colours and written as GIF89a.

#include <QRect>

#include <string>

#include "imaging/DibBlock.h"
#include "output/OutputCard.h"
#include "output/OutputResult.h"

class CPalette;

inline constexpr const char* kMsgGifSaveFailed = kMsgExportFailed;
inline constexpr const char* kGifSaveTitle = "ＧＩＦとして保存";

// A white 24-bit canvas one pixel wider and higher than the card area's right - left and
// bottom - top (283 x 411 for a vertical card); null when memory is short.
DibBlock MakeCanvas(const QRect& rcCard);

// The canvas with every present picture, every shown text and sender item composed onto it;
// null when memory is short. The items are left where they were.
DibBlock ComposeCard(const CardItemSlots& items, const CHagiroDoc& card, const QRect& rcCard, const CPalette* palette);

// Composes the card and writes it as a GIF file at path (the file system's bytes) through the one
// safe write, so a failed write leaves no broken file behind and an existing file is replaced only
// by a complete one.
OutputResult ExportGif(const CardItemSlots& items, const CHagiroDoc& card, const QRect& rcCard, const CPalette* palette,
                       const std::string& path);

// Command 32837: the check before output (a picture for the screen needs no print resolution),
// the save dialog ("ＧＩＦとして保存", the card's name with ".gif" proposed, the "*.gif" filter,
// asking before overwriting), the export, and the messages after it.
void OnSaveAsGif(const OutputCard& output, QWidget* parent);
