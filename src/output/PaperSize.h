#pragma once
// Paper for PDF pages, named as a user writes it: a Qt paper key (A4, A5, B5, Letter, ...), the
// postcard "はがき" (also "hagaki", 100 x 148 mm), or a size in millimetres "WIDTHxHEIGHT".

#include <QPageSize>

#include <optional>
#include <string>

// Nothing when the text names no paper (an unknown name, a size outside 10 to 2000 mm).
std::optional<QPageSize> PaperNamed(const std::string& text);

// The postcard sheet, 100 x 148 mm.
QPageSize HagakiPaper();
