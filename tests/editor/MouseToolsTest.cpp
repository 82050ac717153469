/*
 * Sends presses, moves and releases to the viewport and checks what each editing tool does to the
 * card's records, the session's items, the cursor, the repainted regions and the message boxes.
 * Points are given in card coordinates, which the fixture converts for the view. Clearing an
 * item's state or show word takes it out of the hit test, so the same point then reaches the item
 * beneath. The tool is chosen before the press, and a release ends the drag and forgets the hit,
 * so press results are read in between. Dialogs run inside the click, so their scripted behaviour
 * has to be set beforehand.
 */
#include "EditorFixture.h"

#include <QPaintEvent>
#include <QPlainTextEdit>

#include "editor/CTextHenshuDlg.h"
#include "editor/ToolCursors.h"

using namespace editor_test;

namespace {

// Picture (slot 3), text (slot 2) and sender item (name) stacked around (100, 100) on a
// horizontal card.
class StackedCard : public EditorFixture {
protected:
    void SetUp() override
    {
        NewCard(CARD_HORIZONTAL);
        // All sender items are switched off first, so that the name set below is the only one on
        // the card.
        Card().m_nSenderShow.fill(0);
        // The picture covers (90, 90) to (170, 150), so the point (105, 105) lies over it as well
        // as over the text and the name, which both start at (100, 100).
        SetPicture(3, WriteBmp("p.bmp", 80, 60), 90, 90);
        SetText(2, "TEXT", 100, 100);
        SetSender(SENDER_NAME, "NAME", 100, 100);
        OpenView();
    }
};

// Records the region of every paint the viewport receives.
struct PaintRecorder : QObject {
    std::vector<QRegion> regions;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            regions.push_back(static_cast<QPaintEvent*>(event)->region());
        // Returning false passes the event on, so the view still paints as usual while it is being
        // recorded.
        return false;
    }
};

// Copies of a pixmap share its cache key, so equal keys mean that the viewport shows the very same
// cursor image.
qint64 CursorKey(const CHagiroView& view)
{
    return view.viewport()->cursor().pixmap().cacheKey();
}

}  // namespace

TEST_F(StackedCard, PressHitsTextOverSenderOverPictureAndCopySkipsSenders)
{
    struct Case {
        const char* name;
        ToolMode mode;
        bool withText;
        int wantKind;
    };
    const Case cases[] = {
        {"move: text over sender and picture", TOOL_MOVE, true, HIT_TEXT},
        {"move: sender over picture", TOOL_MOVE, false, HIT_SENDER},
        {"copy: sender skipped, picture below", TOOL_COPY, false, HIT_IMAGE},
        {"font style: texts only", TOOL_FONT_STYLE, false, HIT_NONE},
        {"grey scale: pictures only", TOOL_GRAYSCALE, true, HIT_IMAGE},
        {"display: no hit test at all", TOOL_DISPLAY, true, -1},
    };
    for (const Case& c : cases) {
        Card().m_nTextState[2] = c.withText ? 1 : 0;
        // The tool is set anew for each case because some cases change it: copying a picture, for
        // one, turns it to move.
        Tool(c.mode);
        // With -1 in place beforehand, a press that runs no hit test can be told from one that
        // looked and found nothing, which gives HIT_NONE.
        view->PressState().hitKind = -1;
        // The release of a move forgets the hit, so it is read after the press.
        Press({105, 105});
        EXPECT_EQ(view->PressState().hitKind, c.wantKind) << c.name;
        Release({105, 105});
    }
}

TEST_F(StackedCard, HigherTextSlotWinsAndBecomesTheCurrentItem)
{
    Card().m_nTextState[5] = 1;
    // The view is already open, so setting the record alone would leave this session slot empty.
    // The style of slot 2 puts both texts on the same place, leaving only the slot number to
    // decide between them.
    view->Session().TextSlot(5) = CardItems::MakeTextBlock(Card().m_TextStyle[2], "OVER");
    Tool(TOOL_MOVE);
    Press({105, 105});
    EXPECT_EQ(view->PressState().hitKind, HIT_TEXT);
    EXPECT_EQ(Card().m_nCurItem, 5);
    EXPECT_EQ(view->PressState().index, 5);
    Release({105, 105});
}

