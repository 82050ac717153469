// hagiro: the postcard composer on the desktop.

#include "app/CHagiroApp.h"
#include "app/CMainFrame.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

#include <cstdio>

namespace {

bool HasDisplay()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty())
        return true;
    return !qgetenv("DISPLAY").isEmpty() || !qgetenv("WAYLAND_DISPLAY").isEmpty();
}

// scripts/screenshot.sh proves what the desktop shows: with HAGIRO_SCREENSHOT set to a PNG path, the
// program saves a picture of the whole screen shortly after start-up and quits.
void ScheduleScreenshot()
{
    const QString path = qEnvironmentVariable("HAGIRO_SCREENSHOT");
    if (path.isEmpty())
        return;
    QTimer::singleShot(2000, [path] {
        QScreen* screen = QGuiApplication::primaryScreen();
        const bool saved = screen && screen->grabWindow(0).save(path, "PNG");
        if (!saved)
            std::fprintf(stderr, "hagiro: could not save the screenshot to %s\n", qPrintable(path));
        QApplication::closeAllWindows();
    });
}

} // namespace

int main(int argc, char** argv)
{
    if (!HasDisplay()) {
        std::fputs("hagiro needs a desktop display, and none is set (DISPLAY / WAYLAND_DISPLAY).\n"
                   "Without a desktop, run it under a virtual one:  xvfb-run -a scripts/run.sh\n",
                   stderr);
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("hagiro"));
    // Nothing named on the command line is opened.
    CHagiroApp app;
    if (!app.InitInstance())
        return 1;
    ScheduleScreenshot();
    application.exec();
    return app.ExitInstance();
}
