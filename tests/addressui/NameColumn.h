#pragma once
// The vertical name on a printed address side read back from the PDF: the word that holds `from`
// and the words below it in its column, top to bottom, in compatibility form (full-width digits
// read as ASCII); empty when `from` is not on the page.

#include <algorithm>
#include <vector>

#include "support/PdfWords.h"

namespace name_column {

inline QString ColumnFrom(const std::vector<pdf_words::PdfWord>& page, const QString& from)
{
    using pdf_words::PdfWord;
    const auto start =
        std::find_if(page.begin(), page.end(), [&](const PdfWord& word) { return word.text.contains(from); });
    if (start == page.end())
        return {};
    std::vector<PdfWord> below;
    for (const PdfWord& word : page)
        if (word.boxMm.top() >= start->boxMm.bottom() - 0.1 && word.boxMm.left() < start->boxMm.right() &&
            word.boxMm.right() > start->boxMm.left())
            below.push_back(word);
    std::sort(below.begin(), below.end(),
              [](const PdfWord& a, const PdfWord& b) { return a.boxMm.top() < b.boxMm.top(); });
    QString column = start->text.mid(start->text.indexOf(from));
    for (const PdfWord& word : below)
        column += word.text;
    return column.normalized(QString::NormalizationForm_KC);
}

}  // namespace name_column
