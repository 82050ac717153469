#pragma once
// What will disappoint on paper, looked for before printing, print preview and every export:
// pictures with too few pixels for their printed size, characters a text's font has no glyph
// for, and items that reach past the card area and will be cut there. The list is shown in one
// box (continue or cancel); nothing is shown when it is empty.

#include <QRect>
#include <QString>

#include <vector>

#include "output/OutputCard.h"

// A picture printed with fewer pixels per inch than this looks blurred or blocky.
inline constexpr int kMinPrintDpi = 150;

enum class PrintProblemKind { LowResolution, MissingGlyph, CutAtEdge };

// Paper needs print resolution; a picture for the screen (the GIF) does not.
enum class CheckPurpose { Paper, Screen };

struct PrintProblem {
    PrintProblemKind kind;
    QString text;  // one line for the user, naming the file or the text
};

// Pictures first, then texts, then sender items, each in slot order.
std::vector<PrintProblem> CheckBeforePrinting(const CardItemSlots& items, const CHagiroDoc& card, const QRect& rcCard,
                                              CheckPurpose purpose = CheckPurpose::Paper);

// Shows the problems in one box; true when there are none or the user chose to go on.
bool ConfirmPrePrintCheck(const OutputCard& output, QWidget* parent, CheckPurpose purpose = CheckPurpose::Paper);
