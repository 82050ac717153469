#pragma once
// The numbers the card window's tools are known by outside the tool tables: the command that
// selects each tool (menus, tool bar, accelerators) and the cursors shown over the card. The
// original sixteen picture tools and the other tools keep their long-standing numbers; a picture
// operation added later takes its command from kFirstAddedToolCommand up and names it only in its own row (model/PictureEdit).

enum ToolCommand : int {
    ID_TOOL_MOVE = 32781,
    ID_TOOL_COPY = 32782,
    ID_TOOL_REMOVE = 32783,
    ID_TOOL_SCALE = 32784,
    ID_TOOL_ROTATE = 32785,
    ID_TOOL_TEXT_EDIT = 32786,
    ID_TOOL_FONT = 32787,
    ID_TOOL_DISPLAY = 32819,
    ID_TOOL_GRAYSCALE = 32834,
    ID_TOOL_MIRROR = 32835,
    ID_TOOL_WATERMARK = 32841,
    ID_TOOL_FONT_STYLE = 32843,
    ID_TOOL_BRIGHTNESS = 32844,
    ID_TOOL_CONTRAST = 32845,
    ID_TOOL_INVERT = 32846,
    ID_TOOL_COLORIZE = 32847,
    ID_TOOL_FLIP = 32854,
    ID_TOOL_TRAPEZOID = 32855,
    ID_TOOL_SEPIA = 32856,
    ID_TOOL_GOLD = 32857,
    ID_TOOL_COPPER = 32858,
    ID_TOOL_RGB_SHIFT = 32863,
    ID_TOOL_GRADATION = 32865,
};

// Commands and modes of picture operations added after the original sixteen, clear of both.
constexpr int kFirstAddedToolCommand = 32950;
constexpr int kFirstAddedToolMode = 80;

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
