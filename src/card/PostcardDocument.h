#pragma once
// The window side of a postcard: the card's records (CHagiroDoc) inside a document the document
// manager can open, save, prompt about and close, plus the tool-mode commands of the card menu.

#include "card/CardBackground.h"
#include "model/CHagiroDoc.h"
#include "platform/Document.h"

#include <functional>
#include <optional>

class PostcardDocument : public Document {
    Q_OBJECT
public:
    explicit PostcardDocument(QObject* parent = nullptr);

    CHagiroDoc& Card() { return m_card; }
    const CHagiroDoc& Card() const { return m_card; }

    // The card file is read; a file that cannot be read is reported and opens as a new card with
    // what was read; a file read whole that may not be a card file opens as read, after a warning.
    // Always true.
    bool OnOpenDocument(const QString& path) override;
    // A new vertical card.
    bool OnNewDocument() override;
    // A new card of the orientation asked for; always true.
    bool OnNewCard(CardOrientation orientation);
    // What opening a new card of that orientation through the document manager runs.
    static std::function<bool(Document&)> NewCardMaker(CardOrientation orientation);
    // Saved with its photos when the card carries them (or Save As chose so); without, a photo
    // whose file is not there stays in the card all the same.
    bool OnSaveDocument(const QString& path) override;
    std::optional<SaveOption> SaveDialogOption() const override;
    void SaveDialogOptionChosen(bool checked) override { m_packPhotos = checked; }
    bool PacksPhotos() const { return m_packPhotos; }

    // Selects a tool: the mode changes and the views redraw; the card is not marked modified.
    void SetToolMode(ToolMode mode);

    // The window title: 「絵はがき」 first (as every card window has always been titled), then the
    // file's name, or 無題N for a card not yet saved (N counts the session's new cards), and the
    // modified mark's place.
    QString CardTitle();

private:
    void RegisterToolCommands();

    CHagiroDoc m_card;
    int m_untitledNumber = 0;
    bool m_packPhotos = false;
};
