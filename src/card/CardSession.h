#pragma once
// A card while it is open: its document and records, the live pictures and texts built from
// them, the undo history and the recording of each change as one step, and the style bar's state.
// The card window draws a session and turns the mouse into calls on it; the picture operations,
// the style bar and the undo steps work on the session alone, so they need no window.
//
// The modified mark and the history are kept in step here alone: an edit marks the card (some
// mark it even when nothing changed, as a confirmed dialog does), a step of the history marks it
// when it leaves the state last opened or saved and clears it when it comes back, and the mark
// cleared (the card saved) makes the present state the clean one.

#include <QObject>
#include <QRect>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "card/CardEditCommand.h"
#include "card/CardItems.h"
#include "card/CardSelection.h"
#include "card/CardUndoStack.h"
#include "card/HaikeiDisplay.h"
#include "model/CHagiroDoc.h"
#include "model/PictureEdit.h"

class PostcardDocument;

// The name of the step that gives missing pictures their new places.
inline constexpr const char* kUndoLocatePictures = "写真の場所の指定";

// The font-style bar of the session's window: the text it shows, and the four gates that swallow
// the first change each edit box reports after a pick (the bar's own refresh of the box).
struct StyleBarState {
    bool shown = false;
    int slot = 0;
    bool sizeArmed = false;
    bool angleArmed = false;
    bool shadowAngleArmed = false;
    bool shadowDistanceArmed = false;

    // A text is picked: every gate closed.
    void CloseGates();
};

class CardSession : public QObject, public CardEditTarget {
    Q_OBJECT
public:
    explicit CardSession(PostcardDocument& document, QObject* parent = nullptr);
    ~CardSession() override;

    PostcardDocument& Document() const { return m_document; }
    CHagiroDoc& Card() const override;

    // The live items, and each of them by slot (null where the slot is empty).
    CardItems& Items() { return m_items; }
    const CardItems& Items() const { return m_items; }
    std::unique_ptr<CClipDIB2>& PictureSlot(int slot) override
    {
        return m_items.m_pImage.at(static_cast<size_t>(slot));
    }
    CClipDIB2* Picture(int slot) const { return m_items.m_pImage.at(static_cast<size_t>(slot)).get(); }
    std::unique_ptr<CClptext>& TextSlot(int slot) { return m_items.m_pText.at(static_cast<size_t>(slot)); }
    CClptext* Text(int slot) const { return m_items.m_pText.at(static_cast<size_t>(slot)).get(); }
    CClptext* Sender(int item) const { return m_items.m_pSender.at(static_cast<size_t>(item)).get(); }

    // The card area in card units (right and bottom outside), and the area a rotated picture may fill.
    const QRect& CardArea() const { return m_cardArea; }
    PictureLimits PictureArea() const override { return {m_cardArea.width(), m_cardArea.height()}; }
    // The palette the pictures are shown with on an 8-bit display; null otherwise.
    const CPalette* DisplayPalette() const { return m_palette; }

    // Builds the live items from the records: texts and sender items, every present picture read
    // again (a picture that cannot be read leaves its slot empty) and given its recorded edits.
    // progress hears how far the photos have decoded, then again after each picture took its edits.
    void Open(const PictureReadProgress& progress = {});
    // The freshly read picture of slot takes its recorded edits.
    void ReplayPicture(int slot);
    // The pictures whose files were not there when the card opened, found again at new places
    // (Shift-JIS paths): one step that gives each its new path and shows it with its recorded
    // edits. Returns the slots whose picture could be read at its new place.
    std::vector<int> LocatePictures(const std::vector<std::pair<int, std::string>>& newPaths);

    // The history; undo and redo run through it.
    CardUndoStack& UndoStack() const { return *m_undo; }
    // Runs edit; when it changed the records or a picture slot, one step named text goes on the
    // history. Steps with the same merge id (not -1) made one after another are one step.
    void RecordEdit(const QString& text, const std::function<void()>& edit, int mergeId = -1);
    // One step named text when the records differ from before (a drag, recorded at its release).
    void RecordChangeSince(const QString& text, CHagiroDoc before);
    // Takes the picture out of its slot, kept by the step RecordEdit is making.
    void ReleasePicture(int slot);
    // A picture operation kept on the picture of slot: recorded in the card's edit list and on the
    // history with backup, the picture as it was (none for an operation that undoes itself; with
    // none for another operation there is no way back past it).
    void RecordPictureEdit(int slot, const PictureEdit& edit, std::unique_ptr<CClipDIB2> backup);
    // A trim or a frame (an edit that takes the place of the one before): recorded, the picture
    // made again from its file with every edit, one step. False, nothing changed, when the file
    // cannot be read again or the edit is refused.
    bool RemakePicture(int slot, const PictureEdit& edit);
    // The picture put back from a copy that already carries its edits, at its recorded place.
    void RestorePicture(int slot, std::unique_ptr<CClipDIB2> picture);
    // An undo or redo exchanged the records (previous: those it replaced) and the pictures of the
    // swapped slots: the live items follow them.
    void AfterHistoryStep(const CHagiroDoc& previous, const std::vector<PictureSwap>& swapped) override;

    // An edit changed the card (or asks to be saved as if it had).
    void MarkModified();

    // Every window of the card draws it again when it next paints; RepaintNow before returning.
    void RequestRepaint();
    void RepaintNow();

    // The items selected in the card's window.
    CardSelection& Selection() { return m_selection; }
    const CardSelection& Selection() const { return m_selection; }

    StyleBarState& StyleBar() { return m_styleBar; }
    const StyleBarState& StyleBar() const { return m_styleBar; }

signals:
    // A window of the card is to repaint before the call returns (a result shown under a question).
    void RepaintNowRequested();
    // An undo or redo changed the card; the style bar no longer shows what it showed.
    void HistoryStepped();

private:
    void PushIfChanged(const QString& text, CHagiroDoc before, std::vector<PictureSwap> swaps, int mergeId);

    PostcardDocument& m_document;
    CardItems m_items;
    CardUndoStack* m_undo = nullptr;
    // Pictures taken out of their slots while RecordEdit runs.
    std::array<std::unique_ptr<CClipDIB2>, kPictureSlotCount> m_released;
    QRect m_cardArea;
    // The palette swatch; its palette serves the pictures on an 8-bit display only.
    HaikeiDisplay m_swatch;
    const CPalette* m_palette = nullptr;
    StyleBarState m_styleBar;
    CardSelection m_selection;
};
