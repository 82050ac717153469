/*
 * Pairs key combinations with the command each one stands for. A command may have several keys:
 * redo answers to both Ctrl+Shift+Z and Ctrl+Y, while each combination appears in one entry and so
 * names one command.
 */
#pragma once
// The accelerator table.

#include <QKeySequence>

#include "platform/CommandIds.h"

#include <array>

struct Accelerator {
    QKeyCombination key;
    int commandId;
};

// The size has to match the number of rows: a row too many does not compile, and a size left too
// large fills the end of the array with entries whose command is 0.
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
