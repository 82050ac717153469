#pragma once
// One descriptor per editing tool of the card window: the command that selects it, its mode, its
// Edit-menu text, its status prompt and tool tip, its cursor, and which items a press tests and
// which are drawn with their frame. The menus, the command prompts, the tool bar, the tool rules
// and the cursors all read this table. The picture tools are made from the picture operations'
// rows (model/PictureEdit), which also say what a press does and how the tool-bar button looks.
// Selecting a tool sets the mode and redraws; it never marks the card modified.

#include <span>

#include "model/ToolCommands.h"
#include "model/ToolMode.h"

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
    const char* prompt;  // status prompt, then "\n" and the tool tip
    int cursor;  // shown while the mouse moves over the card
    ItemKinds hits;  // what a press tests (texts first, then sender items, then pictures)
    ItemKinds frames;  // what is drawn with its selection frame
};

// Every tool, in Edit-menu order.
std::span<const ToolDescriptor> ToolDescriptors();
// The tool of a mode, or null for an unknown mode.
const ToolDescriptor* ToolForMode(ToolMode mode);
// The tool a command selects, or null.
const ToolDescriptor* ToolForCommand(int commandId);
