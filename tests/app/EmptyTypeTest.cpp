#include "AppFixture.h"

#include "app/MenuResources.h"
#include "card/PostcardDocument.h"
#include "platform/CommandIds.h"

#include <QMenu>

namespace {

using EmptyTypeTest = AppFixture;

TEST_F(EmptyTypeTest, PsbWindowMenuAndARecentCardReadFromItsFile)
{
    WriteProfile("[INITDATA]\r\nGBR=0\r\nTBR=0\r\n");
    Start();
    // Save the vertical start card under its proposed name, close it, and make a horizontal one last.
    dialogs.Answer(startDir + QStringLiteral("/Newpost.pst"));
    Frame().SendCommand(ID_FILE_SAVE);
    ASSERT_TRUE(QFile::exists(startDir + QStringLiteral("/Newpost.pst")));
    Windows().front()->close();
    Flush();
    Frame().SendCommand(ID_NEW_HORIZONTAL_CARD);

    // Only the saved card is a recent file: the new card and empty.psb name no file.
    ASSERT_NE(app->OpenDocumentFile(QStringLiteral("empty.psb")), nullptr);
    EXPECT_EQ(Frame().CurrentMenuId(), IDR_PSBTYPE);
    for (int id : {ID_EDIT_UNDO, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE})
        EXPECT_FALSE(MenuAction(id)->isEnabled()) << id;
    EXPECT_TRUE(MenuAction(ID_FILE_SAVE)->isEnabled());

    QMenu* file = Frame().CurrentMenus().front();
    emit file->aboutToShow();
    QAction* recentCard = nullptr;
    for (QAction* action : file->actions())
        if (action->text() == QStringLiteral("&1 ") + startDir + QStringLiteral("/Newpost.pst"))
            recentCard = action;
    ASSERT_NE(recentCard, nullptr);
    EXPECT_FALSE(MenuAction(ID_FILE_MRU_FILE1)->isVisible());
    recentCard->trigger();

    auto* card = qobject_cast<PostcardDocument*>(ActiveFrame()->GetDocument());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Title(), QStringLiteral("Newpost.pst"));
    EXPECT_EQ(card->Card().m_nOrientation, CARD_VERTICAL);
    EXPECT_TRUE(messages.Boxes().empty());
}

}  // namespace
