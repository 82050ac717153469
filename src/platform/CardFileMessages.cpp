/*
 * Builds the texts about card files from a read or save result and the findings of a read. Small
 * helpers set the path under a message and join paragraphs, and the public functions use an empty
 * string for "nothing to tell". CardOpenedText combines the others: a failed read gives its
 * problem alone, a whole one its warnings.
 */
#include "platform/CardFileMessages.h"

#include <initializer_list>

namespace {

// With message "M", path "a" and detail "denied" the result is "M", a line break, then "a:
// denied"; without a detail the colon is left out too.
std::string WithPath(const char* message, const std::string& path, const std::string& detail = {})
{
    std::string text = message;
    text += '\n';
    text += path;
    if (!detail.empty())
        text += ": " + detail;
    return text;
}

// Paragraphs one after another, a blank line between them; empty ones left out.
std::string Paragraphs(std::initializer_list<std::string> paragraphs)
{
    std::string text;
    for (const std::string& paragraph : paragraphs) {
        if (paragraph.empty())
            continue;
        if (!text.empty())
            text += "\n\n";
        text += paragraph;
    }
    return text;
}

const char* ProblemMessage(CardFileProblem problem)
{
    switch (problem) {
    case CardFileProblem::None: return "";
    case CardFileProblem::CannotOpen: return kMsgCardCannotOpen;
    case CardFileProblem::NotWholeCard: return kMsgCardIncomplete;
    case CardFileProblem::CannotSave: return kMsgCardCannotSave;
    }
    return "";
}

// Null means there is nothing to report. The caller must test for it before building a
// std::string, which may not be made from a null pointer.
const char* EditBlockMessage(EditBlockStatus status)
{
    switch (status) {
    case EditBlockStatus::UnknownVersion: return kMsgCardEditsUnknownVersion;
    case EditBlockStatus::Damaged: return kMsgCardEditsDamaged;
    case EditBlockStatus::Absent:
    case EditBlockStatus::Read: return nullptr;
    }
    return nullptr;
}

}  // namespace

std::string CardFileProblemText(const CardFileResult& result)
{
    if (result.Ok())
        return {};
    return WithPath(ProblemMessage(result.problem), result.path, result.reason);
}

// The path comes first and each reason adds a line of its own, so both can appear together: 12
// trailing bytes add a line naming 12 バイト, and values out of range add another after it.
std::string CardSuspectText(const CardReadFindings& findings, const std::string& path)
{
    if (!findings.MayNotBeCard())
        return {};
    std::string text = WithPath(kMsgCardSuspect, path);
    if (findings.trailingBytes != 0)
        text += "\n最後の記録の後に " + std::to_string(findings.trailingBytes) + " バイトの余分なデータがあります。";
    if (findings.valuesOutOfRange)
        text += "\n絵はがきにはない値（向き、または画像・テキスト・差出人の状態）があります。";
    return text;
}

std::string CardBlocksLostText(const CardReadFindings& findings, const std::string& path)
{
    const char* edits = EditBlockMessage(findings.editBlock);
    // Edits and extension blocks are judged separately, so a card damaged in both gets two
    // paragraphs, each with the path. An empty string stands for the part that is in order, and
    // Paragraphs drops it.
    return Paragraphs({edits != nullptr ? WithPath(edits, path) : std::string(),
                       findings.extensionBlocksWhole ? std::string() : WithPath(kMsgCardExtensionsDamaged, path)});
}

std::string CardOpenedText(const CardFileResult& read, const CardReadFindings& findings)
{
    // After a failed read the findings are not looked at.
    if (!read)
        return CardFileProblemText(read);
    return Paragraphs({CardSuspectText(findings, read.path), CardBlocksLostText(findings, read.path)});
}
