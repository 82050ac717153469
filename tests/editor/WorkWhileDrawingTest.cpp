// Long work of the card window runs off the window's thread: the window's events keep running,
// and once it takes a while a dialog says the program is busy.
#include <gtest/gtest.h>

#include <QApplication>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <thread>

#include "editor/WorkWhileDrawing.h"

TEST(WorkWhileDrawing, TheWindowsEventsRunWhileTheWorkGoesOnElsewhere)
{
    QWidget window;
    window.show();
    bool timerRan = false;
    QString dialogText;
    QTimer::singleShot(0, &window, [&] { timerRan = true; });
    QTimer::singleShot(kWorkDialogAfterMs + 150, &window, [&] {
        for (QWidget* shown : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QProgressDialog*>(shown); dialog && dialog->isVisible())
                dialogText = dialog->labelText();
    });
    const std::thread::id windowThread = std::this_thread::get_id();
    std::thread::id workThread;
    bool timerRanFirst = false;
    RunWhileDrawing(
        [&] {
            workThread = std::this_thread::get_id();
            QThread::msleep(kWorkDialogAfterMs + 300);
        },
        QStringLiteral("画像を処理しています..."), &window);
    timerRanFirst = timerRan;
    EXPECT_NE(workThread, windowThread);
    EXPECT_TRUE(timerRanFirst);
    EXPECT_EQ(dialogText, QStringLiteral("画像を処理しています..."));
    for (QWidget* shown : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<QProgressDialog*>(shown) && shown->isVisible());  // gone when done
}
