#pragma once
// What every print and export of a card is given: the live items by slot, the card's records,
// where the card area lies in view units, and for the commands the card's name and the pictures
// that could not be read when the card was opened.

#include <QRect>
#include <QString>

#include <string>
#include <vector>

#include "output/CardItemSlots.h"

// Every export that cannot write its file says so with the same words.
inline constexpr const char* kMsgExportFailed = "うまくセーブ出来ません！！";

class CHagiroDoc;
class CPalette;
class QWidget;

struct OutputCard {
    CardItemSlots items;
    const CHagiroDoc& card;
    QRect rcCard;
    QString name;  // the card's name ("Newpost.pst"), for proposed file names
    std::vector<std::string> missingPictures;  // UTF-8 paths of pictures left out
    const CPalette* palette = nullptr;  // the display palette (8-bit screens only)
};

// What the user is told after an export that left pictures out; empty when none was.
QString MissingPicturesMessage(const std::vector<std::string>& paths);
