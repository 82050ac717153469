#pragma once
// The five menus as data: 128 while no document window is open, and one per document type
// (129 postcard, 130 image browser, 131 text browser, 132 the empty ".psb" type).

#include <vector>

struct MenuItem {
    int id = 0;                 // 0: separator
    const char* text = nullptr; // UTF-8; "\t" is followed by the shortcut shown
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

// Empty for an unknown ID.
std::vector<PopupMenu> MenuResource(int menuId);
