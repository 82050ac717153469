/*
 * Starts a program, waits for it to end and hands back its exit code and both output streams
 * decoded as UTF-8; RunCli does this for hagiro-cli.
 */
#pragma once
// Runs hagiro-cli as a separate process and collects what it printed.

#include <QProcess>
#include <QString>
#include <QStringList>

struct CliOutput {
    int exitCode = -1;
    QString out;
    QString err;
};

inline CliOutput RunProgram(const QString& program, const QStringList& arguments,
                            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    CliOutput result;
    // False after 60 seconds or when the program could not start; the caller then gets -1 and
    // empty strings.
    if (!process.waitForFinished(60000))
        return result;
    result.exitCode = process.exitCode();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

inline CliOutput RunCli(const QStringList& arguments)
{
    return RunProgram(HAGIRO_CLI_PATH, arguments);
}
