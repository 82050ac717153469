// The card window's undo history through the real view: every kind of change undone and redone
// gives back the same pixels and the same saved bytes; a drag is one step; the modified mark
// follows the saved state; a refused operation leaves no step; the byte budget drops the oldest.

#include "EditorFixture.h"

#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include "card/SenderBlock.h"
#include "editor/OperationDialogService.h"
#include "editor/PictureOperationApplier.h"
#include "model/Archive.h"
#include "model/PictureEdit.h"

using namespace editor_test;

namespace {

class Undo : public EditorFixture {
protected:
    void SetUp() override
    {
        NewCard(CARD_VERTICAL);
        // Red with a green corner, so that mirroring and flipping show.
        DibBlock picture = SolidDib(40, 30, 200, 0, 0);
        const DibBlock corner = SolidDib(40, 30, 0, 150, 0);
        const size_t stride = 40 * 3;
        for (size_t row = 0; row < 8; ++row)
            std::copy_n(corner.Data() + kInfoHeaderSize + row * stride, 10 * 3,
                        picture.Data() + kInfoHeaderSize + row * stride);
        SetPicture(0, WritePicture(QStringLiteral("p.bmp"), BmpFile(picture)), 50, 60);
        SetText(0, "abc", 60, 250);
        Card().m_nSenderShow.fill(0);
        Card().m_strSender[SENDER_FAMILY1] = "Taro";
        OpenView();
        PictureOperationApplier::AttachTo(view->Session(), view.get());
        // Every operation dialog is answered with OK after its scroll bars are moved off their start.
        dialogs.dialog = [](QDialog& shown) {
            for (QScrollBar* bar : shown.findChildren<QScrollBar*>()) {
                bar->setSliderDown(true);
                bar->setSliderPosition(bar->minimum() + (bar->maximum() - bar->minimum()) * 3 / 4);
                bar->setSliderDown(false);
            }
            shown.findChild<QPushButton*>(QStringLiteral("button1"))->click();
            return shown.result();
        };
    }

    using State = CardSnapshot;
    State Now() { return Snapshot(); }

    QPoint Centre(int slot = 0) const
    {
        const RECT rect = PictureRect(slot);
        return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }
    void Drag(QPoint from, QPoint to)
    {
        Tool(TOOL_MOVE);
        Press(from);
        MoveFreelyTo(from + (to - from) / 3);
        MoveFreelyTo(from + 2 * (to - from) / 3);
        MoveFreelyTo(to);
        Release(to);
    }
    CmdUI Update(int id) const
    {
        CmdUI ui;
        ui.id = id;
        view->UpdateCommand(ui);
        return ui;
    }
    CardUndoStack& History() { return view->UndoStack(); }

    ScriptedOperationDialogs dialogs;
};

TEST_F(Undo, EveryKindOfChangeGoesBackAndForthExactly)
{
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const auto tool = [this](ToolMode mode) {
        return [this, mode] {
            Tool(mode);
            Click(Centre());
        };
    };
    // Every picture operation of the table, under the title its row gives the step.
    std::vector<Case> cases;
    for (const PictureEditDescriptor& row : PictureEditDescriptors())
        if (row.offeredAsTool)
            cases.push_back({row.title, tool(row.mode)});
    const std::vector<Case> others = {
        {"移動", [this] { Drag(Centre(), Centre() + QPoint(30, 40)); }},
        {"複写", tool(TOOL_COPY)},
        {"除去",
         [this, tool] {
             messages.Answer(MsgResult::Yes);
             tool(TOOL_REMOVE)();
         }},
        {"差出人", [this] { Run(ID_SENDER_FAMILY1); }},
        {"画像取り込み",
         [this] {
             fileDialogs.Answer(Path(QStringLiteral("p.bmp")));
             Run(ID_INSERT_PICTURE);
         }},
    };
    cases.insert(cases.end(), others.begin(), others.end());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const State before = Now();
        const size_t steps = History().Count();
        c.change();
        const State after = Now();
        ASSERT_EQ(History().Count(), steps + 1);
        EXPECT_EQ(History().UndoText(), QString::fromUtf8(c.name));
        EXPECT_EQ(Update(ID_EDIT_UNDO).text, std::string("元に戻す: ") + c.name);
        EXPECT_NE(after.pixels, before.pixels);

        Run(ID_EDIT_UNDO);
        const State undone = Now();
        EXPECT_EQ(undone.pixels, before.pixels);
        EXPECT_EQ(undone.bytes, before.bytes);
        EXPECT_EQ(Update(ID_EDIT_REDO).text, std::string("やり直し: ") + c.name);

        Run(ID_EDIT_REDO);
        const State redone = Now();
        EXPECT_EQ(redone.pixels, after.pixels);
        EXPECT_EQ(redone.bytes, after.bytes);
    }
}

