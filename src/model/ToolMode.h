#pragma once
// The editing tools a card window can be in (the values of CHagiroDoc::m_nToolMode). What each
// tool is called, its command, cursor and rules are in the tool table (card/ToolTable.h).

enum ToolMode : int {
    TOOL_DISPLAY = 0,  // plain display, no tool
    TOOL_MOVE = 1,  // move pictures, texts and sender items by dragging
    TOOL_REMOVE = 2,  // remove the item clicked
    TOOL_COPY = 3,  // copy the item clicked
    TOOL_ROTATE = 4,  // rotate the picture clicked
    TOOL_BRIGHTNESS = 11,  // brightness
    TOOL_COLORIZE = 12,  // colorize
    TOOL_GRAYSCALE = 13,  // grey scale
    TOOL_CONTRAST = 15,  // contrast
    TOOL_INVERT = 19,  // colour inversion
    TOOL_MIRROR = 21,  // mirror left to right
    TOOL_FLIP = 22,  // flip top to bottom
    TOOL_WATERMARK = 23,  // watermark pattern
    TOOL_SCALE = 24,  // scale
    TOOL_TEXT_EDIT = 25,  // edit or create a text block
    TOOL_FONT = 26,  // font of a text block
    TOOL_FONT_STYLE = 27,  // font style bar of a text block
    TOOL_GRADATION = 29,  // gradation
    TOOL_RGB_SHIFT = 34,  // RGB shift
    TOOL_SEPIA = 67,  // sepia
    TOOL_COPPER = 68,  // copper
    TOOL_GOLD = 69,  // gold
    TOOL_TRAPEZOID = 71,  // trapezoid
};
