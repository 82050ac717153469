#pragma once
// The menus as data: 128 while no document window is open, one per document type (129 postcard,
// 130 image browser, 131 text browser, 132 the empty ".psb" type), and 133 for the program's own
// windows that hold no document (the address book, the address side).

#include <vector>

struct MenuItem {
    int id = 0;  // 0: a separator, or the title of a submenu when it has items
    const char* text = nullptr;  // UTF-8; "\t" is followed by the shortcut shown
    std::vector<MenuItem> submenu;

    bool IsSeparator() const { return id == 0 && submenu.empty(); }
};

struct PopupMenu {
    const char* title = nullptr;
    bool enabled = true;
    // The window list goes at the end of this popup.
    bool windowList = false;
    std::vector<MenuItem> items;
};

constexpr int IDR_MAINFRAME = 128;
constexpr int IDR_HAGIROTYPE = 129;
constexpr int IDR_GRAPHICSTYPE = 130;
constexpr int IDR_TEXTSTYPE = 131;
constexpr int IDR_PSBTYPE = 132;
constexpr int IDR_OWNWINDOWS = 133;

// Empty for an unknown ID.
std::vector<PopupMenu> MenuResource(int menuId);
