// Through the card window: a drag snapping to the card's centre (Alt moves freely), the arrow
// keys, 整列, 「文字の飾り」 and the wrap handle, each one undo step, saved and reopened as shown.
#include <QKeyEvent>
#include <QPainter>

#include "EditorFixture.h"
#include "editor/TextExtrasDialog.h"
#include "model/TextExtras.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSpinBox>

namespace {

using namespace editor_test;

class AlignAndTextTools : public EditorFixture {
protected:
    // Takes a point in card units and sends the event to the viewport. A move passes NoButton as
    // the button that changed and LeftButton among those held, which is how Qt describes a drag.
    void MouseWith(QEvent::Type type, QPoint cardPoint, Qt::MouseButton button, Qt::MouseButtons buttons,
                   Qt::KeyboardModifiers modifiers)
    {
        const QPointF at(view->CardToView(cardPoint));
        QMouseEvent event(type, at, view->viewport()->mapToGlobal(at), button, buttons, modifiers);
        QApplication::sendEvent(view->viewport(), &event);
    }
    // The modifiers reach only the move, so a test with Alt shows that the move itself reads them.
    void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Press(from);
        MouseWith(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, modifiers);
        Release(to);
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(view.get(), &event);
    }
    // RECT's right and bottom lie just outside the picture, while QRect's corner constructor takes
    // the last point inside. A picture 40 wide at 30 has right 70 and gives a QRect from 30 to 69,
    // still 40 wide.
    QRect Bounds(int slot) const
    {
        const RECT r = view->Session().Picture(slot)->ImageRect();
        return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
    }
    // Paints through the session's items instead of grabbing the widget, so a view that was never
    // shown can be compared with one on the screen.
    static QImage Rendered(CHagiroView& window)
    {
        QImage image(window.ScrollSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        window.Session().Items().PaintCard(painter, window.Session().Card());
        return image;
    }
    int CardCentreX() const { return view->CardRect().left() + view->CardRect().width() / 2; }
    // A horizontal line of eight characters in slot 0 at (40, 200), picked in the move tool.
    CClptext& PickedLineOfEight()
    {
        NewCard(CARD_VERTICAL);
        Card().m_nSenderShow.fill(0);
        // The text is stored as Shift-JIS, two bytes to each of these characters: 16 bytes for
        // eight.
        SetText(0, "\x82\xa0\x82\xa2\x82\xa4\x82\xa6\x82\xa8\x82\xa9\x82\xab\x82\xad", 40, 200);  // あいうえおかきく
        OpenView();
        Tool(TOOL_MOVE);
        Click({45, 205});
        // Callers read what they need from this reference before the drag and fetch slot 0 again
        // afterwards.
        return *view->Session().Text(0);
    }
};

TEST_F(AlignAndTextTools, DragSnapsToTheCardCentreUndoesRedoesAndReopensAsShown)
{
    NewCard(CARD_VERTICAL);
    Card().m_nSenderShow.fill(0);
    SetPicture(0, WriteBmp("p.bmp", 40, 30), 30, 60);
    OpenView();
    Tool(TOOL_MOVE);
    // The picture's centre would land 3 units right of the card's centre line: it snaps onto it.
    const int centreNow = Bounds(0).left() + 20;
    const QPoint from(50, 70);
    // The centre starts at 30 + 20 = 50, so this distance would carry it to the centre line + 3.
    // The 40 downwards takes the top from 60 to 100, where no snapping is expected.
    const QPoint to = from + QPoint(CardCentreX() + 3 - centreNow, 40);
    Press(from);
    // Press, move and release are sent one by one because the guides exist only while the drag
    // lasts: they are read here and must be gone after the release.
    MouseWith(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    ASSERT_EQ(view->PressState().guides.size(), 1u);
    EXPECT_EQ(view->PressState().guides[0].orientation, Qt::Vertical);
    EXPECT_EQ(view->PressState().guides[0].position, CardCentreX());
    Release(to);
    EXPECT_TRUE(view->PressState().guides.empty());
    const QRect snapped = Bounds(0);
    EXPECT_EQ(snapped.left() + 20, CardCentreX());
    EXPECT_EQ(snapped.top(), 100);
    // The item in the session and the position stored in the card have to agree, since the card is
    // what gets saved.
    EXPECT_EQ(Card().m_nImgX[0], snapped.left());

    Run(ID_EDIT_UNDO);
    EXPECT_EQ(Bounds(0).topLeft(), QPoint(30, 60));
    Run(ID_EDIT_REDO);
    EXPECT_EQ(Bounds(0), snapped);

    const QString path = Path(QStringLiteral("snapped.pst"));
    ASSERT_TRUE(document->OnSaveDocument(path));
    PostcardDocument reopened;
    reopened.OnOpenDocument(path);
    CHagiroView again(&reopened);
    again.OnInitialUpdate();
    EXPECT_EQ(Rendered(again), Rendered(*view));

    // With Alt the same drag moves exactly as far as the mouse.
    Run(ID_EDIT_UNDO);
    // The undo has put the picture back at (30, 60), so the same two points describe the same
    // drag.
    Drag(from, to, Qt::AltModifier);
    EXPECT_EQ(Bounds(0).left() + 20, CardCentreX() + 3);
    EXPECT_TRUE(view->PressState().guides.empty());
}

TEST_F(AlignAndTextTools, ArrowKeysAndAlignmentMoveThePickedItemOneStepEach)
{
    NewCard(CARD_VERTICAL);
    Card().m_nSenderShow.fill(0);
    SetPicture(0, WriteBmp("p.bmp", 40, 30), 60, 100);
    OpenView();
    Tool(TOOL_MOVE);
    Click({70, 110});
    Key(Qt::Key_Right);
    EXPECT_EQ(Bounds(0).topLeft(), QPoint(61, 100));
    // Shift makes the arrow step ten units instead of one: 100 becomes 110.
    Key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Bounds(0).topLeft(), QPoint(61, 110));
    EXPECT_EQ(Card().m_nImgY[0], 110);

    Run(ID_ALIGN_RIGHT);
    // QRect::right() is the last column inside, so one is added before it is compared with the
    // card's outer edge.
    EXPECT_EQ(Bounds(0).right() + 1, view->CardRect().left() + view->CardRect().width());
    Run(ID_ALIGN_TOP);
    EXPECT_EQ(Bounds(0).top(), view->CardRect().top());

    // The steps come back in reverse: align top, align right, Shift+Down, Right. The first point's
    // left is read while the list is built, before any undo, and holds because aligning to the top
    // changed only the y.
    for (const QPoint want : {QPoint(Bounds(0).left(), 110), QPoint(61, 110), QPoint(61, 100), QPoint(60, 100)}) {
        Run(ID_EDIT_UNDO);
        EXPECT_EQ(Bounds(0).topLeft(), want);
    }
}

TEST_F(AlignAndTextTools, TextExtrasAreOneStepAndNewTextsStandTheirDigitsUpright)
{
    NewCard(CARD_VERTICAL);
    OpenView();
    view->ImportText("\x97\xdf\x98\x61\x39\x94\x4e");  // 令和9年
    // The import chooses the slot, so it is read from the card afterwards rather than assumed.
    const int slot = Card().m_nCurItem;
    ASSERT_EQ(Card().m_nTextState[static_cast<size_t>(slot)], 1);
    EXPECT_EQ(TextExtrasOf(Card(), slot).uprightRun, kNewTextUprightRun);

    // Answers the dialog in the user's place when the command opens it. The result is written as
    // int{...} so that the lambda returns an int and not Qt's enum.
    editorDialogs.textExtras = [](TextExtrasDialog& dialog) {
        dialog.OutlineChoice(TextOutline::Hollow)->setChecked(true);
        dialog.Upright()->setChecked(false);
        dialog.SetOutlineColour(QColor(0, 0, 200));
        return int{QDialog::Accepted};
    };
    Run(ID_TEXT_EXTRAS);
    const TextExtras chosen = TextExtrasOf(Card(), slot);
    EXPECT_EQ(chosen.outline, TextOutline::Hollow);
    EXPECT_EQ(chosen.outlineBlue, 200);
    EXPECT_EQ(chosen.uprightRun, kUprightRunOff);
    // The choice has to be in both places: the card's record, which is saved, and the live text,
    // which is drawn.
    EXPECT_EQ(view->Session().Text(slot)->m_extras, chosen);
    EXPECT_EQ(view->UndoStack().UndoText(), QStringLiteral("文字の飾り"));

    // One undo must take back the outline and the upright digits together, as both were accepted
    // in one dialog.
    Run(ID_EDIT_UNDO);
    EXPECT_EQ(view->Session().Text(slot)->m_extras.outline, TextOutline::None);
    EXPECT_EQ(TextExtrasOf(Card(), slot).uprightRun, kNewTextUprightRun);
    Run(ID_EDIT_REDO);
    EXPECT_EQ(view->Session().Text(slot)->m_extras, chosen);
}

TEST_F(AlignAndTextTools, DraggingTheWrapHandleWrapsTheTextAsOneStep)
{
    CClptext& text = PickedLineOfEight();
    ASSERT_EQ(text.m_nLines, 1);
    const QRect handle = view->WrapHandles()[1];
    ASSERT_FALSE(handle.isEmpty());
    // A character is counted as height + 1 wide, so the handle goes to 40 + 3 * (height + 1), and
    // eight characters at three to a line need three lines.
    const int height = text.m_lf.lfHeight;
    // Three characters' room: the eight characters take three lines.
    Drag(handle.center(), QPoint(40 + 3 * (height + 1), handle.center().y()));
    EXPECT_EQ(view->Session().Text(0)->m_nLines, 3);
    EXPECT_GT(TextExtrasOf(Card(), 0).wrapExtent, 0);
    EXPECT_EQ(view->UndoStack().UndoText(), QStringLiteral("折り返し"));
    Run(ID_EDIT_UNDO);
    EXPECT_EQ(view->Session().Text(0)->m_nLines, 1);
}

}  // namespace