TEST_F(StackedCard, CursorFollowsTheToolAndTheDrag)
{
    Tool(TOOL_REMOVE);
    // No press has come before, so this move drags nothing and only shows the cursor of the tool.
    MoveTo({300, 200});
    EXPECT_EQ(CursorKey(*view), ToolCursor(IDC_REMOVE).pixmap().cacheKey());
    Tool(TOOL_MOVE);
    MoveTo({300, 200});
    EXPECT_EQ(CursorKey(*view), ToolCursor(IDC_MOVE).pixmap().cacheKey());
    Press({105, 105});
    MoveTo({110, 110});
    EXPECT_EQ(CursorKey(*view), ToolCursor(IDC_MOVING).pixmap().cacheKey());
    Release({110, 110});
}

TEST_F(EditorFixture, PictureDragIsRefusedPastTheTopOrLeftAndTheNextStepGoesOn)
{
    NewCard(CARD_VERTICAL);
    SetPicture(0, WriteBmp("p.bmp", 40, 30), 30, 30);
    OpenView();
    Tool(TOOL_MOVE);
    Press({40, 40});
    // From (40, 40) this goes 20 left and 5 down, taking the picture from (30, 30) to (10, 35).
    MoveFreelyTo({20, 45});
    EXPECT_EQ(PictureRect(0).left, 10);
    EXPECT_EQ(PictureRect(0).top, 35);
    EXPECT_TRUE(messages.Beeps().empty());
    MoveFreelyTo({5, 45});  // left edge would be -5: refused, but the mouse position is taken
    EXPECT_EQ(PictureRect(0).left, 10);
    EXPECT_EQ(messages.Beeps().size(), 1u);
    MoveFreelyTo({8, 30});  // from (5, 45): right 3, up 15
    // Had the refused step not been taken as the new starting point, this move would count from
    // (20, 45): 12 left of 10 is -2, and it would be refused as well.
    EXPECT_EQ(PictureRect(0).left, 13);
    EXPECT_EQ(PictureRect(0).top, 20);
    EXPECT_EQ(Card().m_nImgX[0], 13);
    EXPECT_EQ(Card().m_nImgY[0], 20);
    EXPECT_TRUE(document->IsModified());
    Release({8, 30});
    EXPECT_FALSE(view->PressState().dragging);
    EXPECT_EQ(view->PressState().hitKind, HIT_NONE);
}

TEST_F(StackedCard, DragRepaintsOnlyTheOldAndNewBoundsWithinTheCardArea)
{
    // With the text and the name hidden, the picture is the only item whose bounds can be
    // repainted.
    Card().m_nTextState[2] = 0;
    Card().m_nSenderShow[SENDER_NAME] = 0;
    PaintRecorder recorder;
    view->viewport()->installEventFilter(&recorder);
    Tool(TOOL_MOVE);
    Press({95, 95});

    MoveTo({85, 97});  // (90, 90)-(170, 150) to (80, 92)-(160, 152)
    // The count is read straight after the event, with no event loop in between, so the view has
    // to paint at once. A single region also means that the press painted nothing.
    ASSERT_EQ(recorder.regions.size(), 1u);
    EXPECT_EQ(recorder.regions[0], QRegion(90, 90, 80, 60).united(QRegion(80, 92, 80, 60)));

    MoveTo({85, 17});  // up to top 12, above the card area's top edge at 25
    ASSERT_EQ(recorder.regions.size(), 2u);
    // Both bounds are clipped to the card area, so the strip of the new bounds above its top edge
    // is not repainted.
    const QRegion within = QRegion(80, 92, 80, 60).united(QRegion(80, 12, 80, 60)).intersected(view->CardRect());
    EXPECT_EQ(recorder.regions[1], within);

    recorder.regions.clear();
    Release({85, 17});
    ASSERT_EQ(recorder.regions.size(), 1u);
    EXPECT_EQ(recorder.regions[0].boundingRect(), view->viewport()->rect()) << "release repaints everything";
    // The recorder is local to this test and the viewport outlives it, so it is detached here.
    view->viewport()->removeEventFilter(&recorder);
}

TEST_F(StackedCard, TextDragStoresTheAnchorAndRepaintsTheShadowToo)
{
    Card().m_nSenderShow[SENDER_NAME] = 0;
    CClptext& text = *view->Session().TextSlot(2);
    // The shadow is switched on in the session's block, and the paint that follows comes before
    // its rectangle is read.
    text.m_bShadow = 1;
    Paint();
    // The right and bottom of a RECT lie one past the last pixel, while a QRect made from two
    // points includes both. A shadow from 10 to 30 thus becomes 10 to 29, still 20 wide.
    const QRect oldShadow(QPoint(text.m_rcShadow.left, text.m_rcShadow.top),
                          QPoint(text.m_rcShadow.right - 1, text.m_rcShadow.bottom - 1));
    Tool(TOOL_MOVE);
    Press({105, 105});
    MoveFreelyTo({125, 115});
    // The text started at (100, 100) and the mouse went 20 right and 10 down; the record follows
    // during the drag, before the release.
    EXPECT_EQ(Card().m_TextStyle[2].m_nX, 120);
    EXPECT_EQ(Card().m_TextStyle[2].m_nY, 110);
    // The region has to cover the shadow's old place as well as its new one, or a trail of the old
    // shadow would stay on the card.
    EXPECT_TRUE(view->PressState().update.contains(oldShadow));
    EXPECT_TRUE(view->PressState().update.contains(oldShadow.translated(20, 10)));
    Release({125, 115});
}

