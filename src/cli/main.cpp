// hagiro-cli: batch front end over the same loaders, operations, layout and export as the program.
#include <QGuiApplication>
#include <iostream>

#include "cli/CliCommand.h"

namespace {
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
    QGuiApplication app(argc, argv);

    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2)
        return PrintUsage();
    const auto found = CliCommands().find(arguments[1].toStdString());
    if (found == CliCommands().end())
        return PrintUsage();
    std::vector<std::string> args;
    for (qsizetype i = 2; i < arguments.size(); ++i)
        args.push_back(arguments[i].toLocal8Bit().toStdString());
    return found->second.run(args);
}
