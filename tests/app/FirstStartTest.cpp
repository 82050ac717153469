// What a new user meets at once: Qt's own texts in Japanese, a main window that fits the screen
// with the card shown whole, and help that opens inside the program.

#include "AppFixture.h"

#include "app/CChildFrame.h"
#include "card/PostcardDocument.h"
#include "editor/CHagiroView.h"
#include "editor/CMojiStyleBar.h"
#include "editor/UpDownControl.h"
#include "platform/CommandIds.h"
#include "platform/MdiArrangement.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>

namespace {

using FirstStartTest = AppFixture;

// Starts the program as on a first run and checks its dialog buttons, window placement, help
// window and card layout against the live widgets. The tests call Start before touching the frame,
// and let pending events run after a resize so that sizes are read from a finished layout. Layout
// checks first bring rectangles into one coordinate system, then test containment and overlap. The
// save question temporarily replaces the shared message service and puts it back. This helper
// reduces button labels to plain words for that test, so "はい(&Y)" becomes "はい".
QString WithoutMnemonic(QString text)
{
    // Japanese translations put the mnemonic in brackets after the word: "はい(&Y)".
    text.remove(QRegularExpression(QStringLiteral("\\(&.\\)$")));
    // Handles a mnemonic inside the word, such as "&Yes" to "Yes". It has to come second: removing
    // the ampersand first would leave "(Y)", which the bracket pattern no longer matches.
    return text.remove(QLatin1Char('&'));
}

TEST_F(FirstStartTest, TheSaveQuestionAsksWithJapaneseButtons)
{
    Start();
    auto* card = qobject_cast<PostcardDocument*>(ActiveFrame()->GetDocument());
    ASSERT_NE(card, nullptr);
    // An unmodified card would have nothing to ask about.
    card->SetModifiedFlag(true);
    QStringList buttons;
    // The real box, not the scripted one.
    MessageService::Install(nullptr);
    // The first function works on the box while it is open, the second one opens it. Clicking
    // Cancel ends the box and makes SaveModified return false, which means the card must not be
    // closed.
    WithModal(
        [&buttons](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            for (QMessageBox::StandardButton which : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
                buttons << WithoutMnemonic(box->button(which)->text());
            box->button(QMessageBox::Cancel)->click();
        },
        [card] { EXPECT_FALSE(card->SaveModified()); });
    // The scripted service returns before the comparison, so later messages are recorded again
    // instead of opening a real box.
    MessageService::Install(&messages);
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("はい"), QStringLiteral("いいえ"), QStringLiteral("キャンセル")}));
    // Clears the flag so that closing the card at the end has no changes to ask about.
    card->SetModifiedFlag(false);
}

TEST_F(FirstStartTest, FirstPlacementTakesMostOfTheScreen)
{
    struct Case {
        QRect available;
        QRect want;
    };
    // The window takes nine tenths of each side, rounded down and centred: 1366 gives 1229 with
    // (1366 - 1229) / 2 = 68 at the left. Below the panel, 1048 gives 943, and the top is 32 + 52
    // = 84. For 800 x 600 the height would be 540 and is raised to 550.
    const Case cases[] = {
        {QRect(0, 0, 1366, 900), QRect(68, 45, 1229, 810)},
        {QRect(0, 32, 1920, 1048), QRect(96, 84, 1728, 943)},  // below a panel
        {QRect(0, 0, 800, 600), QRect(40, 25, 720, 550)},  // never below the classic size
        {QRect(0, 0, 640, 480), QRect(0, 0, 640, 480)},  // unless the screen is smaller
    };
    for (const Case& c : cases)
        EXPECT_EQ(CMainFrame::FirstStartGeometry(c.available), c.want) << c.available.width();

    Start();
    // Worked out from the screen the test really runs on, so the check does not depend on its
    // size.
    const QRect want = CMainFrame::FirstStartGeometry(Frame().screen()->availableGeometry());
    EXPECT_EQ(Frame().size(), want.size());
    Exit();
    // Compared as one block, so the section name, the key order and the CRLF line ends must match
    // too. The profile is read after Exit, when the placement has been stored.
    const QByteArray stored = QStringLiteral("[PSTSIZE]\r\nWINDOWX=%1\r\nWINDOWY=%2\r\nWINDOWCX=%3\r\nWINDOWCY=%4\r\n")
                                  .arg(want.x())
                                  .arg(want.y())
                                  .arg(want.width())
                                  .arg(want.height())
                                  .toUtf8();
    EXPECT_TRUE(Profile().contains(stored)) << Profile().constData();
}

TEST_F(FirstStartTest, OnAScreenOfTheCommonSizeTheCardShowsWholeBesideTheBrowsers)
{
    Start();
    ASSERT_EQ(Windows().size(), 3);
    // The placement a 1366 x 900 screen gets at the first start.
    Frame().resize(CMainFrame::FirstStartGeometry(QRect(0, 0, 1366, 900)).size());
    // The card is the third window, after the two browsers.
    QMdiSubWindow* cardWindow = Windows()[2];
    TileSideBySideShowingWhole(*Frame().MdiArea(), cardWindow);
    QApplication::processEvents();
    auto* view = qobject_cast<CHagiroView*>(qobject_cast<ChildFrame*>(cardWindow)->GetViewWidget());
    ASSERT_NE(view, nullptr);
    // Two views of the same rule: the viewport is at least as large as the card's scroll area, and
    // therefore neither scroll bar has any range left.
    EXPECT_GE(view->viewport()->width(), view->ScrollSize().width());
    EXPECT_GE(view->viewport()->height(), view->ScrollSize().height());
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(view->verticalScrollBar()->maximum(), 0);
    // The browsers keep their places to the left of the card.
    EXPECT_LT(Windows()[0]->x(), Windows()[1]->x());
    EXPECT_LT(Windows()[1]->x(), cardWindow->x());
}

