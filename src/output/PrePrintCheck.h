#pragma once
// What will disappoint on paper, looked for before printing, print preview and every export:
// pictures with too few pixels for their printed size, characters a text's font has no glyph
// for, items that reach past the card area and will be cut there, texts so near the edge of a
// はがき that cutting may touch them, and for a print service a ground without bleed. The list is
// shown once per action in one box that names the action (continue or cancel); nothing is shown
// when it is empty.

#include <QRect>
#include <QString>

#include <vector>

#include "output/OutputCard.h"

// A picture printed with fewer pixels per inch than this looks blurred or blocky.
inline constexpr int kMinPrintDpi = 250;
// A text nearer than this to the edge of a はがき may be touched when the card is cut or shifts.
inline constexpr double kTextEdgeMarginMm = 3;

enum class PrintProblemKind { LowResolution, MissingGlyph, CutAtEdge, NearCutEdge, GroundWithoutBleed };

// Paper needs print resolution; a picture for the screen (the GIF) does not; a print service
// trims the card and needs its ground to reach into the bleed.
enum class CheckPurpose { Paper, Screen, PrintService };

// What the user asked for, as the box names it.
enum class OutputAction { Print, PrintPreview, SavePdf, SavePng, SaveJpeg, SaveGif, PrintServiceFile };
QString OutputActionName(OutputAction action);
CheckPurpose PurposeOf(OutputAction action);

struct PrintProblem {
    PrintProblemKind kind;
    QString text;  // one line for the user, naming the file or the text
};

// Pictures first, then texts, then sender items, each in slot order, each problem once;
// bleedMm is the print service's bleed.
std::vector<PrintProblem> CheckBeforePrinting(const CardItemSlots& items, const CHagiroDoc& card, const QRect& rcCard,
                                              CheckPurpose purpose = CheckPurpose::Paper, double bleedMm = 0);

// Shows the problems in one box naming the action; true when there are none or the user chose
// to go on.
bool ConfirmPrePrintCheck(const OutputCard& output, QWidget* parent, OutputAction action, double bleedMm = 0);

// The same for the problems of action that the check for shownBefore (answered already in this
// command) did not list, so that each is said once.
bool ConfirmFurtherProblems(const OutputCard& output, QWidget* parent, OutputAction action, OutputAction shownBefore,
                            double bleedMm);
