#pragma once
// Files that reach the program from the desktop (dropped, or named on the command line), sorted
// by what the program does with them: pictures and texts go onto a card, cards are opened.

#include <QStringList>

class QMimeData;

struct DroppedFiles {
    QStringList pictures;  // a picture kind by the extension, and files of no kind we know,
        // so the user is told that they cannot be read
    QStringList texts;  // ".txt"
    QStringList cards;  // ".pst"

    bool IsEmpty() const { return pictures.isEmpty() && texts.isEmpty() && cards.isEmpty(); }
};

// Sorts file system paths by their extension, compared without regard to case.
DroppedFiles SortDroppedFiles(const QStringList& paths);

// The local files of a drag (text/uri-list); other URLs are left out.
QStringList LocalFilesOf(const QMimeData& data);

// True when a drag carries at least one file the program can place or open.
bool CarriesUsableFiles(const QMimeData& data);
