#pragma once
// The window side of a postcard: the card's records (CHagiroDoc) inside a document the document
// manager can open, save, prompt about and close, plus the tool-mode commands of the card menu.

#include "model/CHagiroDoc.h"
#include "platform/Document.h"

class PostcardDocument : public Document {
    Q_OBJECT
public:
    explicit PostcardDocument(QObject* parent = nullptr);

    CHagiroDoc& Card() { return m_card; }
    const CHagiroDoc& Card() const { return m_card; }

    // A new card (g_nNewCardKind 1 or 2) reads nothing; otherwise the file is read, and a file that
    // cannot be read is reported and opens as a new card with what was read; a file read whole that
    // may not be a card file opens as read, after a warning. Always true.
    bool OnOpenDocument(const QString& path) override;
    // A new card of the kind g_nNewCardKind names (vertical unless it says horizontal).
    bool OnNewDocument() override;
    bool OnSaveDocument(const QString& path) override;

    // The views call this after every edit that changes the card.
    void SetModifiedAndUpdate(bool modified);
    // Selects a tool: the mode changes and the views redraw; the card is not marked modified.
    void SetToolMode(int mode);

private:
    void RegisterToolCommands();

    CHagiroDoc m_card;
};
