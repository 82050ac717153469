#pragma once
// The editing tools a card window can be in (the values of CHagiroDoc::m_nToolMode) and the
// commands that select them. A command sets the mode and redraws; it never marks the card modified.

#include <array>

enum ToolMode : int {
    TOOL_DISPLAY = 0,           // plain display, no tool
    TOOL_MOVE = 1,              // move pictures, texts and sender items by dragging
    TOOL_REMOVE = 2,            // remove the item clicked
    TOOL_COPY = 3,              // copy the item clicked
    TOOL_ROTATE = 4,            // rotate the picture clicked
    TOOL_BRIGHTNESS = 11,       // brightness
    TOOL_COLORIZE = 12,         // colorize
    TOOL_GRAYSCALE = 13,        // grey scale
    TOOL_CONTRAST = 15,         // contrast
    TOOL_INVERT = 19,           // colour inversion
    TOOL_MIRROR = 21,           // mirror left to right
    TOOL_FLIP = 22,             // flip top to bottom
    TOOL_WATERMARK = 23,        // watermark pattern
    TOOL_SCALE = 24,            // scale
    TOOL_TEXT_EDIT = 25,        // edit or create a text block
    TOOL_FONT = 26,             // font of a text block
    TOOL_FONT_STYLE = 27,       // font style bar of a text block
    TOOL_GRADATION = 29,        // gradation
    TOOL_RGB_SHIFT = 34,        // RGB shift
    TOOL_SEPIA = 67,            // sepia
    TOOL_COPPER = 68,           // copper
    TOOL_GOLD = 69,             // gold
    TOOL_TRAPEZOID = 71,        // trapezoid
};

// The menus and the tool bar give each command its text.
struct ToolCommand {
    int commandId;
    ToolMode mode;
};

// Every tool command in menu order; a command is checked exactly when the mode equals its own.
inline constexpr std::array<ToolCommand, 23> kToolCommands{{
    {32819, TOOL_DISPLAY},
    {32781, TOOL_MOVE},
    {32783, TOOL_REMOVE},
    {32782, TOOL_COPY},
    {32785, TOOL_ROTATE},
    {32844, TOOL_BRIGHTNESS},
    {32847, TOOL_COLORIZE},
    {32834, TOOL_GRAYSCALE},
    {32845, TOOL_CONTRAST},
    {32846, TOOL_INVERT},
    {32835, TOOL_MIRROR},
    {32854, TOOL_FLIP},
    {32841, TOOL_WATERMARK},
    {32784, TOOL_SCALE},
    {32786, TOOL_TEXT_EDIT},
    {32787, TOOL_FONT},
    {32843, TOOL_FONT_STYLE},
    {32865, TOOL_GRADATION},
    {32863, TOOL_RGB_SHIFT},
    {32856, TOOL_SEPIA},
    {32858, TOOL_COPPER},
    {32857, TOOL_GOLD},
    {32855, TOOL_TRAPEZOID},
}};
