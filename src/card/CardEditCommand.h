#pragma once
// One change of a card as an undo step. It keeps the other state of the card's records and of
// the picture slots it touched; undo and redo both exchange that state with the present one, so
// the step goes back and forth without copying pictures. A picture operation that is its own
// inverse (mirror, flip, invert) keeps no pixels: it runs again instead.

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "card/CardUndoStack.h"
#include "model/CClipDIB2.h"
#include "model/CHagiroDoc.h"
#include "model/PictureEdit.h"

// A picture slot the change filled, emptied or replaced, with the clip it held on the other side.
struct PictureSwap {
    int slot;
    std::unique_ptr<CClipDIB2> clip;
};

// A self-inverse picture operation and the slot it ran on.
struct RepeatedEdit {
    int slot;
    PictureEdit edit;
};

// What an undo step changes and tells: the card's records and picture slots, and who follows a
// step (the card session).
class CardEditTarget {
public:
    virtual CHagiroDoc& Card() const = 0;
    virtual std::unique_ptr<CClipDIB2>& PictureSlot(int slot) = 0;
    virtual PictureLimits PictureArea() const = 0;
    // An undo or redo exchanged the records (previous: those it replaced) and the pictures of the
    // swapped slots.
    virtual void AfterHistoryStep(const CHagiroDoc& previous, const std::vector<PictureSwap>& swapped) = 0;

protected:
    ~CardEditTarget() = default;
};

class CardEditCommand : public CardCommand {
public:
    // Made after the change: before is the card's records as they were, swaps the clips the
    // slots held before it.
    CardEditCommand(CardEditTarget& target, const QString& text, CHagiroDoc before, std::vector<PictureSwap> swaps,
                    std::optional<RepeatedEdit> repeated = std::nullopt);

    void undo() override { Exchange(); }
    // The change is already made when the command is pushed.
    void redo() override;
    size_t ByteSize() const override;

    // Steps of the same kind (-1: none) made one after another become one: the first keeps the
    // records from before them all. Only steps that swapped no picture merge.
    void SetMergeId(int id) { m_mergeId = id; }
    int id() const override { return m_mergeId; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    void Exchange();

    CardEditTarget& m_target;
    CHagiroDoc m_other;
    std::vector<PictureSwap> m_swaps;
    std::optional<RepeatedEdit> m_repeated;
    bool m_made = true;
    int m_mergeId = -1;
};

// The bytes a clip keeps: picture, mask and watermark pattern.
size_t ClipByteSize(const CClipDIB2* clip);
