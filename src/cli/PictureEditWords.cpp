/*
 * Turns command-line words into a list of picture edits and back into text for usage lines and
 * errors. ParsePictureEdits walks the words once: FindOperation matches a name in the operation
 * table, then ArgumentValue reads one word for each argument that operation declares. Both the
 * parser and the synopsis pass over operations not offered in batch. There is no separator between
 * operations, so the count of declared arguments alone decides where the next name is expected.
 */
#include "cli/PictureEditWords.h"

#include "cli/CliNumbers.h"

#include <string_view>

#include "design/FrameWagara.h"
#include "model/FramePatterns.h"

namespace {

// An operation that exists but is not offered in batch gives null, just like an unknown name, so
// callers need only one test.
const PictureEditDescriptor* FindOperation(const std::string& name)
{
    const PictureEditDescriptor* op = FindPictureEdit(name);
    return op && op->offeredInBatch ? op : nullptr;
}

// A frame's border pattern is named as the 和柄 table names it (seigaiha, 青海波, ...).
bool IsPatternArgument(const PictureEditArgument& argument)
{
    // Compares the text through string_view; a plain == on a C string would compare addresses.
    return std::string_view(argument.name) == "PATTERN";
}

// Gives nullopt for a word that names no pattern, which lets ArgumentValue go on to try it as a
// number.
std::optional<int> PatternValue(const std::string& word)
{
    if (word == "none")
        return kNoFramePattern;
    const WagaraKindRow* row = FindWagaraKind(word);
    if (!row)
        return std::nullopt;
    return FramePatternNumber(row->kind);
}

// An argument's value from its word, or from its number within its range.
std::optional<int> ArgumentValue(const PictureEditArgument& argument, const std::string& word)
{
    if (argument.words != nullptr)
        for (int k = 0; argument.words[k] != nullptr; ++k)
            if (word == argument.words[k])
                return argument.low + k;
    if (IsPatternArgument(argument))
        if (const std::optional<int> pattern = PatternValue(word))
            return pattern;
    // A value with words may also be given by its number, as the card file keeps it.
    return WholeNumberIn(word, argument.low, argument.high);
}

// Follows the same three cases as ArgumentValue, so the error names the forms that are accepted;
// change the two together.
std::string ArgumentRange(const PictureEditArgument& argument)
{
    if (IsPatternArgument(argument))
        return "(none, a pattern's name such as seigaiha or asanoha, or its number)";
    if (argument.words == nullptr)
        return "from " + std::to_string(argument.low) + " to " + std::to_string(argument.high);
    std::string names;
    for (int k = 0; argument.words[k] != nullptr; ++k)
        names += (k == 0 ? "" : ", ") + std::string(argument.words[k]);
    return "(one of " + names + ", or its number from " + std::to_string(argument.low) + " to " +
           std::to_string(argument.high) + ")";
}

}  // namespace

// Appends to edits without clearing it, and an error leaves the operations read before it in
// place, so use edits only when the message is empty.
std::string ParsePictureEdits(std::span<const std::string> words, const std::string& command,
                              std::vector<PictureEdit>& edits)
{
    for (size_t i = 0; i < words.size();) {
        const PictureEditDescriptor* op = FindOperation(words[i]);
        if (op == nullptr)
            return command + ": unknown operation " + words[i];
        // Stepping past the name here moves the loop on even for an operation without arguments.
        ++i;
        PictureEdit edit{op->kind, {}};
        // Once set, this stays set for the rest of the operation: later arguments take their
        // initial values too, so edit.arguments still gets one value per declared argument.
        bool leftOut = false;
        for (const PictureEditArgument& argument : op->arguments) {
            // An optional argument ends where the next operation's name stands.
            leftOut = leftOut || (argument.optional && (i >= words.size() || FindOperation(words[i]) != nullptr));
            if (leftOut) {
                edit.arguments.push_back(argument.initial);
                continue;
            }
            // Running out of words gives the same error as an unreadable one. An optional argument
            // also fails here when its word is neither a value nor an operation name.
            const std::optional<int> value = i < words.size() ? ArgumentValue(argument, words[i]) : std::nullopt;
            if (!value)
                return command + ": " + op->name + " needs " + argument.name + " " + ArgumentRange(argument);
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
            synopsis += std::string(a.optional ? " [" : " ") + a.name + (a.optional ? "]" : "");
    }
    return synopsis;
}

std::string PictureEditName(const PictureEdit& edit)
{
    // Looks in the whole table, not just the batch operations, so an edit of another kind still
    // gets its name.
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
    // Without a specific problem, the sentence is returned with no reason in brackets.
    case ClipProblem::None: break;
    }
    return text;
}
