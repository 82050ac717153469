// The 「スタンプ」 palette on a real card window: a click puts the stamp in the middle of the card
// as one undoable step; the seal page makes the year's character by default.
#include <QInputDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "EditorFixture.h"
#include "editor/StampPalette.h"

namespace {

using namespace editor_test;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class StampPaletteTest : public EditorFixture {};

TEST_F(StampPaletteTest, AClickPutsTheStampInTheMiddleAsOneStep)
{
    NewCard(CARD_HORIZONTAL);
    OpenView();
    // The palette only hands over a finished stamp. The callback reaches the view through the
    // fixture, so the view must be open when a stamp is clicked.
    StampPalette palette(2027, [this](const CardStamp& stamp) { view->ImportStamp(stamp); });
    ASSERT_GE(palette.Ornaments()->count(), 15 + 12);
    ASSERT_GE(palette.Emoji()->count(), 7);

    // The list's itemClicked signal is emitted directly in place of a mouse click, so the palette
    // never has to be shown.
    palette.Ornaments()->itemClicked(palette.Ornaments()->item(1));  // 富士山
    palette.Emoji()->itemClicked(palette.Emoji()->item(0));  // 🐑
    std::vector<CardStamp> stamps = CardStampsOf(Card());
    ASSERT_EQ(stamps.size(), 2u);
    EXPECT_EQ(stamps[0].kind, StampKind::Fuji);
    EXPECT_EQ(stamps[1].kind, StampKind::Emoji);
    EXPECT_EQ(stamps[1].text, "🐑");
    const QPoint centre = view->CardRect().center();
    // A stamp's x and y are its centre, not its top left corner.
    EXPECT_EQ(QPoint(stamps[0].x, stamps[0].y), centre);
    EXPECT_TRUE(document->IsModified());

    view->UndoStack().Undo();
    ASSERT_EQ(CardStampsOf(Card()).size(), 1u);
    view->UndoStack().Undo();
    EXPECT_TRUE(CardStampsOf(Card()).empty());
    // With the last stamp undone the extension block must go as well. An empty block left behind
    // would make the card differ from one that never had a stamp.
    EXPECT_EQ(Card().m_extensionBlocks.Find(kStampBlockMarker), nullptr);
}

TEST_F(StampPaletteTest, TheSealIsTheYearsAnimalUntilOtherCharactersAreGiven)
{
    NewCard();
    OpenView();
    // 2028 is a year of the monkey, whose character is 申.
    StampPalette palette(2028, [this](const CardStamp& stamp) { view->ImportStamp(stamp); });
    EXPECT_EQ(palette.Seal().text, "申");
    // Read before the click, because pressing the seal changes the seed for the next one.
    const uint32_t first = palette.Seal().seed;
    // findChild without a name takes the first push button it meets, so the test relies on that
    // being the seal's button.
    palette.findChild<QPushButton*>()->click();
    EXPECT_NE(palette.Seal().seed, first);  // each seal pressed wears its own way
    const std::vector<CardStamp> stamps = CardStampsOf(Card());
    ASSERT_EQ(stamps.size(), 1u);
    EXPECT_EQ(stamps[0].kind, StampKind::Seal);
    EXPECT_EQ(stamps[0].text, "申");
}

TEST_F(StampPaletteTest, TheMoveToolDragsAStampAndTheRemoveToolTakesItOff)
{
    NewCard();
    OpenView();
    CardStamp sheep;
    sheep.kind = StampKind::Eto;
    sheep.variant = 7;
    view->ImportStamp(sheep);
    // The import chooses the position, so the stamp is read back from the card rather than taken
    // from sheep.
    const CardStamp placed = CardStampsOf(Card()).at(0);
    // Gripped 5 off the centre on both axes: the stamp must move by the length of the drag, (40,
    // 30), and not jump with its centre to the pointer.
    const QPoint from(placed.x + 5, placed.y + 5);

    // With Alt the drag does not snap to guides.
    Tool(TOOL_MOVE);
    Press(from);
    MoveFreelyTo(from + QPoint(20, 10));
    MoveFreelyTo(from + QPoint(40, 30));
    Release(from + QPoint(40, 30));
    const CardStamp moved = CardStampsOf(Card()).at(0);
    EXPECT_EQ(QPoint(moved.x, moved.y), QPoint(placed.x + 40, placed.y + 30));
    EXPECT_EQ(view->UndoStack().UndoText(), QStringLiteral("移動"));
    view->UndoStack().Undo();
    EXPECT_EQ(CardStampsOf(Card()).at(0), placed);

    // A drag never takes the stamp's centre off the card.
    Press(from);
    MoveTo(from + QPoint(-400, 0));
    Release(from + QPoint(-400, 0));
    // Only x is checked here, since a plain MoveTo may snap to guides.
    EXPECT_EQ(CardStampsOf(Card()).at(0).x, view->CardRect().left());

    Tool(TOOL_REMOVE);
    const CardStamp edge = CardStampsOf(Card()).at(0);
    // The centre now lies on the card's left edge, so the press goes 3 to the right of it, onto
    // the half of the stamp that is still on the card.
    Press(QPoint(edge.x + 3, edge.y));
    EXPECT_TRUE(CardStampsOf(Card()).empty());
    view->UndoStack().Undo();
    EXPECT_EQ(CardStampsOf(Card()).size(), 1u);
}

// Answers the next input dialog with value, or cancels it.
void AnswerNextInput(std::optional<int> value)
{
    // Must be called before the press that opens the dialog: the press does not return until the
    // dialog closes, and the dialog's own event loop is what runs this timer. The value is
    // captured by copy, because this function has returned by then.
    QTimer::singleShot(0, [value] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QInputDialog*>(widget);
            // Top-level widgets can include dialogs that are already closed; only the visible one
            // is answered.
            if (dialog == nullptr || !dialog->isVisible())
                continue;
            if (value) {
                dialog->setIntValue(*value);
                dialog->accept();
            } else {
                dialog->reject();
            }
        }
    });
}

