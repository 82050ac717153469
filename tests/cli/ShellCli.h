#pragma once
// Runs hagiro-cli through the shell with a command line written as one string (options of a table of
// cases are split as a user's shell splits them) and keeps what it wrote on standard error.

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdlib>
#include <string>
#include <sys/wait.h>

struct CliRun {
    int exitCode;
    QString errors;
};

inline CliRun RunCliLine(const QTemporaryDir& folder, const std::string& arguments)
{
    const QString errors = folder.filePath(QStringLiteral("stderr.txt"));
    const std::string command =
        std::string("'") + HAGIRO_CLI_PATH + "' " + arguments + " 2>'" + errors.toStdString() + "'";
    const int status = std::system(command.c_str());
    QFile file(errors);
    file.open(QIODevice::ReadOnly);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, QString::fromUtf8(file.readAll())};
}

// A file of the folder, quoted for the shell.
inline std::string QuotedPath(const QTemporaryDir& folder, const char* name)
{
    return "'" + folder.filePath(QString::fromUtf8(name)).toStdString() + "'";
}
