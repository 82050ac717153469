#include "output/PaperSize.h"

#include <QSizeF>
#include <QString>

#include <cmath>
#include <cstdio>
#include <string_view>

#include "model/PaperName.h"

namespace {

// How far a paper's size may differ from a sheet's to count as that sheet.
constexpr double kPaperToleranceMm = 1;

bool Near(double a, double b)
{
    return std::abs(a - b) <= kPaperToleranceMm;
}

bool IsSheet(const QSizeF& paperMm, double widthMm, double heightMm)
{
    return (Near(paperMm.width(), widthMm) && Near(paperMm.height(), heightMm)) ||
           (Near(paperMm.width(), heightMm) && Near(paperMm.height(), widthMm));
}

}  // namespace

// Qt's own postcard, so that the printing system is asked for its postcard media by name.
QPageSize HagakiPaper()
{
    return QPageSize(QPageSize::Postcard);
}

QPageSize JapanesePaperSize(const JapanesePaper& paper)
{
    if (std::string_view(paper.name) == kJapanesePapers[0].name)
        return HagakiPaper();
    // A size Qt knows under another name is taken as that size, so the printer is asked for it.
    return QPageSize(QSizeF(paper.widthMm, paper.heightMm), QPageSize::Millimeter, QString::fromUtf8(paper.name),
                     QPageSize::FuzzyMatch);
}

std::vector<QPageSize> PrintPaperChoices()
{
    std::vector<QPageSize> choices;
    for (const JapanesePaper& paper : kJapanesePapers)
        choices.push_back(JapanesePaperSize(paper));
    choices.insert(choices.begin() + 2, QPageSize(QPageSize::A4));
    return choices;
}

std::optional<QPageSize> PaperNamed(const std::string& text)
{
    const std::optional<PaperName> paper = ParsePaperName(text);
    if (!paper)
        return std::nullopt;
    switch (paper->kind) {
    case PaperName::Kind::Japanese:
        for (const JapanesePaper& japanese : kJapanesePapers) {
            if (paper->standard == japanese.name)
                return JapanesePaperSize(japanese);
        }
        return std::nullopt;
    case PaperName::Kind::Millimetres:
        return QPageSize(QSizeF(paper->widthMm, paper->heightMm), QPageSize::Millimeter, QString(),
                         QPageSize::ExactMatch);
    case PaperName::Kind::Standard: break;
    }
    const QString name = QString::fromStdString(paper->standard);
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const auto pageId = static_cast<QPageSize::PageSizeId>(id);
        // "Custom" is Qt's name for a size not yet chosen, not a paper.
        if (pageId != QPageSize::Custom && QPageSize::key(pageId).compare(name, Qt::CaseInsensitive) == 0)
            return QPageSize(pageId);
    }
    return std::nullopt;
}

bool IsHagakiPaper(const QSizeF& paperMm)
{
    return IsSheet(paperMm, kJapanesePapers[0].widthMm, kJapanesePapers[0].heightMm);
}

std::string PaperText(const QPageSize& paper)
{
    const QSizeF size = paper.size(QPageSize::Millimeter);
    for (const JapanesePaper& japanese : kJapanesePapers) {
        if (IsSheet(size, japanese.widthMm, japanese.heightMm))
            return japanese.name;
    }
    if (paper.id() != QPageSize::Custom) {
        const std::string key = QPageSize::key(paper.id()).toStdString();
        if (ParsePaperName(key))
            return key;
    }
    char text[48];
    std::snprintf(text, sizeof text, "%.1fx%.1f", size.width(), size.height());
    return text;
}