TEST_F(StampPaletteTest, TheScaleAndRotateToolsAskForTheStampsSizeAndAngle)
{
    NewCard();
    OpenView();
    CardStamp fuji;
    fuji.kind = StampKind::Fuji;
    fuji.width = 80;
    fuji.height = 60;
    view->ImportStamp(fuji);
    const CardStamp placed = CardStampsOf(Card()).at(0);
    const QPoint on(placed.x, placed.y);

    Tool(TOOL_SCALE);
    AnswerNextInput(150);
    Press(on);
    CardStamp now = CardStampsOf(Card()).at(0);
    // The answer is a percentage: 150 % of 80 by 60 gives 120 by 90.
    EXPECT_EQ(now.width, 120);
    EXPECT_EQ(now.height, 90);
    EXPECT_EQ(QPoint(now.x, now.y), on);  // about its centre
    EXPECT_EQ(view->UndoStack().UndoText(), QStringLiteral("変形"));

    Tool(TOOL_ROTATE);
    AnswerNextInput(-30);
    Press(on);
    // The dialog asks for degrees and the stamp stores tenths of a degree, so -30 becomes -300.
    EXPECT_EQ(CardStampsOf(Card()).at(0).angle, -300);
    AnswerNextInput(std::nullopt);  // cancelled: nothing changes and no step is added
    Press(on);
    EXPECT_EQ(CardStampsOf(Card()).at(0).angle, -300);
    EXPECT_EQ(view->UndoStack().UndoText(), QStringLiteral("回転"));
    // One undo for the rotation and one for the scaling. Had the cancelled dialog added a step,
    // two would not reach the placed stamp.
    view->UndoStack().Undo();
    view->UndoStack().Undo();
    EXPECT_EQ(CardStampsOf(Card()).at(0), placed);
}

}  // namespace
