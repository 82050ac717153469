#pragma once
// The save dialog every export of the card opens: its title, the filter of its one kind of
// file, and the card's name with that kind's extension proposed.

#include <QString>

#include <optional>
#include <string>

#include "platform/FileDialogs.h"

class QWidget;

struct ExportFileKind {
    QString title;  // the dialog's title
    QString filter;  // the program's filter string, e.g. "GIF Files(*.gif) | *.gif ||"
    QString suffix;  // without the dot
};

// "Newpost.pst" and "gif" give "Newpost.gif"; an empty card name gives "*.gif".
QString ProposedExportName(const QString& cardName, const QString& suffix);

// The save dialog's request: the kind's title and filter, the card's name with its extension.
FileDialogRequest ExportRequest(const ExportFileKind& kind, const QString& cardName);

// The chosen path, or nothing when the user cancelled.
std::optional<QString> AskExportPath(const ExportFileKind& kind, const QString& cardName, QWidget* parent);

// "うまくセーブ出来ません！！" with the file and the system's reason on the second line.
void ShowExportFailed(const std::string& path, const std::string& reason, QWidget* parent);
