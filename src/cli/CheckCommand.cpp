// check IN.pst: the check before printing, one line per problem on standard output (low-resolution
// picture, character missing from its font, item cut at the card's edge). Exit 0 when there is
// none, 3 otherwise, 1 when the card cannot be read.
#include <iostream>
#include <string>
#include <vector>

#include "cli/BatchCard.h"
#include "cli/CliCommand.h"
#include "output/PrePrintCheck.h"

namespace {

constexpr int kExitProblemsFound = 3;

int CheckCommand(const std::vector<std::string>& args)
{
    if (args.size() != 1)
        return CliFail("usage: check IN.pst");
    StderrMessageService messages;
    BatchCard batch;
    std::string error;
    if (!BuildBatchCard(args[0], batch, error))
        return CliFail(error);
    const std::vector<PrintProblem> problems = CheckBeforePrinting(batch.Slots(), batch.card, batch.rcCard);
    for (const PrintProblem& problem : problems)
        std::cout << problem.text.toStdString() << '\n';
    return problems.empty() ? 0 : kExitProblemsFound;
}

const bool registered = RegisterCliCommand("check", {"IN.pst", CheckCommand});

}  // namespace
