/*
 * Keeps an item's stored styles and its live block in step: both changes go through
 * GiveTextExtras. RecordTextExtras wraps it in an undo step of its own, while StartNewText and
 * CopyTextExtras call it bare because their caller is already recording one.
 */
#include "card/TextExtrasEdit.h"

#include "card/CardSession.h"

CClptext* TextBlockOf(const CardItems& items, TextItem item)
{
    if (item.index < 0)
        return nullptr;
    const auto index = static_cast<size_t>(item.index);
    if (item.kind == TextItemKind::Text)
        return index < items.m_pText.size() ? items.m_pText[index].get() : nullptr;
    return index < items.m_pSender.size() ? items.m_pSender[index].get() : nullptr;
}

bool TextItemShown(const CHagiroDoc& card, const CardItems& items, TextItem item)
{
    // This test must come first: it also turns away a negative index or one past the live blocks
    // before the card's arrays are read.
    if (!TextBlockOf(items, item))
        return false;
    const auto index = static_cast<size_t>(item.index);
    return item.kind == TextItemKind::Text ? card.m_nTextState[index] == 1 : card.m_nSenderShow[index] == 1;
}

void GiveTextExtras(CHagiroDoc& card, CardItems& items, TextItem item, const TextExtras& extras)
{
    if (item.kind == TextItemKind::Text)
        StoreTextExtras(card, item.index, extras);
    else
        StoreSenderExtras(card, item.index, extras);
    // The card takes the styles even when the item has no live block.
    if (CClptext* text = TextBlockOf(items, item))
        text->SetExtras(extras);
}

void RecordTextExtras(CardSession& session, TextItem item, const TextExtras& extras, const QString& name)
{
    // Returning here also keeps an undo step that changes nothing out of the history.
    if (!TextItemShown(session.Card(), session.Items(), item))
        return;
    session.RecordEdit(name, [&] { GiveTextExtras(session.Card(), session.Items(), item, extras); });
    session.RequestRepaint();
}

void StartNewText(CHagiroDoc& card, CardItems& items, int slot)
{
    GiveTextExtras(card, items, {TextItemKind::Text, slot}, TextExtras::ForNewText());
}

void CopyTextExtras(CHagiroDoc& card, CardItems& items, int from, int to)
{
    GiveTextExtras(card, items, {TextItemKind::Text, to}, TextExtrasOf(card, from));
}
