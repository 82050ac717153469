// render IN.pst OUT.png: the card area as the card window shows it in tool mode 0, drawn by the
// same code: pictures reloaded and their edits replayed, texts and sender items over them.
#include <QImage>
#include <QPainter>

#include <string>

#include "card/CardBackground.h"
#include "card/CardItems.h"
#include "cli/BatchCard.h"
#include "cli/CliCommand.h"
#include "cli/PngOutput.h"
#include "model/CHagiroDoc.h"
#include "platform/SafeFileWrite.h"

namespace {

int Render(const std::vector<std::string>& args)
{
    if (args.size() != 2)
        return CliFail("usage: render IN.pst OUT.png");
    CHagiroDoc card;
    std::string error;
    if (!ReadBatchCardFile(args[0], card, error))
        return CliFail(error);

    // The boxes the card would show (a picture that cannot be read again) go to standard error; the
    // card is drawn without that picture, as the window shows it.
    StderrMessageService messages;
    CardItems items;
    items.BuildTextBlocks(card);
    items.ReloadPictures(card);
    card.m_nToolMode = TOOL_DISPLAY;

    const CardGeometry geometry = CardGeometryFor(card.Orientation());
    items.ReplayPictures(card, nullptr, {geometry.cardArea.width(), geometry.cardArea.height()});
    QImage view(geometry.scrollSize, QImage::Format_RGB32);
    view.fill(Qt::white);
    {
        QPainter painter(&view);
        items.PaintCard(painter, card);
    }
    std::string reason;
    if (!WriteImageFile(args[1], view.copy(geometry.cardArea), "PNG", reason))
        return CliFail(PngWriteFailure(args[1], reason));
    return 0;
}

const bool registered = RegisterCliCommand("render", {"IN.pst OUT.png", Render});

}  // namespace