TEST_F(StackedCard, RemoveAsksFirstAndNoKeepsTheItem)
{
    Card().m_nTextState[2] = 0;
    Card().m_nSenderShow[SENDER_NAME] = 0;
    Tool(TOOL_REMOVE);
    // The answer is queued before the click, because the question is asked while the click is
    // being handled.
    messages.Answer(MsgResult::No);
    Click({95, 95});
    ASSERT_EQ(messages.Boxes().size(), 1u);
    const MessageBoxRequest& asked = messages.Boxes()[0].request;
    EXPECT_EQ(asked.text, QStringLiteral("このクリップを消していいですか？"));
    EXPECT_EQ(asked.caption, QStringLiteral("確認"));
    EXPECT_EQ(asked.buttons, MsgButtons::YesNo);
    EXPECT_EQ(asked.icon, MsgIcon::Question);
    EXPECT_EQ(messages.Beeps().size(), 1u);
    EXPECT_EQ(Card().m_nImgState[3], IMG_PRESENT);
    EXPECT_FALSE(document->IsModified());

    // A scale other than 100 is set so that the reset done by the removal can be seen.
    Card().m_nImgScaleX[3] = 50;
    messages.Answer(MsgResult::Yes);
    Click({95, 95});
    EXPECT_EQ(Card().m_nImgState[3], IMG_EMPTY);
    // Removing a picture puts the scale back to 100 and the position back to 12, the left edge an
    // imported picture gets.
    EXPECT_EQ(Card().m_nImgScaleX[3], 100);
    EXPECT_EQ(Card().m_nImgX[3], 12);
    EXPECT_FALSE(Card().m_strImgPath[3].empty()) << "the path stays in the slot";
    EXPECT_EQ(view->Session().PictureSlot(3), nullptr);
    EXPECT_TRUE(document->IsModified());
}

TEST_F(StackedCard, RemovedTextKeepsItsStyleForTheNextTextInTheSlot)
{
    Card().m_nSenderShow[SENDER_NAME] = 0;
    // The unusual red value marks the style, so that a kept style can be told from one that was
    // reset.
    Card().m_TextStyle[2].m_byRed = 77;
    Tool(TOOL_REMOVE);
    Click({105, 105});
    EXPECT_EQ(Card().m_nTextState[2], 0);
    EXPECT_EQ(view->Session().TextSlot(2), nullptr);
    EXPECT_EQ(Card().m_TextStyle[2].m_byRed, 77);
}

TEST_F(StackedCard, CopyOfAPictureShowsAtItsPlaceAndItsRecordSaysSo)
{
    Card().m_nTextState[2] = 0;
    Card().m_nSenderShow[SENDER_NAME] = 0;
    Card().m_nImgAngle[3] = 5;
    Tool(TOOL_COPY);
    // The copy is made by the press itself, so everything is checked before the release. It takes
    // slot 0, the first free one, and stands at (20, 20) rather than over its source.
    Press({95, 95});
    EXPECT_EQ(Card().m_nImgState[0], IMG_PRESENT);
    EXPECT_EQ(PictureRect(0).left, 20);
    EXPECT_EQ(PictureRect(0).top, 20);
    // Recorded where it is seen, so that the card reopens with the copy there.
    EXPECT_EQ(Card().m_nImgX[0], 20);
    EXPECT_EQ(Card().m_nImgY[0], 20);
    EXPECT_EQ(Card().m_nImgAngle[0], 5);
    EXPECT_EQ(Card().m_strImgPath[0], Card().m_strImgPath[3]);
    EXPECT_EQ(Card().m_nToolMode, TOOL_MOVE);
    // The tool is now move, yet a release at the point of the press must not shift the new copy.
    Release({95, 95});
    EXPECT_EQ(PictureRect(0).left, 20);
}

