// Two open cards are told apart: each window is titled with its card's name after 「絵はがき」,
// shows the modified mark, a new card is 無題N, and exports propose the card's own name.
#include "AppFixture.h"

#include "platform/CommandIds.h"

#include <QRegularExpression>

namespace {

using CardTitlesTest = AppFixture;

QMdiSubWindow* CardWindow(const QList<QMdiSubWindow*>& windows, const QString& start)
{
    for (QMdiSubWindow* window : windows)
        if (window->windowTitle().startsWith(start))
            return window;
    return nullptr;
}

}  // namespace

TEST_F(CardTitlesTest, EachCardWindowShowsItsNameAndTheModifiedMark)
{
    Start();
    QCoreApplication::processEvents();
    QMdiSubWindow* first = CardWindow(Windows(), QStringLiteral("絵はがき - 無題"));
    ASSERT_NE(first, nullptr) << Titles().join(u'|').toStdString();
    const QRegularExpression untitled(QStringLiteral("^絵はがき - 無題(\\d+)\\[\\*\\]$"));
    const QRegularExpressionMatch firstNumber = untitled.match(first->windowTitle());
    ASSERT_TRUE(firstNumber.hasMatch()) << first->windowTitle().toStdString();

    // Saved under a name, the window and the main window's title carry it.
    const QString saved = startDir + QStringLiteral("/年賀状2027.pst");
    dialogs.Answer(saved);
    Frame().MdiArea()->setActiveSubWindow(first);
    Frame().SendCommand(ID_FILE_SAVE_AS);
    QCoreApplication::processEvents();
    EXPECT_EQ(first->windowTitle(), QStringLiteral("絵はがき - 年賀状2027.pst[*]"));
    EXPECT_FALSE(first->isWindowModified());
    EXPECT_TRUE(Frame().windowTitle().endsWith(QStringLiteral("絵はがき - 年賀状2027.pst[*]")));

    // A second new card is the next untitled one.
    Frame().SendCommand(ID_NEW_HORIZONTAL_CARD);
    QCoreApplication::processEvents();
    QMdiSubWindow* second = CardWindow(Windows(), QStringLiteral("絵はがき - 無題"));
    ASSERT_NE(second, nullptr) << Titles().join(u'|').toStdString();
    EXPECT_EQ(untitled.match(second->windowTitle()).captured(1).toInt(), firstNumber.captured(1).toInt() + 1);

    // An edit shows the mark on its window only.
    auto* document = qobject_cast<ChildFrame*>(first)->GetDocument();
    document->SetModifiedFlag(true);
    EXPECT_TRUE(first->isWindowModified());
    EXPECT_FALSE(second->isWindowModified());

    // Exports propose the card's name with their own extension.
    Frame().MdiArea()->setActiveSubWindow(first);
    dialogs.Answer(std::nullopt);
    Frame().SendCommand(ID_EXPORT_PNG);
    ASSERT_FALSE(dialogs.Requests().empty());
    EXPECT_EQ(dialogs.Requests().back().initialName, QStringLiteral("年賀状2027.png"));
}
