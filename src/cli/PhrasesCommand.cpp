// hagiro-cli phrases: the stock phrase tree as the text browser shows it, one node a line.
#include <iostream>
#include <optional>
#include <string>

#include "browsers/TextTreeNode.h"
#include "cli/CliCommand.h"

namespace {

// Keeps one node to one line: a line break inside a phrase prints as the two characters \n.
std::string OneLine(const std::string& text)
{
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        if (text[i] == '\r' || text[i] == '\n')
            line += "\\n";
        else
            line += text[i];
    }
    return line;
}

void PrintNode(std::ostream& out, const TextTreeNode& node, int depth)
{
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << OneLine(node.label) << '\n';
    for (const TextTreeNode& child : node.children)
        PrintNode(out, child, depth + 1);
}

int RunPhrases(const std::vector<std::string>& args)
{
    CalendarDate today = Today();
    if (args.size() == 2 && args[0] == "--date") {
        const std::optional<CalendarDate> date = ParseCalendarDate(args[1]);
        if (!date)
            return CliFail("phrases: the date must be a calendar date written YYYY-MM-DD: " + args[1]);
        today = *date;
    } else if (!args.empty()) {
        return CliFail("phrases takes no arguments but --date YYYY-MM-DD");
    }
    PrintNode(std::cout, BuildPhraseTree(today), 0);
    std::cout.flush();
    return std::cout ? 0 : CliFail("cannot write the phrase tree");
}

const bool registered = RegisterCliCommand("phrases", {"[--date YYYY-MM-DD]", RunPhrases});

}  // namespace
