#include "cli/BatchCard.h"

#include <iostream>

#include "card/CardBackground.h"
#include "cli/CliCommand.h"
#include "output/OutputCard.h"

MsgResult StderrMessageService::Show(const MessageBoxRequest& request, QWidget*)
{
    std::cerr << "hagiro-cli: " << request.text.toStdString() << '\n';
    const bool question = request.buttons == MsgButtons::YesNo || request.buttons == MsgButtons::YesNoCancel;
    return question ? MsgResult::No : MsgResult::Ok;
}

bool ReadBatchCardFile(const std::string& path, CHagiroDoc& card, std::string& error)
{
    if (!card.ReadFile(path, error))
        return false;
    const std::string warning = CardReadWarning(card.m_readFindings, path);
    if (!warning.empty())
        std::cerr << "hagiro-cli: " << warning << '\n';
    // An extension block this program could not use: the card reads without it.
    CliWarn(card.m_strReadWarning);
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
