// hagiro-cli: batch front end over the same loaders, operations, layout and export as the program.
#include <QGuiApplication>
#include <csignal>
#include <iostream>

#include "cli/CliCommand.h"
#include "platform/CardYearProfile.h"
#include "platform/ClipMessages.h"
#include "platform/ProfileFile.h"

namespace {
// Qt's own diagnostics (font and platform notes) are not the tool's messages: they reach standard
// error only when HAGIRO_QT_MESSAGES is set.
void QuietQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    static const bool shown = !qEnvironmentVariableIsEmpty("HAGIRO_QT_MESSAGES");
    if (shown || type == QtFatalMsg)
        std::cerr << qPrintable(qFormatLogMessage(type, context, message)) << '\n';
}

int PrintUsage()
{
    std::cerr << "usage: hagiro-cli COMMAND ARGS...\n\ncommands:\n";
    for (const auto& [name, command] : CliCommands())
        std::cerr << "  " << name << ' ' << command.usage << '\n';
    return 1;
}
}  // namespace

int main(int argc, char** argv)
{
    // The batch tool never needs a display; fonts and painting work on the offscreen platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A file-size limit then makes a write fail with its reason instead of ending the process
    // with the temporary file left behind.
    std::signal(SIGXFSZ, SIG_IGN);
    // Taken before Qt sees them: the arguments are passed on as the bytes given, so a file name
    // that is not valid UTF-8 names exactly that file.
    const std::vector<std::string> given(argv, argv + argc);
    qInstallMessageHandler(QuietQtMessages);
    QGuiApplication app(argc, argv);
    // What pictures and texts tell the user reaches standard error as the program's messages do.
    InstallClipMessageSink();
    // The default year of every command follows the cut-over the user set in the program.
    UseProfileCardYearCutOver(ProfileFile(ProfileFile::DefaultPath()));

    if (given.size() < 2)
        return PrintUsage();
    const auto found = CliCommands().find(given[1]);
    if (found == CliCommands().end())
        return PrintUsage();
    return found->second.run(std::vector<std::string>(given.begin() + 2, given.end()));
}