TEST_F(StackedCard, CopyOfATextGoesToTheDefaultSpotWithTheSourceStyle)
{
    Card().m_nSenderShow[SENDER_NAME] = 0;
    // The shadow is kept per slot outside the text style, so comparing the styles would not notice
    // a copy that lost it.
    Card().m_bShadow[2] = 1;
    Card().m_nShadowAngle[2] = 30;
    Tool(TOOL_COPY);
    Click({105, 105});
    ASSERT_EQ(Card().m_nTextState[0], 1);
    EXPECT_EQ(Card().m_strText[0], "TEXT");
    EXPECT_EQ(Card().m_TextStyle[0], Card().m_TextStyle[2]);
    EXPECT_EQ(Card().m_bShadow[0], 1);
    EXPECT_EQ(Card().m_nShadowAngle[0], 30);
    EXPECT_EQ(view->Session().TextSlot(0)->m_rcText.left, 50);
    EXPECT_EQ(view->Session().TextSlot(0)->m_rcText.top, 50);
}

TEST_F(StackedCard, CopyWithEveryPictureSlotUsedSaysSoAndTurnsToMove)
{
    Card().m_nTextState[2] = 0;
    Card().m_nSenderShow[SENDER_NAME] = 0;
    // Slot 3 is left out because it already holds the real picture to be copied; the others are
    // merely marked as taken.
    for (int i = 0; i < kPictureSlotCount; ++i)
        if (i != 3)
            Card().m_nImgState[static_cast<size_t>(i)] = IMG_PRESENT;
    // The refused copy still turns the tool to move, just as a successful one does.
    Tool(TOOL_COPY);
    Click({95, 95});
    EXPECT_EQ(messages.Texts(), std::vector<QString>{QStringLiteral("残念ながらこれ以上クリップ画像は作れません！！")});
    EXPECT_EQ(Card().m_nToolMode, TOOL_MOVE);
}

