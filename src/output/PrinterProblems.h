#pragma once
// What the print commands tell the user about the printer itself: that there is none, and why a
// job failed, naming the printer.

#include <QString>

class QPrinter;

inline constexpr const char* kMsgNoPrinter = "プリンタが見つかりません。";

// False when the printer prints to no file and the system knows no printer at all.
bool HasPrinter(const QPrinter& printer);

// What the user reads when a job failed: the printer's name and why, as far as the system says.
QString PrintFailureReason(const QPrinter& printer);
QString PrintFailedText(const QString& printer, const QString& reason);
QString PrintFailedText(const QPrinter& printer);
