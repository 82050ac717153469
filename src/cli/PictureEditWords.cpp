#include "cli/PictureEditWords.h"

#include "cli/CliNumbers.h"


namespace {

const PictureEditDescriptor* FindOperation(const std::string& name)
{
    const PictureEditDescriptor* op = FindPictureEdit(name);
    return op && op->offeredInBatch ? op : nullptr;
}

}  // namespace

std::string ParsePictureEdits(std::span<const std::string> words, const std::string& command,
                              std::vector<PictureEdit>& edits)
{
    for (size_t i = 0; i < words.size();) {
        const PictureEditDescriptor* op = FindOperation(words[i]);
        if (op == nullptr)
            return command + ": unknown operation " + words[i];
        ++i;
        PictureEdit edit{op->kind, {}};
        for (const PictureEditArgument& argument : op->arguments) {
            const std::optional<int> value =
                i < words.size() ? WholeNumberIn(words[i], argument.low, argument.high) : std::nullopt;
            if (!value)
                return command + ": " + op->name + " needs " + argument.name + " from " +
                       std::to_string(argument.low) + " to " + std::to_string(argument.high);
            edit.arguments.push_back(*value);
            ++i;
        }
        edits.push_back(std::move(edit));
    }
    return {};
}

std::string PictureEditSynopsis()
{
    std::string synopsis;
    for (const PictureEditDescriptor& op : PictureEditDescriptors()) {
        if (!op.offeredInBatch)
            continue;
        synopsis += (synopsis.empty() ? "" : ", ") + std::string(op.name);
        for (const PictureEditArgument& a : op.arguments)
            synopsis += std::string(" ") + a.name;
    }
    return synopsis;
}

std::string PictureEditName(const PictureEdit& edit)
{
    const PictureEditDescriptor* op = FindPictureEdit(edit.kind);
    return op ? op->name : "?";
}

std::string PictureEditRefusal(const std::string& command, const PictureEdit& edit, ClipResult result)
{
    std::string text = command + ": " + PictureEditName(edit) + " was refused for this picture";
    switch (result.problem) {
    case ClipProblem::NoPicture: return text + " (no picture)";
    case ClipProblem::ArgumentRefused: return text + " (an argument out of range)";
    case ClipProblem::NeedsTrueColour: return text + " (a palette picture; it needs a true-colour one)";
    case ClipProblem::OutOfMemory: return text + " (out of memory)";
    case ClipProblem::None: break;
    }
    return text;
}
