// hagiro: the postcard composer on the desktop.

#include "app/CHagiroApp.h"
#include "app/CMainFrame.h"
#include "platform/SingleInstance.h"

#include <QApplication>
#include <QFileInfo>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <cstring>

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

// The options answered without a display; true when one was given and answered.
bool AnswerInformationOption(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("hagiro %s\n", HAGIRO_VERSION);
            return true;
        }
        if (std::strcmp(argv[i], "--help") == 0) {
            std::printf("使い方: hagiro [ファイル...]\n"
                        "絵はがきファイル(.pst)を開き、画像とテキストファイルを新しい縦型の絵はがきに置きます。\n"
                        "hagiro が動いているときは、そのウィンドウで開きます。\n"
                        "  --version  バージョンを表示します\n");
            return true;
        }
    }
    return false;
}

// The files named on the command line, as absolute paths (a later start runs elsewhere).
QStringList FilesFromCommandLine()
{
    QStringList files;
    const QStringList arguments = QCoreApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i)
        if (!arguments[i].startsWith(QLatin1Char('-')))
            files << QFileInfo(arguments[i]).absoluteFilePath();
    return files;
}

} // namespace

int main(int argc, char** argv)
{
    if (AnswerInformationOption(argc, argv))
        return 0;
    if (!HasDisplay()) {
        std::fputs("hagiro needs a desktop display, and none is set (DISPLAY / WAYLAND_DISPLAY).\n"
                   "Without a desktop, run it under a virtual one:  xvfb-run -a scripts/run.sh\n",
                   stderr);
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("hagiro"));
    QGuiApplication::setDesktopFileName(QStringLiteral(HAGIRO_APP_ID));
    const QStringList files = FilesFromCommandLine();
    SingleInstance instance;
    if (!files.isEmpty() && instance.HandOff(files))
        return 0;
    CHagiroApp app;
    if (!app.InitInstance())
        return 1;
    instance.Listen();
    QObject::connect(&instance, &SingleInstance::FilesArrived, &app, &CHagiroApp::OpenFromDesktop);
    if (!files.isEmpty())
        app.OpenFromDesktop(files);
    ScheduleScreenshot();
    application.exec();
    return app.ExitInstance();
}
