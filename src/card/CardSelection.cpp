/*
 * Keeps the selected items in the order they were picked and free of duplicates, since both ways
 * of growing the list first look the item up by kind and slot.
 */
#include "card/CardSelection.h"

#include <algorithm>

bool CardSelection::Contains(const SelectedItem& item) const
{
    return std::find(m_items.begin(), m_items.end(), item) != m_items.end();
}

int CardSelection::Single(SelectedKind kind) const
{
    return m_items.size() == 1 && m_items.front().kind == kind ? m_items.front().slot : -1;
}

void CardSelection::Add(const SelectedItem& item)
{
    if (!Contains(item))
        m_items.push_back(item);
}

void CardSelection::Toggle(const SelectedItem& item)
{
    if (Contains(item))
        std::erase(m_items, item);
    else
        m_items.push_back(item);
}
