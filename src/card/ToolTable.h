#pragma once
// One descriptor per editing tool of the card window: the command that selects it, its mode, its
// Edit-menu text, its status prompt and tool tip, its cursor, and which items a press tests and
// which are drawn with their frame. The menus, the command prompts, the tool bar, the tool rules
// and the cursors all read this table; what a picture tool's press does (its edit, dialog and
// confirmation) is in editor/PictureOperationTools, its button in app/ToolBarButtons.
// Selecting a tool sets the mode and redraws; it never marks the card modified.

#include <span>

#include "model/ToolMode.h"

// Cursor resources (0 leaves the cursor as it is).
constexpr int IDC_MOVE = 135;
constexpr int IDC_MOVING = 136;
constexpr int IDC_TEXT_EDIT = 137;
constexpr int IDC_SCALE = 138;
constexpr int IDC_FONT = 139;
constexpr int IDC_REMOVED = 140;
constexpr int IDC_REMOVE = 141;
constexpr int IDC_ROTATE = 143;
constexpr int IDC_COPY = 146;
constexpr int IDC_MIRROR = 150;
constexpr int IDC_COLOUR = 151;
constexpr int IDC_WATERMARK = 153;
constexpr int IDC_FONT_STYLE = 161;
constexpr int IDC_FLIP = 162;
constexpr int IDC_TRAPEZOID = 163;
constexpr int IDC_RGB_SHIFT = 164;
constexpr int IDC_GRADATION = 165;

// Which kinds of card item a rule covers.
struct ItemKinds {
    bool pictures = false;
    bool texts = false;
    bool senders = false;

    bool operator==(const ItemKinds&) const = default;
};

// The Edit menu's groups of tools, separated from each other.
enum class ToolGroup { Items, Pictures, Texts };

struct ToolDescriptor {
    int commandId;
    ToolMode mode;
    ToolGroup group;
    const char* menuText;  // UTF-8
    const char* prompt;    // status prompt, then "\n" and the tool tip
    int cursor;            // shown while the mouse moves over the card
    ItemKinds hits;        // what a press tests (texts first, then sender items, then pictures)
    ItemKinds frames;      // what is drawn with its selection frame
};

// Every tool, in Edit-menu order.
std::span<const ToolDescriptor> ToolDescriptors();
// The tool of a mode, or null for an unknown mode.
const ToolDescriptor* ToolForMode(ToolMode mode);
// The tool a command selects, or null.
const ToolDescriptor* ToolForCommand(int commandId);