TEST_F(Undo, NothingToTakeBackLeavesBothCommandsDisabled)
{
    EXPECT_FALSE(Update(ID_EDIT_UNDO).enabled);
    EXPECT_FALSE(Update(ID_EDIT_REDO).enabled);
    EXPECT_EQ(Update(ID_EDIT_UNDO).text, std::string("元に戻す"));
    Tool(TOOL_MIRROR);
    Click(Centre());
    EXPECT_TRUE(Update(ID_EDIT_UNDO).enabled);
    EXPECT_FALSE(Update(ID_EDIT_REDO).enabled);
    Run(ID_EDIT_UNDO);
    EXPECT_FALSE(Update(ID_EDIT_UNDO).enabled);
    EXPECT_TRUE(Update(ID_EDIT_REDO).enabled);
}

TEST_F(Undo, ADragIsOneStep)
{
    const RECT start = PictureRect(0);
    Drag(Centre(), Centre() + QPoint(20, 10));
    ASSERT_EQ(History().Count(), 1u);
    EXPECT_EQ(PictureRect(0).left, start.left + 20);
    Run(ID_EDIT_UNDO);
    EXPECT_EQ(PictureRect(0).left, start.left);
    EXPECT_EQ(PictureRect(0).top, start.top);
    EXPECT_EQ(Card().m_nImgX[0], start.left);

    // A press without a move changes nothing and leaves no step.
    Drag(Centre(), Centre());
    EXPECT_EQ(History().Count(), 1u);
}

TEST_F(Undo, TheModifiedMarkFollowsTheSavedState)
{
    document->SetModifiedFlag(false);
    Tool(TOOL_INVERT);
    Click(Centre());
    EXPECT_TRUE(document->IsModified());
    Run(ID_EDIT_UNDO);
    EXPECT_FALSE(document->IsModified());
    Run(ID_EDIT_REDO);
    EXPECT_TRUE(document->IsModified());

    ASSERT_TRUE(document->OnSaveDocument(Path(QStringLiteral("saved.pst"))));
    EXPECT_FALSE(document->IsModified());
    Drag(Centre(), Centre() + QPoint(5, 5));
    EXPECT_TRUE(document->IsModified());
    Run(ID_EDIT_UNDO);
    EXPECT_FALSE(document->IsModified());
    Run(ID_EDIT_UNDO);
    EXPECT_TRUE(document->IsModified());
    Run(ID_EDIT_REDO);
    EXPECT_FALSE(document->IsModified());
    // Back at the saved state the window closes without asking.
    EXPECT_TRUE(document->SaveModified());
    EXPECT_TRUE(messages.Boxes().empty());
}

TEST_F(Undo, ARefusedOperationLeavesNoStep)
{
    messages.Answer(MsgResult::No);
    Tool(TOOL_SEPIA);
    Click(Centre());
    EXPECT_EQ(messages.Boxes().size(), 1u);
    EXPECT_FALSE(History().CanUndo());
    EXPECT_FALSE(document->IsModified());
    // A cancelled dialog neither.
    dialogs.dialog = {};
    Tool(TOOL_ROTATE);
    Click(Centre());
    EXPECT_FALSE(History().CanUndo());
}

TEST_F(Undo, OperationsThatUndoThemselvesKeepNoPixels)
{
    for (ToolMode mode : {TOOL_MIRROR, TOOL_FLIP, TOOL_INVERT, TOOL_SEPIA}) {
        Tool(mode);
        Click(Centre());
    }
    ASSERT_EQ(History().Count(), 4u);
    // Three steps of records only, one with the picture as it was.
    const size_t picture = ClipByteSize(view->Session().PictureSlot(0).get());
    EXPECT_EQ(History().ByteSize(), picture + 4 * sizeof(CardEditCommand));
}

TEST_F(Undo, TheByteBudgetDropsTheOldestSteps)
{
    Tool(TOOL_SEPIA);
    Click(Centre());
    const size_t oneStep = History().ByteSize();
    History().SetByteBudget(oneStep * 2 + oneStep / 2);
    const State first = Now();
    for (ToolMode mode : {TOOL_GOLD, TOOL_COPPER, TOOL_CONTRAST}) {
        Tool(mode);
        Click(Centre());
    }
    EXPECT_EQ(History().Count(), 2u);
    EXPECT_LE(History().ByteSize(), oneStep * 2 + oneStep / 2);
    EXPECT_EQ(History().UndoText(), QString::fromUtf8("コントラスト変換"));
    Run(ID_EDIT_UNDO);
    Run(ID_EDIT_UNDO);
    EXPECT_FALSE(History().CanUndo());
    // Sepia and gold were dropped: the oldest state within reach is the one after gold.
    EXPECT_NE(Now().pixels, first.pixels);
    // The saved state went with them: the card stays modified.
    EXPECT_TRUE(document->IsModified());
}

}  // namespace
