/*
 * Answers requests for a file path either with a Qt dialog or from a test script. Callers go
 * through FileDialogService::Instance, which returns the installed service or else a shared
 * desktop one. Both implementations treat Ask as the plain case and AskWithOption as the one with
 * a check box, whose state is reported through a reference.
 */
#include "platform/FileDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>

namespace {
// Not owned: whoever installs a service must keep it alive until another one or null is installed.
FileDialogService* g_installed = nullptr;
}

FileDialogService& FileDialogService::Instance()
{
    static DesktopFileDialogs desktop;
    return g_installed ? *g_installed : desktop;
}

void FileDialogService::Install(FileDialogService* service)
{
    g_installed = service;
}

std::optional<QString> FileDialogService::AskWithOption(const FileDialogRequest& request, bool& checked,
                                                        QWidget* parent)
{
    // A service without a check box of its own reports the state the request offered.
    checked = request.optionChecked;
    return Ask(request, parent);
}

QStringList QtFiltersFromProgramFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // Parts are taken in pairs, and the first wholly empty pair ends the list. "A | *.a ||" splits
    // into "A ", " *.a ", "" and "": the first pair gives "A (*.a)", the second stops the loop.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns)
            pattern = pattern.trimmed();
        // Trimming can leave empty patterns, as in "*.a; ", which SkipEmptyParts did not see.
        patterns.removeAll(QString());
        if (description.isEmpty() && patterns.isEmpty())
            break;
        filters << description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}

std::optional<QString> DesktopFileDialogs::Ask(const FileDialogRequest& request, QWidget* parent)
{
    bool unused = false;
    FileDialogRequest plain = request;
    // Without its text no check box is built, so the native dialog remains possible.
    plain.optionText.clear();
    return AskWithOption(plain, unused, parent);
}

std::optional<QString> DesktopFileDialogs::AskWithOption(const FileDialogRequest& request, bool& checked,
                                                         QWidget* parent)
{
    // Set at once, so that a cancelled dialog or one without a box still leaves a defined value.
    checked = request.optionChecked;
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
    QCheckBox* option = nullptr;
    if (!request.optionText.isEmpty()) {
        // The desktop's own dialog takes no widgets of ours.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        // Qt's own dialog lays out its widgets in a grid; with any other layout the box is left
        // out and the offered state stands.
        if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
            option = new QCheckBox(request.optionText, &dialog);
            option->setChecked(request.optionChecked);
            // rowCount() is the index just past the last row, so the box gets a new row across the
            // full width.
            grid->addWidget(option, grid->rowCount(), 0, 1, grid->columnCount());
        }
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    if (option)
        checked = option->isChecked();
    return dialog.selectedFiles().front();
}

ScriptedFileDialogs::ScriptedFileDialogs()
{
    FileDialogService::Install(this);
}

ScriptedFileDialogs::~ScriptedFileDialogs()
{
    // Brings the desktop dialogs back, so Instance cannot return a destroyed object.
    FileDialogService::Install(nullptr);
}

std::optional<QString> ScriptedFileDialogs::AskWithOption(const FileDialogRequest& request, bool& checked,
                                                          QWidget* parent)
{
    checked = request.optionChecked;
    // Options and paths advance separately: a request without a box uses up no scripted option,
    // while a cancelled one with a box does.
    if (!request.optionText.isEmpty() && m_nextOption < m_options.size())
        checked = m_options[m_nextOption++];
    return Ask(request, parent);
}

std::optional<QString> ScriptedFileDialogs::Ask(const FileDialogRequest& request, QWidget*)
{
    // Recorded before answering, so requests are kept even when the script has run out.
    m_requests.push_back(request);
    if (m_next < m_script.size())
        return m_script[m_next++];
    return std::nullopt;
}
