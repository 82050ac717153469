/*
 * Moves a card back and forth across one change by exchanging states. The command holds whichever
 * state the card does not show, so undo and redo run the same Exchange. Records go first, then
 * picture slots, then the repeated operation, and the target is told last, when all are in place.
 */
#include "card/CardEditCommand.h"

CardEditCommand::CardEditCommand(CardEditTarget& target, const QString& text, CHagiroDoc before,
                                 std::vector<PictureSwap> swaps, std::optional<RepeatedEdit> repeated)
    : CardCommand(text), m_target(target), m_other(std::move(before)), m_swaps(std::move(swaps)),
      m_repeated(std::move(repeated))
{}

void CardEditCommand::redo()
{
    // A Qt undo stack calls redo as it pushes a command; that first call is used up here, or it
    // would reverse the change just made.
    if (m_made) {
        m_made = false;
        return;
    }
    Exchange();
}

bool CardEditCommand::mergeWith(const QUndoCommand* other)
{
    const auto* next = dynamic_cast<const CardEditCommand*>(other);
    // Nothing is taken over from the later step: m_other already holds the oldest records, and the
    // card itself the newest.
    return next != nullptr && m_mergeId != -1 && next->id() == m_mergeId && m_swaps.empty() && next->m_swaps.empty() &&
           !m_repeated && !next->m_repeated;
}

void CardEditCommand::Exchange()
{
    CHagiroDoc& card = m_target.Card();
    CHagiroDoc present = card;
    // The window's tool and current item are not part of the change.
    m_other.m_nToolMode = card.m_nToolMode;
    m_other.m_nCurItem = card.m_nCurItem;
    m_other.m_curItemKind = card.m_curItemKind;
    card = std::move(m_other);
    m_other = std::move(present);
    for (PictureSwap& swap : m_swaps) {
        std::unique_ptr<CClipDIB2>& held = m_target.PictureSlot(swap.slot);
        // A picture and its kept copy stand where the picture stands now.
        if (held && swap.clip)
            swap.clip->MoveTo(held->ImageRect().left, held->ImageRect().top);
        std::swap(held, swap.clip);
    }
    if (m_repeated) {
        if (CClipDIB2* clip = m_target.PictureSlot(m_repeated->slot).get())
            ApplyPictureEdit(*clip, m_repeated->edit, m_target.PictureArea());
    }
    // By now m_other holds the records just replaced and m_swaps the clips just taken out.
    m_target.AfterHistoryStep(m_other, m_swaps);
}

size_t ClipByteSize(const CClipDIB2* clip)
{
    if (!clip)
        return 0;
    const size_t maskBytes = clip->ShownMask() ? clip->ShownMask()->Size() : 0;
    return clip->Dib().Size() + maskBytes + clip->Pattern().Size() + sizeof(CClipDIB2);
}

size_t CardEditCommand::ByteSize() const
{
    size_t total = sizeof(*this);
    for (const PictureSwap& swap : m_swaps)
        total += ClipByteSize(swap.clip.get());
    return total;
}
