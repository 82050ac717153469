#include "output/PaperSize.h"

#include <QRegularExpression>
#include <QSizeF>
#include <QString>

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
    const QString name = QString::fromStdString(text).trimmed();
    if (name == QStringLiteral("はがき") || name.compare(QStringLiteral("hagaki"), Qt::CaseInsensitive) == 0)
        return HagakiPaper();
    static const QRegularExpression millimetres(QStringLiteral("^(\\d+(?:\\.\\d+)?)[xX](\\d+(?:\\.\\d+)?)$"));
    const QRegularExpressionMatch match = millimetres.match(name);
    if (match.hasMatch()) {
        const QSizeF size(match.captured(1).toDouble(), match.captured(2).toDouble());
        if (size.width() <= 0 || size.height() <= 0)
            return std::nullopt;
        return QPageSize(size, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    }
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const auto pageId = static_cast<QPageSize::PageSizeId>(id);
        if (QPageSize::key(pageId).compare(name, Qt::CaseInsensitive) == 0)
            return QPageSize(pageId);
    }
    return std::nullopt;
}
