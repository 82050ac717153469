#pragma once
// The items of a card the user has selected in its window (a click, Shift+click, a rubber band):
// they move together, a single picture shows its handles, the order commands and the alignment
// work on them. The selection is the window's, not the card's: it is not saved and not undone,
// and an item whose slot has emptied is passed over by whoever reads it.

#include <vector>

enum class SelectedKind { Picture, Text, Sender, Stamp };

struct SelectedItem {
    SelectedKind kind = SelectedKind::Picture;
    int slot = 0;
    bool operator==(const SelectedItem&) const = default;
};

class CardSelection {
public:
    const std::vector<SelectedItem>& Items() const { return m_items; }
    bool Empty() const { return m_items.empty(); }
    bool Contains(const SelectedItem& item) const;
    // The one picture (or stamp) selected alone, or -1.
    int SinglePicture() const { return Single(SelectedKind::Picture); }
    int SingleStamp() const { return Single(SelectedKind::Stamp); }

    void Clear() { m_items.clear(); }
    void SelectOnly(const SelectedItem& item) { m_items = {item}; }
    void Add(const SelectedItem& item);
    // Shift+click: in if it was out, out if it was in.
    void Toggle(const SelectedItem& item);

private:
    int Single(SelectedKind kind) const;

    std::vector<SelectedItem> m_items;
};
