#include "cli/BatchCard.h"

#include <iostream>

#include "card/CardBackground.h"
#include "cli/CliCommand.h"
#include "output/OutputCard.h"
#include "platform/CardFileMessages.h"

MsgResult StderrMessageService::Show(const MessageBoxRequest& request, QWidget*)
{
    std::cerr << "hagiro-cli: " << request.text.toStdString() << '\n';
    const bool question = request.buttons == MsgButtons::YesNo || request.buttons == MsgButtons::YesNoCancel;
    return question ? MsgResult::No : MsgResult::Ok;
}

bool ReadBatchCardFile(const std::string& path, CHagiroDoc& card, std::string& error)
{
    const CardFileResult read = card.ReadFile(path);
    if (!read) {
        error = CardFileProblemText(read);
        return false;
    }
    // A file that may not be a card, or blocks this program could not use: read all the same.
    CliWarn(CardSuspectText(card.m_readFindings, path));
    CliWarn(CardBlocksLostText(card.m_readFindings, path));
    return true;
}

bool BuildBatchCard(const std::string& path, BatchCard& out, std::string& error)
{
    if (!ReadBatchCardFile(path, out.card, error))
        return false;
    out.rcCard = CardGeometryFor(out.card.Orientation()).cardArea;
    out.items.BuildTextBlocks(out.card);
    out.items.ReloadPictures(out.card);
    // As the window does when it opens a card; the batch tool has no display palette.
    out.items.ReplayPictures(out.card, nullptr, {out.rcCard.width(), out.rcCard.height()});
    return true;
}

void ReportMissingPictures(const BatchCard& batch)
{
    if (!batch.items.m_missingPictures.empty())
        std::cerr << "hagiro-cli: " << MissingPicturesMessage(batch.items.m_missingPictures).toStdString() << '\n';
}
