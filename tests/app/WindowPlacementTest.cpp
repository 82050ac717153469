// Windows the user placed stay where they are: a new or opened card joins them without the
// windows being arranged again (that happens only at start and on the user's command).
#include "AppFixture.h"

#include "platform/CommandIds.h"

namespace {

using WindowPlacementTest = AppFixture;

}  // namespace

TEST_F(WindowPlacementTest, ANewOrOpenedCardLeavesThePlacedWindowsWhereTheyAre)
{
    Start();
    ASSERT_EQ(Windows().size(), 3);
    QMdiSubWindow* browser = Windows()[0];
    browser->setGeometry(QRect(5, 7, 300, 200));
    const QRect placed = browser->geometry();

    Frame().SendCommand(ID_NEW_HORIZONTAL_CARD);
    ASSERT_EQ(Windows().size(), 4);
    EXPECT_EQ(browser->geometry(), placed);

    const QString card = startDir + QStringLiteral("/saved.pst");
    dialogs.Answer(card);
    Frame().SendCommand(ID_FILE_SAVE_AS);
    Windows().back()->close();
    Flush();
    dialogs.Answer(card);
    Frame().SendCommand(ID_FILE_OPEN);
    ASSERT_EQ(Windows().size(), 4);
    EXPECT_EQ(browser->geometry(), placed);

    // The user's own command still arranges them.
    Frame().SendCommand(ID_WINDOW_TILE_VERT);
    EXPECT_NE(browser->geometry(), placed);
}
