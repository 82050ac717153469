#pragma once
// Paper for printed and PDF pages, named as a user writes it: a Qt paper key (A4, A5, B5, Letter,
// ...), a Japanese sheet (はがき 100 x 148 mm, 往復はがき, L判, 2L判, or their romanised names), or a
// size in millimetres "WIDTHxHEIGHT". はがき is the paper of every print unless another is chosen.

#include <QPageSize>

#include <optional>
#include <string>
#include <vector>

// Nothing when the text names no paper (an unknown name, a size outside 10 to 2000 mm).
std::optional<QPageSize> PaperNamed(const std::string& text);
// The name PaperNamed reads back as the same size: a Japanese sheet's name, a standard paper's
// key, or "WIDTHxHEIGHT" in millimetres. A borderless variant of a sheet is named as the sheet.
std::string PaperText(const QPageSize& paper);
// Whether the paper is a はがき sheet, either way round (within a millimetre).
bool IsHagakiPaper(const QSizeF& paperMm);

// The postcard sheet, 100 x 148 mm (QPageSize::Postcard, CUPS's Postcard).
QPageSize HagakiPaper();

struct JapanesePaper;
QPageSize JapanesePaperSize(const JapanesePaper& paper);

// The papers offered for printing a card, the postcard first: はがき, 往復はがき, A4, L判, 2L判.
std::vector<QPageSize> PrintPaperChoices();
