#include "output/ExportDialog.h"

#include <QFileInfo>

#include "platform/FileDialogs.h"

QString ProposedExportName(const QString& cardName, const QString& suffix)
{
    const QString stem = QFileInfo(cardName).completeBaseName();
    return (stem.isEmpty() ? QStringLiteral("*") : stem) + QLatin1Char('.') + suffix;
}

std::optional<QString> AskExportPath(const ExportFileKind& kind, const QString& cardName, QWidget* parent)
{
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Save;
    request.title = kind.title;
    request.filter = kind.filter;
    request.initialName = ProposedExportName(cardName, kind.suffix);
    request.defaultSuffix = kind.suffix;
    return FileDialogService::Instance().Ask(request, parent);
}
