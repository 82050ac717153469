#include "platform/HelpPage.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

QString HelpPageFile()
{
    QFile source(QStringLiteral(":/help/index.html"));
    if (!source.open(QIODevice::ReadOnly))
        return {};
    const QByteArray page = source.readAll();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation) + QStringLiteral("/hagiro-help");
    const QString path = folder + QStringLiteral("/index.html");
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == page)
        return path;
    QDir().mkpath(folder);
    QSaveFile copy(path);
    if (!copy.open(QIODevice::WriteOnly) || copy.write(page) != page.size() || !copy.commit())
        return {};
    return path;
}

bool OpenHelpPage()
{
    const QString path = HelpPageFile();
    return !path.isEmpty() && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
