#pragma once
// The tool bar's buttons: their order, the command each sends and its image, drawn at 16 x 15
// pixels and again at twice the size for high-density screens. The frame builds the tool bar
// from this table alone; a button's tip and prompt are its command's (the tool table's for tools).
// A picture operation whose row carries its image gets its button from the row, after the
// picture buttons drawn here.

#include <QIcon>
#include <QImage>

#include <span>

class QPainter;
struct ToolIcon;

inline constexpr int kToolButtonWidth = 16;
inline constexpr int kToolButtonHeight = 15;

// Separates groups of buttons.
inline constexpr int kToolBarSeparator = 0;

struct ToolBarButton {
    int commandId;  // kToolBarSeparator for a separator
    void (*paint)(QPainter& p);  // null for a separator and a row's image
    const ToolIcon* icon = nullptr;  // the image given by an operation's row
};

// The buttons and separators from left to right.
std::span<const ToolBarButton> ToolBarButtons();

// The image of a command's button at the given scale (1 or 2); transparent where nothing is
// drawn, and wholly transparent for a command without a button.
QImage ToolBarImage(int commandId, int scale);
QIcon ToolBarIcon(int commandId);
