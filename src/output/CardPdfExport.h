#pragma once
// The card as a PDF page: the same layout as printing on that paper with no margins, texts as real
// text in embedded fonts (searchable, copyable), unedited photos as their own JPEG data, other
// pictures at their own resolution, never enlarged, and at most pictureDpi of their printed size.
// Made in memory and written through the one safe write.

#include <QPageSize>

#include <string>

#include "output/OutputCard.h"
#include "output/OutputResult.h"

// The path is the file system's bytes. On failure no file is left behind and an existing file is
// untouched.
OutputResult ExportCardPdf(const CardItemSlots& items, const CHagiroDoc& card, const QRect& rcCard,
                           const std::string& path, const QPageSize& paper, int pictureDpi = 350);

// The File menu's "PDFとして保存...": the check before output, the save dialog, the export on the
// paper chosen in the printer set-up, and the messages after it.
void OnSaveAsPdf(const OutputCard& output, QWidget* parent);
// The same without the check (the print commands' way out when there is no printer).
void SaveCardAsPdf(const OutputCard& output, QWidget* parent);
