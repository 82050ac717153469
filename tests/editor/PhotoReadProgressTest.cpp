// While an opened card decodes its photos the window keeps drawing and, once it takes a while,
// a dialog shows how many photos are read of how many.
#include <gtest/gtest.h>

#include <QThread>
#include <QTimer>
#include <QWidget>

#include "editor/PhotoReadProgress.h"

TEST(PhotoReadProgress, KeepsTheWindowRunningAndShowsTheCountOnceItTakesAWhile)
{
    QWidget window;
    window.show();
    {
        PhotoReadProgress progress(&window);
        progress.Step(0, 3);
        bool timerRan = false;
        QTimer::singleShot(0, &window, [&] { timerRan = true; });
        progress.Step(0, 3);  // no photo done yet: still the window's events run
        EXPECT_TRUE(timerRan);
        ASSERT_NE(progress.Dialog(), nullptr);
        EXPECT_FALSE(progress.Dialog()->isVisible());

        QThread::msleep(PhotoReadProgress::kShowAfterMs + 50);
        progress.Step(1, 3);
        QProgressDialog* dialog = progress.Dialog();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->labelText(), QStringLiteral("写真を読み込んでいます（1 / 3 枚）"));
        EXPECT_EQ(dialog->value(), 1);
        EXPECT_EQ(dialog->maximum(), 3);
        progress.Step(3, 3);
        EXPECT_EQ(dialog->labelText(), QStringLiteral("写真を読み込んでいます（3 / 3 枚）"));
        EXPECT_TRUE(dialog->isVisible());  // until the card is open
    }
    EXPECT_TRUE(window.findChildren<QProgressDialog*>().isEmpty());

    PhotoReadProgress none(&window);
    none.Step(0, 0);
    EXPECT_EQ(none.Dialog(), nullptr);  // a card without photos shows nothing
}
