#pragma once
// The batch tool's subcommands register themselves here, one file each, so adding a command
// never touches the others. A command returns the process exit code: 0 success, 1 failure
// (after printing the program's own message on standard error).

#include <functional>
#include <map>
#include <string>
#include <vector>

struct CliCommand {
    std::string usage;  // the argument synopsis shown by the usage message
    std::function<int(const std::vector<std::string>& args)> run;
};

std::map<std::string, CliCommand>& CliCommands();

// Used as: static const bool registered = RegisterCliCommand("decode", {...});
bool RegisterCliCommand(const std::string& name, CliCommand command);

// Prints "hagiro-cli: <message>" on standard error and returns 1.
int CliFail(const std::string& message);
// Prints "hagiro-cli: <message>" on standard error when there is a message, and goes on.
void CliWarn(const std::string& message);