TEST_F(FirstStartTest, HelpOpensInAWindowOfTheProgram)
{
    Start();
    Frame().SendCommand(ID_HELP_FINDER);
    // Found as a child object of the main frame, although it is a window of its own, as isWindow
    // confirms.
    auto* help = Frame().findChild<QTextBrowser*>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isWindow());
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), QStringLiteral("hagiro ヘルプ"));
    EXPECT_TRUE(help->toPlainText().contains(QStringLiteral("hagiro（絵はがき作成）ヘルプ")));
    // F1 again raises the same window.
    Frame().SendCommand(ID_HELP);
    EXPECT_EQ(Frame().findChildren<QTextBrowser*>().size(), 1);
    EXPECT_TRUE(messages.Boxes().empty());
}

TEST_F(FirstStartTest, EveryStyleBarControlIsReachableEvenInTheNarrowestCardWindow)
{
    Start();
    auto* frame = qobject_cast<CChildFrame*>(Windows()[2]);
    ASSERT_NE(frame, nullptr);
    CMojiStyleBar* bar = frame->StyleBar();
    bar->show();
    QApplication::processEvents();
    // The width below which the frame's layout does not want to go, and so the hardest case for
    // the bar.
    const int narrowest = frame->minimumSizeHint().width();
    // Tries the narrowest width, the width the window starts with, and a wide one, since the
    // controls may be arranged differently at each.
    for (int width : {narrowest, frame->width(), 900}) {
        frame->resize(width, frame->height());
        QApplication::processEvents();
        const QRect inside = frame->contentsRect();
        const QList<QWidget*> controls = {bar->Edit(1000),  bar->Spin(1003), bar->Check(1021),  bar->Check(1002),
                                          bar->Edit(1001),  bar->Spin(1020), bar->Button(1013), bar->Check(1019),
                                          bar->Edit(1014),  bar->Spin(1015), bar->Edit(1016),   bar->Spin(1017),
                                          bar->Button(1018)};
        for (qsizetype i = 0; i < controls.size(); ++i) {
            QWidget* control = controls[i];
            // Controls can sit in different parents, so each rectangle is mapped to the frame
            // before it is compared.
            const QRect rect(control->mapTo(frame, QPoint(0, 0)), control->size());
            EXPECT_TRUE(control->isVisible()) << width << " " << control->objectName().toStdString();
            EXPECT_TRUE(inside.contains(rect)) << width << " " << control->objectName().toStdString();
            // Starting at i + 1 compares each pair once: 13 controls make 78 pairs at each width.
            for (qsizetype j = i + 1; j < controls.size(); ++j) {
                const QRect other(controls[j]->mapTo(frame, QPoint(0, 0)), controls[j]->size());
                EXPECT_FALSE(rect.intersects(other)) << width << " " << control->objectName().toStdString()
                                                     << " overlaps " << controls[j]->objectName().toStdString();
            }
        }
    }
    EXPECT_LT(narrowest, 350) << "the bar is no wider than the card";
}

TEST_F(FirstStartTest, SampleSenderItemsFitTheCardWithoutOverlapOnBothOrientations)
{
    Start();
    // The 0 stands for the card already open after the start; the other value is sent as a command
    // and makes a horizontal card.
    for (const int command : {0, static_cast<int>(ID_NEW_HORIZONTAL_CARD)}) {
        if (command != 0)
            Frame().SendCommand(command);
        auto* view = qobject_cast<CHagiroView*>(ActiveFrame()->GetViewWidget());
        ASSERT_NE(view, nullptr);
        const QRect card = view->CardRect();
        std::vector<std::pair<int, QRect>> shown;
        for (int item = 0; item < kSenderItemCount; ++item)
            if (const auto& text = view->Session().Sender(static_cast<size_t>(item))) {
                // A RECT's right and bottom lie just outside the area, while a QRect built from
                // two points includes both corners. Left 10 and right 30 therefore become 10 to
                // 29, still 20 wide. Without the - 1, items that merely touch would count as
                // overlapping.
                const RECT& r = text->m_rcFrame;
                shown.emplace_back(item, QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)));
            }
        // Without a fixed count, a card showing no items would pass the checks below.
        ASSERT_EQ(shown.size(), 7u) << command;
        for (size_t i = 0; i < shown.size(); ++i) {
            const auto& [item, rect] = shown[i];
            EXPECT_TRUE(card.contains(rect)) << "card " << command << " item " << item << " at " << rect.x() << ","
                                             << rect.y() << " " << rect.width() << "x" << rect.height();
            for (size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(rect.intersects(shown[j].second))
                    << "card " << command << " item " << item << " " << rect.x() << "," << rect.y() << " "
                    << rect.width() << "x" << rect.height() << " overlaps item " << shown[j].first << " "
                    << shown[j].second.x() << "," << shown[j].second.y() << " " << shown[j].second.width() << "x"
                    << shown[j].second.height();
        }
    }
}

}  // namespace
