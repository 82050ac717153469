#pragma once
// Controls the operation dialogs share: value scroll bars with their "%4d" read-outs, number
// boxes that can be typed into, check boxes with pictures and groups of check boxes that act as one choice.
// Controls are named by their resource id ("edit1000", "scroll1003", "check1002", "spin1001")
// so tests and the dialog code speak of the same control.

#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QCheckBox;
class QLineEdit;
class QObject;
class QPixmap;
class QScrollBar;
class QWidget;

QString ControlName(const char* kind, int id);

// A horizontal bar over minimum..maximum at value: line steps of 1, page steps of 10, and the
// value taken only when the thumb is let go (dragging it changes nothing until then).
QScrollBar* MakeValueScrollBar(QWidget* parent, int id, int minimum, int maximum, int value);
// Calls moved with the bar's position after every step and every thumb release, also when the
// bar stood at its end and did not move.
void OnScrolled(QScrollBar* bar, QObject* context, std::function<void(int)> moved);
// How a scrolled value is written into its edit box.
QString FormatScrolled(int value);

// An edit box for a number that the user may type as well as step: digits and a minus sign only.
QLineEdit* MakeNumberEdit(QWidget* parent, int id);
// Joins a number box to a value scroll bar: a number typed within the bar's range moves the bar
// there at once and is reported to typed; leaving the box puts a number outside the range back
// within it. The bar's own steps keep writing the box as before.
void FollowTyping(QLineEdit* edit, QScrollBar* bar, QObject* context, std::function<void(int)> typed);
// The number a box joined to a bar holds, brought within the bar's range; the bar's position
// when the box holds no number.
int TypedValue(const QLineEdit* edit, const QScrollBar* bar);
QCheckBox* MakeCheckBox(QWidget* parent, int id, const QString& text);
// A check box with a small picture of its choice beside it; the picture is a label named
// "picture<id>".
QWidget* WithPicture(QCheckBox* box, const QPixmap& picture);

// Check boxes that act as one choice: a click checks its own box, unchecks the others and
// reports the box's value.
void MakeExclusive(const std::vector<std::pair<QCheckBox*, int>>& boxes, QObject* context,
                   std::function<void(int)> chosen);
// Checks exactly the box whose value is given (none when no box has it).
void CheckExclusive(const std::vector<std::pair<QCheckBox*, int>>& boxes, int value);
