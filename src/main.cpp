// hagiro: the postcard composer on the desktop.

#include "app/CHagiroApp.h"
#include "app/CMainFrame.h"
#include "platform/SafeFileWrite.h"
#include "platform/SingleInstance.h"

#include <QApplication>
#include <QFileInfo>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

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
        std::string reason;
        const bool saved =
            screen && WriteImageFile(FilePathBytes(path), screen->grabWindow(0).toImage(), "PNG", reason);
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

// The files named on the command line, as absolute paths (a later start runs elsewhere). Taken
// from the bytes given, so a name that is not valid UTF-8 still names its file.
QStringList FilesFromCommandLine(const std::vector<std::string>& arguments)
{
    QStringList files;
    for (size_t i = 1; i < arguments.size(); ++i)
        if (!arguments[i].starts_with('-'))
            files << QFileInfo(FilePathText(arguments[i])).absoluteFilePath();
    return files;
}

}  // namespace

int main(int argc, char** argv)
{
    if (AnswerInformationOption(argc, argv))
        return 0;
    // A file-size limit then makes a write fail with its reason, and the old file stays.
    std::signal(SIGXFSZ, SIG_IGN);
    if (!HasDisplay()) {
        std::fputs("hagiro needs a desktop display, and none is set (DISPLAY / WAYLAND_DISPLAY).\n"
                   "Without a desktop, run it under a virtual one:  xvfb-run -a scripts/run.sh\n",
                   stderr);
        return 1;
    }
    const std::vector<std::string> arguments(argv, argv + argc);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("hagiro"));
    QGuiApplication::setDesktopFileName(QStringLiteral(HAGIRO_APP_ID));
    const QStringList files = FilesFromCommandLine(arguments);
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
