#include "cli/BatchCard.h"

#include <iostream>

#include "platform/CardBackground.h"

MsgResult StderrMessageService::Show(const MessageBoxRequest& request, QWidget*)
{
    std::cerr << "hagiro-cli: " << request.text.toStdString() << '\n';
    const bool question = request.buttons == MsgButtons::YesNo || request.buttons == MsgButtons::YesNoCancel;
    return question ? MsgResult::No : MsgResult::Ok;
}

bool BuildBatchCard(const std::string& path, BatchCard& out, std::string& error)
{
    if (!out.card.ReadFile(path, error))
        return false;
    const CardOrientation orientation =
        out.card.IsVertical() ? CardOrientation::Vertical : CardOrientation::Horizontal;
    out.rcCard = CardGeometryFor(orientation).cardArea;
    out.items.BuildTextBlocks(out.card);
    out.items.ReloadPictures(out.card);
    // The window's first draw replays the edits; the batch tool has no display palette.
    out.items.ReplayPictures(out.card, nullptr, out.rcCard.width(), out.rcCard.height());
    return true;
}
