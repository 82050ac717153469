/*
 * Keeps the table of subcommands by name and prints the tool's messages on standard error.
 */
#include "cli/CliCommand.h"

#include <iostream>

std::map<std::string, CliCommand>& CliCommands()
{
    // Built on first use, because commands register during static initialization, whose order
    // across files is not fixed.
    static std::map<std::string, CliCommand> commands;
    return commands;
}

bool RegisterCliCommand(const std::string& name, CliCommand command)
{
    CliCommands()[name] = std::move(command);
    return true;
}

int CliFail(const std::string& message)
{
    CliWarn(message);
    return 1;
}

void CliWarn(const std::string& message)
{
    if (!message.empty())
        std::cerr << "hagiro-cli: " << message << '\n';
}
