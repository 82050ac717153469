// The font-style bar joined to a card view: what a pick shows, the write-back through the
// gates, and each control's change to the text and its record.

#include "EditorFixture.h"

#include "card/CardUndoStack.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "app/CChildFrame.h"
#include "editor/CMojiStyleBar.h"
#include "editor/MojiStyleBarLink.h"
#include "editor/OperationDialogService.h"
#include "editor/UpDownControl.h"

using namespace editor_test;

namespace {

// The middle of the first text's frame in card coordinates; a mouse event needs it converted with
// CardToView.
QPoint Text0Centre(const CHagiroView& view)
{
    const RECT& frame = view.Session().TextSlot(0)->m_rcFrame;
    return {(frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2};
}

// Two texts on one card, slot 0 in a horizontal font and slot 1 in a vertical one, with a bar that
// is driven directly and belongs to no frame window.
class StyleBar : public EditorFixture {
protected:
    void SetUp() override
    {
        NewCard(CARD_HORIZONTAL);
        Card().m_nSenderShow.fill(0);
        SetText(0, "ABC", 100, 100);
        SetText(1, "DEF", 100, 200);
        // Set before the view opens. A test that changes a record later passes it on with
        // ApplyStyle, because the text in the session keeps its own copy of the font.
        Card().m_TextStyle[1].SetVerticalFont();
        OpenView();
        // Starts from an unmodified card, so that a later mark can only come from the test's own
        // changes.
        document->SetModifiedFlag(false);
    }

    // What the font-style tool's press does for a text: close the gates, choose, show.
    void Pick(int slot)
    {
        // The gates are closed before Show fills the boxes, and the slot is set before it too.
        // Once Show is done all four gates are open, which the first test checks.
        StyleBarState& state = view->Session().StyleBar();
        state.CloseGates();
        state.slot = slot;
        state.shown = true;
        MojiStyleBarLink::Show(view->Session(), bar, slot);
    }

    // Text gives the object the session draws and Record the font saved with the card. A change on
    // the bar has to reach both, so many tests compare both.
    CClptext& Text(int slot) { return *view->Session().TextSlot(slot); }
    LOGFONT& Record(int slot) { return Card().m_TextStyle.at(static_cast<size_t>(slot)).m_lf; }

    void TypeInto(int editId, const QString& text)
    {
        QLineEdit* edit = bar.Edit(editId);
        // With everything selected, the first character replaces the old value instead of adding
        // to it.
        edit->selectAll();
        for (const QChar ch : text) {
            // Each character is a key press of its own, so the bar also sees the unfinished
            // values: typing 40 passes through 4.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(edit, &press);
        }
    }

    CMojiStyleBar bar;
    ScriptedOperationDialogs dialogs;
};

TEST_F(StyleBar, PickShowsTheTextAndWritesItBackUnchanged)
{
    Record(0).lfHeight = 24;
    // Tenths of a degree: 3300 is 330 degrees, which the bar shows as 330 - 360 = -30. The shadow
    // angle is kept in whole degrees and is shown as it stands.
    Record(0).lfEscapement = 3300;
    Card().m_nShadowAngle[0] = -45;
    Card().m_wShadowDist[0] = 10;
    Card().m_bShadow[0] = 1;
    Text(0).ApplyStyle(&Record(0), Text(0).m_crText, 0);
    // A copy of the whole font record, so that the write-back is checked on every field and not
    // just on size and angle.
    const LOGFONT before = Record(0);
    Pick(0);
    EXPECT_TRUE(bar.isVisible());
    EXPECT_EQ(bar.Edit(1000)->text(), QStringLiteral("24"));
    EXPECT_EQ(bar.Edit(1001)->text(), QStringLiteral("-30"));
    EXPECT_EQ(bar.Edit(1014)->text(), QStringLiteral("-45"));
    EXPECT_EQ(bar.Edit(1016)->text(), QStringLiteral("10"));
    EXPECT_TRUE(bar.Check(1019)->isChecked());
    EXPECT_EQ(Record(0), before);
    EXPECT_EQ(Text(0).m_lf.lfEscapement, 3300);
    // The write-back of the size beeps once; every gate is open now.
    EXPECT_EQ(messages.Beeps().size(), 1u);
    // Each flag counts 1 when its gate is open, so a sum of 4 means that none stayed closed.
    EXPECT_EQ(view->Session().StyleBar().sizeArmed + view->Session().StyleBar().angleArmed +
                  view->Session().StyleBar().shadowAngleArmed + view->Session().StyleBar().shadowDistanceArmed,
              4);
}

TEST_F(StyleBar, VerticalFontDisablesItalicAndAngleUntilAHorizontalTextIsPicked)
{
    // The vertical text goes first, so that the second pick has to enable the controls again.
    Pick(1);
    EXPECT_FALSE(bar.Check(1002)->isEnabled());
    EXPECT_FALSE(bar.Spin(1020)->isEnabled());
    EXPECT_FALSE(bar.Edit(1001)->isEnabled());
    Pick(0);
    EXPECT_TRUE(bar.Check(1002)->isEnabled());
    EXPECT_TRUE(bar.Spin(1020)->isEnabled());
    EXPECT_TRUE(bar.Edit(1001)->isEnabled());
}

TEST_F(StyleBar, BoldSwitchesBetweenFourHundredAndSevenHundred)
{
    // The click goes by the weight the text had: 600 and 900 count as bold and drop to 400, while
    // 0, 400 and 500 rise to 700. No weight outside these two is ever written.
    const std::pair<int, int> cases[] = {{600, 400}, {400, 700}, {500, 700}, {0, 700}, {900, 400}};
    for (const auto& [weight, expected] : cases) {
        Record(0).lfWeight = weight;
        Text(0).ApplyStyle(&Record(0), Text(0).m_crText, 0);
        // Picked again for each weight, so that the check box shows the new weight before it is
        // clicked.
        Pick(0);
        bar.Check(1021)->click();
        EXPECT_EQ(Record(0).lfWeight, expected) << weight;
        EXPECT_EQ(Text(0).m_lf.lfWeight, expected) << weight;
    }
    // Each change on the bar is a step on the undo history and marks the card.
    EXPECT_TRUE(document->IsModified());
}

TEST_F(StyleBar, SpinsKeepTheirRanges)
{
    Pick(0);
    struct Case {
        int spin;
        int edit;
        int minimum;
        int maximum;
    };
    // Each row holds a spin, the box it drives and its lowest and highest value.
    for (const Case& c : {Case{1003, 1000, 8, 200}, Case{1020, 1001, -180, 180}, Case{1015, 1014, -180, 180},
                          Case{1017, 1016, 1, 100}}) {
        UpDownControl* spin = bar.Spin(c.spin);
        spin->SetPos(c.maximum);
        // A step past an end stays at that end and does not wrap round to the other.
        spin->StepBy(10);
        EXPECT_EQ(bar.Edit(c.edit)->text(), QString::number(c.maximum)) << c.spin;
        spin->SetPos(c.minimum);
        spin->StepBy(-1);
        EXPECT_EQ(bar.Edit(c.edit)->text(), QString::number(c.minimum)) << c.spin;
    }
    EXPECT_EQ(Record(0).lfHeight, 8);
    // The loop ends on each minimum. The text angle -180 is stored as -1800 + 3600 = 1800, while
    // the shadow angle below keeps its sign.
    EXPECT_EQ(Record(0).lfEscapement, 1800);
    EXPECT_EQ(Card().m_nShadowAngle[0], -180);
    EXPECT_EQ(Card().m_wShadowDist[0], 1);
}

TEST_F(StyleBar, NegativeAnglesAreStoredBelowThreeSixtyAndShownAgainNegative)
{
    Pick(0);
    bar.Spin(1020)->SetPos(-30);
    // -30 degrees is -300 tenths, and adding 3600 gives 3300.
    EXPECT_EQ(Record(0).lfEscapement, 3300);
    EXPECT_EQ(Text(0).m_lf.lfEscapement, 3300);
    // The second pick shows the stored value and writes it back, which must give 3300 again.
    Pick(0);
    EXPECT_EQ(bar.Edit(1001)->text(), QStringLiteral("-30"));
    EXPECT_EQ(Record(0).lfEscapement, 3300);
}

TEST_F(StyleBar, TypedValuesApplyOnlyWhenTheSpinCanTakeThem)
{
    Pick(0);
    // The first key makes 4, below the smallest size of 8, and is not applied; 40 is.
    TypeInto(1000, QStringLiteral("40"));
    EXPECT_EQ(Record(0).lfHeight, 40);
    TypeInto(1000, QStringLiteral("x"));
    EXPECT_EQ(Record(0).lfHeight, 40);
    // The shadow distance starts at 1, so 0 is not taken and the record keeps its 10.
    TypeInto(1016, QStringLiteral("0"));
    EXPECT_EQ(Card().m_wShadowDist[0], 10);
    TypeInto(1014, QStringLiteral("30"));
    EXPECT_EQ(Card().m_nShadowAngle[0], 30);
    EXPECT_EQ(Text(0).m_nShadowAngle, 30);
}

// Typing a value is one finished change, not one step per keystroke; another box, another text,
// a button or a save between changes starts a new step.
TEST_F(StyleBar, TypingIntoABoxIsOneUndoStep)
{
    CardUndoStack& history = view->UndoStack();
    // The size before any change, needed to check the last of the three undos.
    const auto height = Record(0).lfHeight;
    Pick(0);
    TypeInto(1000, QStringLiteral("36"));
    ASSERT_EQ(Record(0).lfHeight, 36);
    // Only 36 is applied, since 3 is below the range. In the angle box below both 3 and 30 are
    // valid, and they still make one step.
    EXPECT_EQ(history.Count(), 1u);
    TypeInto(1014, QStringLiteral("30"));
    EXPECT_EQ(history.Count(), 2u);
    TypeInto(1014, QStringLiteral("20"));
    EXPECT_EQ(history.Count(), 2u) << "the same box again";
    bar.Spin(1003)->SetPos(40);
    // The size changes a second time, but the shadow angle came between, so this is a third step
    // and not part of the first.
    EXPECT_EQ(history.Count(), 3u);
    EXPECT_EQ(Record(0).lfHeight, 40);

    history.Undo();
    EXPECT_EQ(Record(0).lfHeight, 36);
    history.Undo();
    EXPECT_EQ(Card().m_nShadowAngle[0], -45) << "both shadow angles taken back at once";
    history.Undo();
    EXPECT_EQ(Record(0).lfHeight, height);
    // All three steps are undone, which is the state SetUp marked as unmodified.
    EXPECT_FALSE(document->IsModified());

    // Brings back the first step, size 36, and the next line makes that the saved state.
    history.Redo();
    document->SetModifiedFlag(false);
    Pick(0);
    TypeInto(1000, QStringLiteral("50"));
    // The redone step plus a new one for 50; the two steps still waiting to be redone are gone.
    // Merging 50 into the first step would have lost the saved size 36, to which the undo below
    // returns.
    EXPECT_EQ(history.Count(), 2u) << "a saved state is never merged into";
    history.Undo();
    EXPECT_FALSE(document->IsModified());
}

TEST_F(StyleBar, SizeOutsideTheSpinRangeIsShownAndKept)
{
    // The size spin ends at 200. Showing the text and writing it back must not cut 300 down to
    // that.
    Record(0).lfHeight = 300;
    Text(0).ApplyStyle(&Record(0), Text(0).m_crText, 0);
    Pick(0);
    EXPECT_EQ(bar.Edit(1000)->text(), QStringLiteral("300"));
    EXPECT_EQ(Record(0).lfHeight, 300);
    EXPECT_EQ(Text(0).m_lf.lfHeight, 300);
}

TEST_F(StyleBar, ItalicShadowAndColoursReachTextAndRecord)
{
    Pick(0);
    bar.Check(1002)->click();
    EXPECT_EQ(Record(0).lfItalic, 1);
    bar.Check(1002)->click();
    EXPECT_EQ(Record(0).lfItalic, 0);
    bar.Check(1019)->click();
    EXPECT_EQ(Card().m_bShadow[0], 1);
    EXPECT_EQ(Text(0).m_bShadow, 1);

    dialogs.colour = [](const QColor&) { return QColor(10, 20, 30); };
    bar.Button(1013)->click();
    EXPECT_EQ(Card().m_TextStyle[0].m_byRed, 10);
    EXPECT_EQ(Card().m_TextStyle[0].m_byBlue, 30);
    // The record keeps the colour as separate bytes, the text as one RGB value.
    EXPECT_EQ(Text(0).m_crText, RGB(10, 20, 30));
    bar.Button(1018)->click();
    EXPECT_EQ(Card().m_byShadowGreen[0], 20);
    EXPECT_EQ(Text(0).m_crShadow, RGB(10, 20, 30));

    // A cancelled colour dialog changes nothing.
    dialogs.colour = [](const QColor&) { return std::nullopt; };
    bar.Button(1013)->click();
    EXPECT_EQ(Text(0).m_crText, RGB(10, 20, 30));
    // The dialog is opened with the text's present colour, here the one picked before.
    EXPECT_EQ(dialogs.ColourRequests().back(), QColor(10, 20, 30));
    EXPECT_TRUE(document->IsModified());
}

TEST_F(StyleBar, FontStyleToolShowsTheWindowsBarAndAnotherToolHidesIt)
{
    // The fixture's own view is dropped first, because the frame gets a new view of the same
    // document.
    view.reset();
    CChildFrame frame(document.get());
    auto* cardView = new CHagiroView(document.get());
    frame.SetView(cardView);
    frame.OnCreate();
    cardView->OnInitialUpdate();
    frame.show();
    QImage image(cardView->ScrollSize(), QImage::Format_RGB32);
    QPainter painter(&image);
    cardView->OnDraw(painter);

    const auto mouse = [cardView](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        const QPointF point(cardView->CardToView(at));
        // Mouse events go to the viewport, so the card point is converted to view coordinates for
        // the local position and then to the screen for the global one.
        QMouseEvent event(type, point, cardView->viewport()->mapToGlobal(point), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(cardView->viewport(), &event);
    };
    const QPoint onText(Text0Centre(*cardView));
    document->SetToolMode(TOOL_FONT_STYLE);
    mouse(QEvent::MouseButtonPress, onText, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, onText, Qt::LeftButton, Qt::NoButton);
    CMojiStyleBar* shown = frame.StyleBar();
    // ASSERT, because the lines below use the pointer.
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(cardView->Session().StyleBar().slot, 0);
    shown->Check(1021)->click();
    EXPECT_EQ(Record(0).lfWeight, 700);

    document->SetToolMode(TOOL_MOVE);
    // By the first mouse move with the new tool, with no button held, the bar must be gone and the
    // session must know it.
    mouse(QEvent::MouseMove, onText, Qt::NoButton, Qt::NoButton);
    EXPECT_FALSE(shown->isVisible());
    EXPECT_FALSE(cardView->Session().StyleBar().shown);
}

}  // namespace
