#pragma once
// The tool bar's buttons in order (0 is a separator) and the accelerator table.

#include <QKeySequence>

#include "platform/CommandIds.h"

#include <array>

// Separates groups of buttons.
inline constexpr int kToolBarSeparator = 0;

inline constexpr std::array<int, 44> kToolBarButtons = {
    ID_NEW_VERTICAL_CARD, ID_NEW_HORIZONTAL_CARD, ID_FILE_OPEN, ID_FILE_SAVE, ID_EXPORT_GIF, ID_FILE_PRINT,
    ID_FILE_PRINT_PREVIEW, kToolBarSeparator, ID_TOOL_DISPLAY, ID_INSERT_PICTURE, ID_TOOL_MOVE, ID_TOOL_COPY,
    ID_TOOL_REMOVE, kToolBarSeparator, ID_TOOL_SCALE, ID_TOOL_ROTATE, ID_TOOL_MIRROR, ID_TOOL_FLIP, ID_TOOL_TRAPEZOID,
    ID_TOOL_GRAYSCALE, ID_TOOL_WATERMARK, ID_TOOL_BRIGHTNESS, ID_TOOL_CONTRAST, ID_TOOL_COLORIZE, ID_TOOL_INVERT,
    ID_TOOL_SEPIA, ID_TOOL_GOLD, ID_TOOL_COPPER, ID_TOOL_RGB_SHIFT, ID_TOOL_GRADATION, kToolBarSeparator,
    ID_INSERT_TEXT_FILE, ID_TOOL_TEXT_EDIT, ID_TOOL_FONT, ID_TOOL_FONT_STYLE, kToolBarSeparator, ID_WINDOW_TILE_VERT,
    ID_WINDOW_TILE_HORZ, kToolBarSeparator, ID_APP_ABOUT, ID_CONTEXT_HELP, kToolBarSeparator, ID_EDIT_UNDO,
    ID_EDIT_REDO,
};

struct Accelerator {
    QKeyCombination key;
    int commandId;
};

inline const std::array<Accelerator, 23> kAccelerators = {{
    {Qt::CTRL | Qt::Key_N, ID_FILE_NEW},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, ID_EDIT_REDO},
    {Qt::CTRL | Qt::Key_Y, ID_EDIT_REDO},
    {Qt::CTRL | Qt::Key_O, ID_FILE_OPEN},
    {Qt::CTRL | Qt::Key_S, ID_FILE_SAVE},
    {Qt::CTRL | Qt::Key_P, ID_FILE_PRINT},
    {Qt::CTRL | Qt::Key_Z, ID_EDIT_UNDO},
    {Qt::ALT | Qt::Key_Backspace, ID_EDIT_UNDO},
    {Qt::CTRL | Qt::Key_X, ID_EDIT_CUT},
    {Qt::SHIFT | Qt::Key_Delete, ID_EDIT_CUT},
    {Qt::CTRL | Qt::Key_C, ID_EDIT_COPY},
    {Qt::CTRL | Qt::Key_Insert, ID_EDIT_COPY},
    {Qt::CTRL | Qt::Key_V, ID_EDIT_PASTE},
    {Qt::SHIFT | Qt::Key_Insert, ID_EDIT_PASTE},
    {QKeyCombination(Qt::Key_F6), ID_NEXT_PANE},
    {Qt::SHIFT | Qt::Key_F6, ID_PREV_PANE},
    {Qt::SHIFT | Qt::Key_F1, ID_CONTEXT_HELP},
    {QKeyCombination(Qt::Key_F1), ID_HELP},
    // Zoom: "+" is a shifted key on Japanese and US keyboards alike, so Ctrl+= and Ctrl+; zoom in too.
    {Qt::CTRL | Qt::Key_Plus, ID_VIEW_ZOOM_IN},
    {Qt::CTRL | Qt::Key_Equal, ID_VIEW_ZOOM_IN},
    {Qt::CTRL | Qt::Key_Semicolon, ID_VIEW_ZOOM_IN},
    {Qt::CTRL | Qt::Key_Minus, ID_VIEW_ZOOM_OUT},
    {Qt::CTRL | Qt::Key_0, ID_VIEW_ZOOM_ACTUAL},
}};
