#include "editor/ToolRules.h"

#include "model/ToolMode.h"

bool IsPictureOperationMode(int mode)
{
    switch (mode) {
    case TOOL_ROTATE:
    case TOOL_BRIGHTNESS:
    case TOOL_COLORIZE:
    case TOOL_GRAYSCALE:
    case TOOL_CONTRAST:
    case TOOL_INVERT:
    case TOOL_MIRROR:
    case TOOL_FLIP:
    case TOOL_WATERMARK:
    case TOOL_SCALE:
    case TOOL_GRADATION:
    case TOOL_RGB_SHIFT:
    case TOOL_SEPIA:
    case TOOL_COPPER:
    case TOOL_GOLD:
    case TOOL_TRAPEZOID:
        return true;
    default:
        return false;
    }
}

ItemKinds HitKindsForMode(int mode)
{
    ItemKinds kinds;
    switch (mode) {
    case TOOL_MOVE:
    case TOOL_REMOVE:
        kinds = {true, true, true};
        break;
    case TOOL_COPY:
        kinds = {true, true, false};
        break;
    case TOOL_TEXT_EDIT:
    case TOOL_FONT:
        kinds = {false, true, true};
        break;
    case TOOL_FONT_STYLE:
        kinds = {false, true, false};
        break;
    default:
        kinds.pictures = IsPictureOperationMode(mode);
        break;
    }
    return kinds;
}

ItemKinds FrameKindsForMode(int mode)
{
    switch (mode) {
    case TOOL_MOVE:
    case TOOL_REMOVE:
    // The colour-changing tools that act on the whole card show every frame.
    case TOOL_GRADATION:
    case TOOL_RGB_SHIFT:
    case TOOL_SEPIA:
    case TOOL_COPPER:
    case TOOL_GOLD:
    case TOOL_TRAPEZOID:
        return {true, true, true};
    case TOOL_COPY:
        return {true, true, false};
    case TOOL_TEXT_EDIT:
    case TOOL_FONT:
        return {false, true, true};
    case TOOL_FONT_STYLE:
        return {false, true, false};
    default:
        return {IsPictureOperationMode(mode), false, false};
    }
}

int CursorForMode(int mode)
{
    switch (mode) {
    case TOOL_MOVE:
        return IDC_MOVE;
    case TOOL_REMOVE:
        return IDC_REMOVE;
    case TOOL_COPY:
        return IDC_COPY;
    case TOOL_ROTATE:
        return IDC_ROTATE;
    case TOOL_BRIGHTNESS:
    case TOOL_COLORIZE:
    case TOOL_GRAYSCALE:
    case TOOL_CONTRAST:
    case TOOL_INVERT:
    case TOOL_SEPIA:
    case TOOL_COPPER:
    case TOOL_GOLD:
        return IDC_COLOUR;
    case TOOL_MIRROR:
        return IDC_MIRROR;
    case TOOL_FLIP:
        return IDC_FLIP;
    case TOOL_WATERMARK:
        return IDC_WATERMARK;
    case TOOL_SCALE:
        return IDC_SCALE;
    case TOOL_TEXT_EDIT:
        return IDC_TEXT_EDIT;
    case TOOL_FONT:
        return IDC_FONT;
    case TOOL_FONT_STYLE:
        return IDC_FONT_STYLE;
    case TOOL_GRADATION:
        return IDC_GRADATION;
    case TOOL_RGB_SHIFT:
        return IDC_RGB_SHIFT;
    case TOOL_TRAPEZOID:
        return IDC_TRAPEZOID;
    default:
        return 0;
    }
}
