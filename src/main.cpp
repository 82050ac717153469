// hagiro: the postcard composer on the desktop.

#include "app/CHagiroApp.h"
#include "app/CMainFrame.h"

#include <QApplication>

#include <cstdio>

namespace {

bool HasDisplay()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty())
        return true;
    return !qgetenv("DISPLAY").isEmpty() || !qgetenv("WAYLAND_DISPLAY").isEmpty();
}

} // namespace

int main(int argc, char** argv)
{
    if (!HasDisplay()) {
        std::fputs("hagiro needs a desktop display, and none is set (DISPLAY / WAYLAND_DISPLAY).\n"
                   "Without a desktop, run it under a virtual one:  xvfb-run -a build/hagiro\n",
                   stderr);
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("hagiro"));
    // Nothing named on the command line is opened.
    CHagiroApp app;
    if (!app.InitInstance())
        return 1;
    application.exec();
    return app.ExitInstance();
}
