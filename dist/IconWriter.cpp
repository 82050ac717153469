// Writes the program's icon into a hicolor theme folder: the PNG sizes desktops look for and the
// scalable SVG, all from the one drawing the program shows as its window icon.
//   hagiro-icons OUTDIR APP_ID
#include "app/ProgramIcon.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: hagiro-icons OUTDIR APP_ID\n", stderr);
        return 1;
    }
    QGuiApplication application(argc, argv);
    const QString root = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/hicolor");
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(root).arg(size);
        if (!QDir().mkpath(folder) || !ProgramIconImage(size).save(folder + QLatin1Char('/') + name + ".png")) {
            std::fprintf(stderr, "hagiro-icons: cannot write %s\n", qPrintable(folder));
            return 1;
        }
    }
    QFile svg(root + QStringLiteral("/scalable/apps/") + name + QStringLiteral(".svg"));
    if (!QDir().mkpath(root + QStringLiteral("/scalable/apps")) || !svg.open(QIODevice::WriteOnly) ||
        svg.write(ProgramIconSvg().toUtf8()) < 0) {
        std::fputs("hagiro-icons: cannot write the SVG icon\n", stderr);
        return 1;
    }
    return 0;
}
