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

struct ToolCommand {
    int commandId;
    const char* menuText;  // UTF-8
    ToolMode mode;
};

// Every tool command in menu order; a command is checked exactly when the mode equals its own.
inline constexpr std::array<ToolCommand, 23> kToolCommands{{
    {32819, "絵はがき表示", TOOL_DISPLAY},
    {32781, "移動", TOOL_MOVE},
    {32783, "除去", TOOL_REMOVE},
    {32782, "複写", TOOL_COPY},
    {32785, "画像 回転...", TOOL_ROTATE},
    {32844, "画像 明るさ変換", TOOL_BRIGHTNESS},
    {32847, "画像 カラーライズ", TOOL_COLORIZE},
    {32834, "画像 グレースケール化", TOOL_GRAYSCALE},
    {32845, "画像 コントラスト変換", TOOL_CONTRAST},
    {32846, "画像 色反転", TOOL_INVERT},
    {32835, "画像 左右反転", TOOL_MIRROR},
    {32854, "画像 上下反転", TOOL_FLIP},
    {32841, "画像 透かし", TOOL_WATERMARK},
    {32784, "画像 変形...", TOOL_SCALE},
    {32786, "テキスト 編集...", TOOL_TEXT_EDIT},
    {32787, "テキスト フォント設定...", TOOL_FONT},
    {32843, "テキスト フォントスタイル設定...", TOOL_FONT_STYLE},
    {32865, "グラデｲエーション", TOOL_GRADATION},
    {32863, "RGB色のシフト", TOOL_RGB_SHIFT},
    {32856, "画像　セピア化", TOOL_SEPIA},
    {32858, "画像　銅化", TOOL_COPPER},
    {32857, "画像　ゴールド化", TOOL_GOLD},
    {32855, "台形変換...", TOOL_TRAPEZOID},
}};
