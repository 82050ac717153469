/*
 * Joins a card's records to the document framework: opening, creating, saving and titling, with
 * problems shown in message boxes. The photo choice in m_packPhotos runs through it: opening sets
 * it from the card, a new card clears it, the save dialog may change it, and saving packs by it
 * before the file is written.
 */
#include "card/PostcardDocument.h"

#include <QFileInfo>

#include "card/PhotoPacking.h"
#include "card/ToolTable.h"
#include "model/PackedPhotos.h"
#include "platform/AppGlobals.h"
#include "platform/CardFileMessages.h"
#include "platform/FilePath.h"
#include "platform/MessageService.h"

PostcardDocument::PostcardDocument(QObject* parent) : Document(parent)
{
    RegisterToolCommands();
}

void PostcardDocument::RegisterToolCommands()
{
    for (const ToolDescriptor& tool : ToolDescriptors()) {
        const ToolMode mode = tool.mode;
        // The handlers run long after this loop, so they hold the mode by value. The check mark
        // compares it with the card's mode at the time of asking.
        OnCommand(
            tool.commandId, [this, mode] { SetToolMode(mode); },
            [this, mode](CmdUI& ui) { ui.SetCheck(m_card.m_nToolMode == mode); });
    }
}

bool PostcardDocument::OnOpenDocument(const QString& path)
{
    const CardFileResult read = m_card.OnOpenDocument(FilePathBytes(path), std::nullopt, g_SenderData);
    // A card that came with packed photos goes on being saved with them.
    m_packPhotos = m_card.m_extensionBlocks.Find(kPackedPhotosMarker) != nullptr;
    const std::string told = CardOpenedText(read, m_card.m_readFindings);
    if (!told.empty())
        AfxMessage(QString::fromStdString(told), MsgIcon::Warning);
    return true;
}

bool PostcardDocument::OnNewDocument()
{
    return OnNewCard(CardOrientation::Vertical);
}

bool PostcardDocument::OnNewCard(CardOrientation orientation)
{
    m_card.OnOpenDocument({}, orientation, g_SenderData);
    m_packPhotos = false;
    return true;
}

std::function<bool(Document&)> PostcardDocument::NewCardMaker(CardOrientation orientation)
{
    return [orientation](Document& document) {
        // The cast gives null for a document of another class, and the maker then returns false.
        auto* card = qobject_cast<PostcardDocument*>(&document);
        return card != nullptr && card->OnNewCard(orientation);
    };
}

std::optional<Document::SaveOption> PostcardDocument::SaveDialogOption() const
{
    // The global setting only ticks the box. A save that shows no dialog goes by m_packPhotos
    // alone.
    return SaveOption{QString::fromUtf8(kSavePackPhotosOption), m_packPhotos || g_bPackPhotos == 1};
}

bool PostcardDocument::OnSaveDocument(const QString& path)
{
    // Packing changes the card in memory, so it has to precede WriteFile; if it fails, no file is
    // written.
    const PackResult packed = PackCardPhotos(m_card, m_packPhotos ? PackChoice::All : PackChoice::OnlyWithoutFile);
    if (!packed) {
        AfxMessage(QString::fromStdString(PackFailureText(packed)), MsgIcon::Warning);
        return false;
    }
    if (!packed.keptWithoutFile.empty())
        AfxMessage(QString::fromStdString(KeptWithoutFileText(packed)), MsgIcon::Information);
    if (const CardFileResult written = m_card.WriteFile(FilePathBytes(path)); !written) {
        AfxMessage(QString::fromStdString(CardFileProblemText(written)), MsgIcon::Warning);
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

void PostcardDocument::SetToolMode(ToolMode mode)
{
    m_card.m_nToolMode = mode;
    UpdateAllViews();
}

QString PostcardDocument::CardTitle()
{
    static int untitledCards = 0;
    QString name = QFileInfo(PathName()).fileName();
    if (PathName().isEmpty()) {
        // The number is taken on the first call and kept, so asking again gives the same title.
        // Documents with a path use up no number.
        if (m_untitledNumber == 0)
            m_untitledNumber = ++untitledCards;
        name = QStringLiteral("無題%1").arg(m_untitledNumber);
    }
    return QStringLiteral("絵はがき - %1[*]").arg(name);
}
