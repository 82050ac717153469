#include "editor/DroppedFiles.h"

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include "codecs/PictureFormats.h"
#include "platform/FilePath.h"

DroppedFiles SortDroppedFiles(const QStringList& paths)
{
    DroppedFiles sorted;
    for (const QString& path : paths) {
        const QString suffix = QFileInfo(path).suffix().toLower();
        if (suffix == QLatin1String("pst"))
            sorted.cards << path;
        else if (suffix == QLatin1String("txt"))
            sorted.texts << path;
        else
            sorted.pictures << path;
    }
    return sorted;
}

// The file's name from its URL's own bytes: toLocalFile() would turn the bytes of a name that is
// not UTF-8 into U+FFFD, and the file could then not be opened.
QString LocalFileOf(const QUrl& url)
{
    if (!url.host().isEmpty())
        return url.toLocalFile();
    const QByteArray bytes = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    return FilePathText(bytes.toStdString());
}

QStringList LocalFilesOf(const QMimeData& data)
{
    QStringList files;
    for (const QUrl& url : data.urls())
        if (url.isLocalFile())
            files << LocalFileOf(url);
    return files;
}

bool CarriesUsableFiles(const QMimeData& data)
{
    const DroppedFiles sorted = SortDroppedFiles(LocalFilesOf(data));
    if (!sorted.cards.isEmpty() || !sorted.texts.isEmpty())
        return true;
    for (const QString& picture : sorted.pictures)
        if (PictureFormatOf(picture.toStdString()) != nullptr)
            return true;
    return false;
}