TEST_F(StackedCard, TextEditOnAnEmptyPlaceMakesATextFromTheClipboard)
{
    Tool(TOOL_TEXT_EDIT);
    const QPoint empty(300, 200);

    editorDialogs.textEdit = [](CTextHenshuDlg&) { return int{QDialog::Rejected}; };
    // Text is ready on the clipboard during the cancelled run, so only the cancel can explain why
    // no text is made.
    QApplication::clipboard()->setText(QStringLiteral("HELLO"));
    Click(empty);
    EXPECT_EQ(Card().m_nTextState[0], 0) << "a cancelled dialog makes nothing";

    // An empty edit box copies nothing, so the clipboard's earlier text becomes the text.
    editorDialogs.textEdit = [](CTextHenshuDlg& dialog) {
        EXPECT_TRUE(dialog.Edit()->toPlainText().isEmpty()) << "nothing hit, nothing pasted";
        dialog.OnOK();
        return dialog.result();
    };
    Click(empty);
    ASSERT_EQ(Card().m_nTextState[0], 1);
    EXPECT_EQ(Card().m_strText[0], "HELLO");
    // The new text starts at the clicked point, and the session's block and the record's style
    // must agree on it, since the record is what gets saved.
    EXPECT_EQ(view->Session().TextSlot(0)->m_rcText.left, 300);
    EXPECT_EQ(view->Session().TextSlot(0)->m_rcText.top, 200);
    EXPECT_EQ(Card().m_TextStyle[0].m_nX, 300);
    EXPECT_EQ(Card().m_TextStyle[0].m_nY, 200);
    EXPECT_EQ(Card().m_nCurItem, 0);
    EXPECT_EQ(Card().m_nToolMode, TOOL_MOVE);
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(StackedCard, TextEditOnAnEmptyPlaceWithoutClipboardTextSaysSo)
{
    Tool(TOOL_TEXT_EDIT);
    // The box is confirmed empty and the fixture has cleared the clipboard, so there is no text to
    // be had from either.
    editorDialogs.textEdit = [](CTextHenshuDlg& dialog) {
        dialog.OnOK();
        return dialog.result();
    };
    Click({300, 200});
    EXPECT_EQ(messages.Texts(),
              std::vector<QString>{QStringLiteral("残念ながら現在クリップボードにテキストがありません！！")});
    EXPECT_EQ(Card().m_nTextState[0], 0);
    EXPECT_TRUE(document->IsModified()) << "a confirmed dialog always marks the card";
}

TEST_F(StackedCard, TextEditOnAnItemEditsItThroughTheClipboard)
{
    Tool(TOOL_TEXT_EDIT);
    editorDialogs.textEdit = [](CTextHenshuDlg& dialog) {
        EXPECT_EQ(dialog.Edit()->toPlainText(), QStringLiteral("TEXT"));
        dialog.Edit()->setPlainText(QStringLiteral("NEW\nLINE"));
        dialog.OnOK();
        return dialog.result();
    };
    Click({105, 105});
    // The line feed typed in the box is stored as CR LF, and the record and the session's block
    // must hold the same text.
    EXPECT_EQ(Card().m_strText[2], "NEW\r\nLINE");
    EXPECT_EQ(view->Session().TextSlot(2)->Text(), "NEW\r\nLINE");

    // Emptying the box leaves the text: the clipboard still holds what filled the dialog.
    editorDialogs.textEdit = [](CTextHenshuDlg& dialog) {
        dialog.Edit()->clear();
        dialog.OnOK();
        return dialog.result();
    };
    // The tool is not chosen again here: editing an existing item leaves it on text edit, while
    // making a new text turns it to move.
    Click({105, 105});
    EXPECT_EQ(Card().m_strText[2], "NEW\r\nLINE");

    // Hiding the text lets the same point reach the sender's name beneath it, whose new text goes
    // into its own record field.
    Card().m_nTextState[2] = 0;
    editorDialogs.textEdit = [](CTextHenshuDlg& dialog) {
        dialog.Edit()->setPlainText(QStringLiteral("SENDER"));
        dialog.OnOK();
        return dialog.result();
    };
    Click({105, 105});
    EXPECT_EQ(Card().m_strSender[SENDER_NAME], "SENDER");
}

TEST_F(StackedCard, TextEditWithEveryTextSlotUsedSaysSo)
{
    for (size_t i = 0; i < kTextSlotCount; ++i)
        Card().m_nTextState[i] = 1;
    Tool(TOOL_TEXT_EDIT);
    QApplication::clipboard()->setText(QStringLiteral("X"));
    editorDialogs.textEdit = [](CTextHenshuDlg& dialog) {
        dialog.OnOK();
        return dialog.result();
    };
    // This point is clear of the stacked items, so the click asks for a new text. The clipboard
    // has one to offer, which leaves the full slots as the only reason to refuse.
    Click({400, 250});
    EXPECT_EQ(messages.Texts(),
              std::vector<QString>{QStringLiteral("残念ながらこれ以上クリップテキストはできません！！")});
}

TEST_F(StackedCard, FontToolRestylesAndKeepsTheAnchorOnTheCard)
{
    Card().m_nSenderShow[SENDER_NAME] = 0;
    Tool(TOOL_FONT);
    // Stands in for the user's choice. The height, width and escapement are set to values that
    // must not be stored as they come.
    editorDialogs.font = [](const FontChoice& initial) {
        FontChoice choice = initial;
        choice.lf.lfHeight = -24;
        choice.lf.lfWidth = 9;
        choice.lf.lfEscapement = 900;
        choice.color = RGB(10, 20, 30);
        return std::optional<FontChoice>(choice);
    };
    Click({105, 105});
    ASSERT_EQ(editorDialogs.FontRequests().size(), 1u);
    const CMojimode& style = Card().m_TextStyle[2];
    // The height of -24 is stored as 24 and the width of 9 as 0, while the chosen escapement of
    // 900 gives way to the 0 the text already had.
    EXPECT_EQ(style.m_lf.lfHeight, 24);
    EXPECT_EQ(style.m_lf.lfWidth, 0);
    EXPECT_EQ(style.m_lf.lfEscapement, 0) << "the old escapement stays";
    EXPECT_EQ(style.m_byRed, 10);
    EXPECT_EQ(style.m_byBlue, 30);
    EXPECT_EQ(view->Session().TextSlot(2)->m_crText, RGB(10, 20, 30));
    EXPECT_EQ(style.m_nX, 100);
    EXPECT_TRUE(document->IsModified());

    // A vertical face that becomes horizontal loses its escapement.
    Card().m_TextStyle[2].m_lf.SetFaceName(kFaceMinchoVertical);
    // The view is already open, so the block has to be given the vertical face as well as the
    // record.
    view->Session().TextSlot(2)->ApplyStyle(&Card().m_TextStyle[2].m_lf, 0, 0);
    editorDialogs.font = [](const FontChoice& initial) {
        FontChoice choice = initial;
        choice.lf.SetFaceName(kFaceMincho);
        return std::optional<FontChoice>(choice);
    };
    // The bounds of the block depend on its font, so the point to click is taken from the block
    // itself: the middle of its frame, two pixels below its top.
    const int top = view->Session().TextSlot(2)->GetTop();
    const RECT frame = view->Session().TextSlot(2)->m_rcFrame;
    Click({(frame.left + frame.right) / 2, top + 2});
    EXPECT_EQ(Card().m_TextStyle[2].m_lf.lfEscapement, 0);
}
