#include "platform/FileDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

namespace {
FileDialogService* g_installed = nullptr;
}

FileDialogService& FileDialogService::Instance()
{
    static DesktopFileDialogs desktop;
    return g_installed ? *g_installed : desktop;
}

void FileDialogService::Install(FileDialogService* service) { g_installed = service; }

QStringList QtFiltersFromProgramFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns)
            pattern = pattern.trimmed();
        patterns.removeAll(QString());
        if (description.isEmpty() && patterns.isEmpty())
            break;
        filters << description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}

std::optional<QString> DesktopFileDialogs::Ask(const FileDialogRequest& request, QWidget* parent)
{
    if (!parent)
        parent = QApplication::activeWindow();
    QFileDialog dialog(parent, request.title,
                       request.initialFolder.isEmpty() ? QDir::currentPath() : request.initialFolder);
    dialog.setNameFilters(QtFiltersFromProgramFilter(request.filter));
    if (request.kind == FileDialogRequest::Kind::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(request.defaultSuffix);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    // A pattern is already the name filter; only a plain name is offered as the file name.
    if (!request.initialName.contains(QLatin1Char('*')))
        dialog.selectFile(request.initialName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front();
}

ScriptedFileDialogs::ScriptedFileDialogs() { FileDialogService::Install(this); }

ScriptedFileDialogs::~ScriptedFileDialogs() { FileDialogService::Install(nullptr); }

std::optional<QString> ScriptedFileDialogs::Ask(const FileDialogRequest& request, QWidget*)
{
    m_requests.push_back(request);
    if (m_next < m_script.size())
        return m_script[m_next++];
    return std::nullopt;
}
