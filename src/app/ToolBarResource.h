#pragma once
// The tool bar's buttons in order (0 is a separator) and the accelerator table.

#include <QKeySequence>

#include <array>

inline constexpr std::array<int, 41> kToolBarButtons = {
    32830, 32831, 57601, 57603, 32837, 57607, 57609, 0,     32819, 32776, 32781, 32782, 32783, 0,
    32784, 32785, 32835, 32854, 32855, 32834, 32841, 32844, 32845, 32847, 32846, 32856, 32857, 32858,
    32863, 32865, 0,     32777, 32786, 32787, 32843, 0,     57652, 57651, 0,     57664, 57669,
};

struct Accelerator {
    QKeyCombination key;
    int commandId;
};

inline const std::array<Accelerator, 16> kAccelerators = {{
    {Qt::CTRL | Qt::Key_N, 57600},
    {Qt::CTRL | Qt::Key_O, 57601},
    {Qt::CTRL | Qt::Key_S, 57603},
    {Qt::CTRL | Qt::Key_P, 57607},
    {Qt::CTRL | Qt::Key_Z, 57643},
    {Qt::ALT | Qt::Key_Backspace, 57643},
    {Qt::CTRL | Qt::Key_X, 57635},
    {Qt::SHIFT | Qt::Key_Delete, 57635},
    {Qt::CTRL | Qt::Key_C, 57634},
    {Qt::CTRL | Qt::Key_Insert, 57634},
    {Qt::CTRL | Qt::Key_V, 57637},
    {Qt::SHIFT | Qt::Key_Insert, 57637},
    {QKeyCombination(Qt::Key_F6), 57680},
    {Qt::SHIFT | Qt::Key_F6, 57681},
    {Qt::SHIFT | Qt::Key_F1, 57669},
    {QKeyCombination(Qt::Key_F1), 57670},
}};
