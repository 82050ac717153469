#include "output/PaperSize.h"

#include <QSizeF>
#include <QString>

#include "model/PaperName.h"

namespace {
constexpr double kHagakiWidthMm = 100;
constexpr double kHagakiHeightMm = 148;
}  // namespace

QPageSize HagakiPaper()
{
    return QPageSize(QSizeF(kHagakiWidthMm, kHagakiHeightMm), QPageSize::Millimeter, QStringLiteral("はがき"),
                     QPageSize::ExactMatch);
}

std::optional<QPageSize> PaperNamed(const std::string& text)
{
    const std::optional<PaperName> paper = ParsePaperName(text);
    if (!paper)
        return std::nullopt;
    switch (paper->kind) {
    case PaperName::Kind::Hagaki:
        return HagakiPaper();
    case PaperName::Kind::Millimetres:
        return QPageSize(QSizeF(paper->widthMm, paper->heightMm), QPageSize::Millimeter, QString(),
                         QPageSize::ExactMatch);
    case PaperName::Kind::Standard:
        break;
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
