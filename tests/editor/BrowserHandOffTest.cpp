// The browsers hand their picks to the card window activated last through its own interface:
// real browser widgets, a real card window, no shared buffers.
#include "EditorFixture.h"

#include <QTreeWidgetItem>

#include "app/TextBrowserHost.h"
#include "browsers/CGdoc.h"
#include "browsers/CGview.h"
#include "browsers/CTdoc.h"
#include "browsers/CTextTree.h"
#include "card/CardUndoStack.h"
#include "model/ShiftJis.h"
#include "support/TreeClicks.h"

using namespace editor_test;
using test_support::DoubleClick;
using test_support::SendMouse;

namespace {

// Runs the event loop in slices of at most 20 ms until the condition holds. After 30 seconds it
// simply returns, so a timeout shows up in the checks that follow the call.
void Wait(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

class BrowserHandOff : public EditorFixture {
protected:
    void SetUp() override
    {
        NewCard(CARD_VERTICAL);
        OpenView();
    }
    // Ends in a slash because the browsers are given the folder in that form.
    std::string Folder() const { return dir.path().toStdString() + "/"; }
};

}  // namespace

TEST_F(BrowserHandOff, AClickedThumbnailLandsOnTheActiveCardAsOneStep)
{
    const std::string picture = WriteBmp("a.bmp", 30, 20);
    CGdoc browserDocument(QString::fromStdString(Folder()));
    CGview browser(&browserDocument);
    browser.resize(400, 300);
    browser.OnInitialUpdate();
    browser.show();
    // The thumbnails are loaded while events run, so a click sent before loading ends could find
    // no picture under it.
    Wait([&] { return !browser.Canvas().isNull() && !browser.IsLoading(); });

    // The press alone hands the picture over; no release is sent.
    SendMouse(browser.viewport(), QEvent::MouseButtonPress, {30, 30}, Qt::LeftButton);
    ASSERT_NE(view->Session().PictureSlot(0), nullptr);
    EXPECT_EQ(Card().m_strImgPath[0], picture);
    EXPECT_EQ(Card().m_nImgState[0], IMG_PRESENT);
    EXPECT_EQ(messages.Beeps().size(), 1u) << "the card beeps as it takes the picture";
    EXPECT_EQ(view->UndoStack().UndoText(), QStringLiteral("画像取り込み"));
    // Undoing the only step must also return the document to its unmodified state, not just empty
    // the slot.
    view->UndoStack().Undo();
    EXPECT_EQ(Card().m_nImgState[0], IMG_EMPTY);
    EXPECT_FALSE(document->IsModified());
}

TEST_F(BrowserHandOff, APhraseAndATextFileFromTheTextBrowserLandInTheNextTextSlots)
{
    // Plain ASCII has the same bytes in Shift-JIS, so the card's text can be compared with this
    // string directly.
    const std::string letter = "Dear friend";
    ASSERT_TRUE(WriteBytes(Path("letter.txt"), std::vector<uint8_t>(letter.begin(), letter.end())));
    CTdoc browserDocument(QString::fromStdString(Folder()));
    TextBrowserHost browser(&browserDocument);
    browser.resize(400, 2000);
    browser.show();
    WaitForExposure(browser);
    browser.OnInitialUpdate();
    CTextTree& tree = *browser.Tree();

    QTreeWidgetItem* phrase = tree.CategoryItem(0)->child(0)->child(0);
    DoubleClick(tree, phrase);
    ASSERT_EQ(Card().m_nTextState[0], 1);
    // The tree shows Unicode while the card keeps Shift-JIS, so the expected text is converted
    // first.
    EXPECT_EQ(Card().m_strText[0], Utf8ToShiftJis(phrase->text(0).toStdString()).value_or(""));

    QTreeWidgetItem* file = tree.FolderItem()->child(0);
    ASSERT_EQ(file->text(0), QStringLiteral("letter.txt"));
    // The text is taken from the row below the file's name, not from the name itself. Slot 0 holds
    // the phrase, so it lands in slot 1.
    DoubleClick(tree, file->child(0));
    ASSERT_EQ(Card().m_nTextState[1], 1);
    EXPECT_EQ(Card().m_strText[1], letter);
    EXPECT_EQ(view->UndoStack().UndoText(), QStringLiteral("テキスト取り込み"));
    EXPECT_TRUE(messages.Texts().empty());
}
