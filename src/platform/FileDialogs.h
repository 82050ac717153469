#pragma once
// The file-open and file-save dialogs, behind a service so tests can answer them. Filters are
// written as the program's filter strings ("POST Files(*.pst) | *.pst ||").

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QWidget;

struct FileDialogRequest {
    enum class Kind { Open, Save };
    Kind kind = Kind::Open;
    QString title;
    QString filter;  // description|patterns|... pairs, ends with ||
    QString initialName;  // may be a pattern such as "*.pst"
    QString initialFolder;  // empty: the current folder
    QString defaultSuffix;  // added to a name typed without one (Save), before the overwrite question
    QString optionText;  // a check box under the file list (AskWithOption), or none when empty
    bool optionChecked = false;
};

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> Ask(const FileDialogRequest& request, QWidget* parent) = 0;
    // The same with the request's check box; checked receives the state the user left it in.
    virtual std::optional<QString> AskWithOption(const FileDialogRequest& request, bool& checked, QWidget* parent);

    static FileDialogService& Instance();
    static void Install(FileDialogService* service);
};

// "POST Files(*.pst) | *.pst ||" becomes the Qt filters {"POST Files(*.pst) (*.pst)"}.
QStringList QtFiltersFromProgramFilter(const QString& filter);

class DesktopFileDialogs final : public FileDialogService {
public:
    std::optional<QString> Ask(const FileDialogRequest& request, QWidget* parent) override;
    std::optional<QString> AskWithOption(const FileDialogRequest& request, bool& checked, QWidget* parent) override;
};

// A test double that records each request and answers from a script (a path, or nothing for
// Cancel); with the script used up it cancels. Installs itself for its lifetime.
class ScriptedFileDialogs final : public FileDialogService {
public:
    ScriptedFileDialogs();
    ~ScriptedFileDialogs() override;
    ScriptedFileDialogs(const ScriptedFileDialogs&) = delete;
    ScriptedFileDialogs& operator=(const ScriptedFileDialogs&) = delete;

    void Answer(std::optional<QString> path) { m_script.push_back(std::move(path)); }
    // The state the next dialog with a check box leaves it in; unscripted, the box stays as offered.
    void AnswerOption(bool checked) { m_options.push_back(checked); }
    const std::vector<FileDialogRequest>& Requests() const { return m_requests; }

    std::optional<QString> Ask(const FileDialogRequest& request, QWidget* parent) override;
    std::optional<QString> AskWithOption(const FileDialogRequest& request, bool& checked, QWidget* parent) override;

private:
    std::vector<std::optional<QString>> m_script;
    std::vector<bool> m_options;
    size_t m_nextOption = 0;
    size_t m_next = 0;
    std::vector<FileDialogRequest> m_requests;
};
