#pragma once
// The paper of the program's printer, per printer: every print command sets the printer to the
// paper kept for it (the borderless はがき where フチなし印刷 is chosen and the printer offers one)
// and keeps what an accepted dialog chose. Kept in the profile the print commands are given
// (PrinterOffsets::SetAppProfile); without one the printer prints on はがき.

#include <QString>

#include "output/PrinterOffsets.h"

class CHagiroDoc;
class QPrinter;
class QWidget;

// What the user reads once per printer when a card with a ground is printed on はがき on a
// printer with no borderless はがき.
QString NoBorderlessText(const QString& printer);

struct PrinterPaper;

// Sets the printer to the paper, portrait: to its borderless はがき, printed to the paper's edges,
// when the paper is はがき, borderless is asked and the printer offers one; otherwise with the
// usual margins.
void SetPrinterPaper(QPrinter& printer, const PrinterPaper& paper);
// Sets the printer's paper to the one kept for its printer.
void ApplyPrinterPaper(QPrinter& printer);
// Keeps the printer's paper for its printer, borderless when chosen or when the paper the
// printer is set to is its borderless はがき. Nothing for a printer without a name.
void RememberPrinterPaper(const QPrinter& printer, bool borderless);
// Keeps the フチなし choice for the printer, its paper as it was kept.
void RememberBorderless(const QPrinter& printer, bool borderless);
// Whether the printer is set to its borderless はがき, to the paper's edges.
bool PrintsBorderless(const QPrinter& printer);
// The placement of the printer's calibration, with the ground reaching past the card on a
// borderless page.
PrintPlacement AppPlacementOn(const QPrinter& printer);
// Whether フチなし印刷 is kept for the printer.
bool BorderlessChosen(const QString& printer);

// Before a card with a ground prints on はがき through a printer with no borderless はがき: says
// once per printer that the ground stops at the printable area.
void TellWhenNoBorderless(const QPrinter& printer, const CHagiroDoc& card, QWidget* parent);