namespace {

using namespace editor_test;

TEST_F(AlignAndTextTools, TextExtrasAfterClickingASenderItemStyleThatItemNotTheTextOfItsNumber)
{
    NewCard(CARD_VERTICAL);
    Card().m_nSenderShow.fill(0);
    // The text and the sender item share the number 2 on purpose: a command that looked only at
    // the number would style the wrong one.
    SetText(2, "AB", 40, 60);
    SetSender(2, "Hagiro", 40, 200);
    OpenView();
    Tool(TOOL_MOVE);
    // The text is picked first and the sender item second, so the later pick has to replace the
    // earlier one.
    Click({42, 62});
    Click({42, 202});
    editorDialogs.textExtras = [](TextExtrasDialog& dialog) {
        dialog.OutlineChoice(TextOutline::Edged)->setChecked(true);
        dialog.SetOutlineColour(QColor(200, 0, 0));
        return int{QDialog::Accepted};
    };
    Run(ID_TEXT_EXTRAS);
    EXPECT_TRUE(TextExtrasOf(Card(), 2).IsPlain());
    EXPECT_EQ(view->Session().Text(2)->m_extras.outline, TextOutline::None);
    EXPECT_EQ(SenderExtrasOf(Card(), 2).outline, TextOutline::Edged);
    EXPECT_EQ(view->Session().Sender(2)->m_extras.outlineRed, 200);
    EXPECT_EQ(view->UndoStack().UndoText(), QStringLiteral("文字の飾り"));

    // Saved and reopened, the sender item is drawn with its outline.
    const QString path = Path(QStringLiteral("sender.pst"));
    ASSERT_TRUE(document->OnSaveDocument(path));
    PostcardDocument reopened;
    reopened.OnOpenDocument(path);
    CHagiroView again(&reopened);
    again.OnInitialUpdate();
    EXPECT_EQ(again.Session().Sender(2)->m_extras.outline, TextOutline::Edged);
    EXPECT_EQ(Rendered(again), Rendered(*view));

    Run(ID_EDIT_UNDO);
    EXPECT_TRUE(SenderExtrasOf(Card(), 2).IsPlain());
    EXPECT_EQ(view->Session().Sender(2)->m_extras.outline, TextOutline::None);
    // A text picked again is what the command styles.
    Click({42, 62});
    // The scripted answers are still in place, so the same edged outline now goes to the text
    // while the sender item stays plain.
    Run(ID_TEXT_EXTRAS);
    EXPECT_EQ(TextExtrasOf(Card(), 2).outline, TextOutline::Edged);
    EXPECT_TRUE(SenderExtrasOf(Card(), 2).IsPlain());
}

TEST_F(AlignAndTextTools, TheLeadingWrapHandleWrapsAndKeepsTheOtherEdge)
{
    CClptext& text = PickedLineOfEight();
    const int right = text.m_rcText.right;
    const std::array<QRect, 2> handles = view->WrapHandles();
    ASSERT_FALSE(handles[0].isEmpty());
    // Each handle lies across its own edge of the text: index 0 at the left, index 1 at the right.
    EXPECT_TRUE(handles[0].contains(text.m_rcText.left, handles[0].center().y()));
    EXPECT_TRUE(handles[1].contains(right, handles[1].center().y()));
    const int height = text.m_lf.lfHeight;
    // The left edge dragged to leave three characters' room before the right edge.
    Drag(handles[0].center(), QPoint(right - 3 * (height + 1), handles[0].center().y()));
    const CClptext& wrapped = *view->Session().Text(0);
    EXPECT_EQ(wrapped.m_nLines, 3);
    // Bounds and not exact values, as the wrapped lines may be narrower than the room they were
    // given.
    EXPECT_GE(wrapped.m_rcText.left, right - 3 * (height + 1));
    EXPECT_LE(wrapped.m_rcText.right, right);
    // Moving the left edge moves the text's anchor too, so the card's stored x must follow. The
    // single undo below restores both the one line and the left edge at 40.
    EXPECT_EQ(Card().m_TextStyle[0].m_nX, wrapped.GetAnchorX());
    EXPECT_EQ(view->UndoStack().UndoText(), QStringLiteral("折り返し"));
    Run(ID_EDIT_UNDO);
    EXPECT_EQ(view->Session().Text(0)->m_nLines, 1);
    EXPECT_EQ(view->Session().Text(0)->m_rcText.left, 40);
}

}  // namespace
