#include "cli/PictureEditWords.h"

#include <charconv>

namespace {

const PictureEditDescriptor* FindOperation(const std::string& name)
{
    const PictureEditDescriptor* op = FindPictureEdit(name);
    return op && op->offeredInBatch ? op : nullptr;
}

bool ParseInt(const std::string& text, int& value)
{
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && ptr == end && !text.empty();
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
            int value = 0;
            if (i >= words.size() || !ParseInt(words[i], value) || value < argument.low || value > argument.high)
                return command + ": " + op->name + " needs " + argument.name + " from " +
                       std::to_string(argument.low) + " to " + std::to_string(argument.high);
            edit.arguments.push_back(value);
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
