#include "card/TextExtrasEdit.h"

#include "card/CardSession.h"

namespace {

void Give(CHagiroDoc& card, CardItems& items, int slot, const TextExtras& extras)
{
    StoreTextExtras(card, slot, extras);
    if (CClptext* text = items.m_pText.at(static_cast<size_t>(slot)).get())
        text->SetExtras(extras);
}

}  // namespace

void RecordTextExtras(CardSession& session, int slot, const TextExtras& extras, const QString& name)
{
    if (slot < 0 || slot >= kTextSlotCount || session.Card().m_nTextState[static_cast<size_t>(slot)] != 1 ||
        !session.Text(slot))
        return;
    session.RecordEdit(name, [&] { Give(session.Card(), session.Items(), slot, extras); });
    session.RequestRepaint();
}

void StartNewText(CHagiroDoc& card, CardItems& items, int slot)
{
    Give(card, items, slot, TextExtras::ForNewText());
}

void CopyTextExtras(CHagiroDoc& card, CardItems& items, int from, int to)
{
    Give(card, items, to, TextExtrasOf(card, from));
}
