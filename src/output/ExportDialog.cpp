/*
 * Links an export command to the save dialog and to the failure message. AskExportPath builds its
 * request with ExportRequest, which takes the proposed name from ProposedExportName.
 * ShowExportFailed is for the caller, after a write to the chosen path has failed.
 */
#include "output/ExportDialog.h"

#include <QFileInfo>

#include "output/OutputCard.h"
#include "platform/FileDialogs.h"
#include "platform/MessageService.h"
#include "platform/SafeFileWrite.h"

QString ProposedExportName(const QString& cardName, const QString& suffix)
{
    // Only the last extension is dropped, so "Newpost.v2.pst" with "gif" becomes "Newpost.v2.gif".
    // A name such as ".pst" has no base and gives "*.gif".
    const QString stem = QFileInfo(cardName).completeBaseName();
    return (stem.isEmpty() ? QStringLiteral("*") : stem) + QLatin1Char('.') + suffix;
}

FileDialogRequest ExportRequest(const ExportFileKind& kind, const QString& cardName)
{
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Save;
    request.title = kind.title;
    request.filter = kind.filter;
    request.initialName = ProposedExportName(cardName, kind.suffix);
    request.defaultSuffix = kind.suffix;
    return request;
}

std::optional<QString> AskExportPath(const ExportFileKind& kind, const QString& cardName, QWidget* parent)
{
    return FileDialogService::Instance().Ask(ExportRequest(kind, cardName), parent);
}

void ShowExportFailed(const std::string& path, const std::string& reason, QWidget* parent)
{
    const QString text = QString::fromUtf8(kMsgExportFailed) + QLatin1Char('\n') + FilePathText(path) +
                         QStringLiteral(": ") + QString::fromStdString(reason);
    AfxMessage(text, MsgIcon::Information, MsgButtons::Ok, parent);
}
