// Picture operations applied by a press on the card: the dialogs answered through their real
// controls, the confirmation answered by the scripted message service, and what the card records.

#include "EditorFixture.h"

#include <QCheckBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include <cstring>
#include <functional>

#include "card/ToolTable.h"
#include "editor/CHenkeiDlg.h"
#include "editor/CKaitenDlg.h"
#include "editor/CSukashiDlg.h"
#include "editor/OperationDialogService.h"
#include "editor/PictureOperationApplier.h"
#include "editor/PictureOperationTools.h"

using namespace editor_test;

namespace {

// Decodes the confirmation text from UTF-8 into a QString, so the tests compare against the
// program's own constant and not a second copy of the wording.
QString Confirm()
{
    return QString::fromUtf8(kMsgConfirmResult);
}

// Holds one card with one picture in slot 0. A test first sets whatever card records it needs,
// then calls Open, then scripts the dialogs and presses a tool on the picture; results are read
// from the card records, the slot's pixels and the recorded message boxes.
class PictureOperations : public EditorFixture {
protected:
    void SetUp() override
    {
        NewCard(CARD_VERTICAL);
        Card().m_nSenderShow.fill(0);
        // Tests rely on these numbers: a 40 by 30 picture makes the scaling results exact, and 50
        // and 60 are the left and top expected after a restore.
        SetPicture(0, WriteBmp("p.bmp", 40, 30), 50, 60);
    }

    // Kept apart from SetUp so that a test can change the records first, for example a stored
    // angle of 10; the first draw then applies them. The modified flag is cleared last, so a later
    // IsModified speaks only for what the tools did.
    void Open()
    {
        OpenView();
        Draw();
        PictureOperationApplier::AttachTo(view->Session(), view.get());
        document->SetModifiedFlag(false);
    }

    // Draws the card as the view does; the draw replays what a reload or a restore left pending.
    static void DrawView(CHagiroView& target)
    {
        // The image covers the whole scroll area and is thrown away unread; only the side effects
        // of OnDraw on the pictures matter here.
        QImage image(target.ScrollSize(), QImage::Format_RGB32);
        QPainter painter(&image);
        target.OnDraw(painter);
    }
    void Draw() { DrawView(*view); }

    // Worked out from the present rectangle at each call, because scaling, moving and turning
    // change it; a point kept from before an edit could miss the picture.
    QPoint Centre() const
    {
        const RECT rect = PictureRect(0);
        return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }

    // Every dialog is answered with OK after act has worked its controls.
    void AnswerDialogs(std::function<void(QDialog&)> act)
    {
        // The script captures act by value because it outlives this call. It stays in force for
        // later dialogs until another script replaces it.
        dialogs.dialog = [act](QDialog& shown) {
            act(shown);
            // The result is read after the click, so act must only work the controls and leave the
            // dialog open.
            shown.findChild<QPushButton*>(QStringLiteral("button1"))->click();
            return shown.result();
        };
    }
    void RotateBy(int angle)
    {
        AnswerDialogs([angle](QDialog& shown) {
            auto* bar = shown.findChild<QScrollBar*>(QStringLiteral("scroll1003"));
            // Imitates a drag: sliderMoved is emitted only while the slider is down, and letting
            // go emits sliderReleased and commits the position. A plain setValue would send
            // neither signal. The position is clamped to the bar's range.
            bar->setSliderDown(true);
            bar->setSliderPosition(angle);
            bar->setSliderDown(false);
        });
        Tool(TOOL_ROTATE);
        Click(Centre());
        // After a No the picture is complete again only once drawn, so callers can compare pixels
        // straight after this returns.
        Draw();
    }
    // Both values are percentages of the present size, x on bar 1003 and y on bar 1002.
    // ScaleBy(50, 100) halves the width and keeps the height.
    void ScaleBy(int x, int y)
    {
        AnswerDialogs([x, y](QDialog& shown) {
            for (const auto& [id, value] : {std::pair{1003, x}, std::pair{1002, y}}) {
                auto* bar = shown.findChild<QScrollBar*>(QStringLiteral("scroll%1").arg(id));
                bar->setSliderDown(true);
                bar->setSliderPosition(value);
                bar->setSliderDown(false);
            }
        });
        Tool(TOOL_SCALE);
        Click(Centre());
        Draw();
    }

    // Returns a copy, so a snapshot taken before an edit stays valid when the picture's own block
    // is changed or replaced.
    std::vector<uint8_t> Pixels() const
    {
        const DibBlock& dib = view->Session().PictureSlot(0)->Dib();
        return std::vector<uint8_t>(dib.Data(), dib.Data() + dib.Size());
    }

    ScriptedOperationDialogs dialogs;
};

TEST_F(PictureOperations, RotationsAddUpWithoutReducingTheAngle)
{
    Open();
    RotateBy(100);
    RotateBy(100);
    // The sum 100 + 100 is kept as 200 and not folded into -160; the sign flag therefore stays 0.
    EXPECT_EQ(Card().m_nImgAngle[0], 200);
    EXPECT_EQ(Card().m_bImgAngleNeg[0], 0);
    ASSERT_EQ(messages.Boxes().size(), 2u);
    EXPECT_EQ(messages.Boxes()[0].request.text, Confirm());
    EXPECT_EQ(messages.Boxes()[0].request.caption, QStringLiteral("回転確認"));
    EXPECT_EQ(messages.Boxes()[0].request.buttons, MsgButtons::YesNo);
    EXPECT_TRUE(document->IsModified());
}

TEST_F(PictureOperations, NegativeRotationPastZeroSetsTheSign)
{
    Card().m_nImgAngle[0] = 10;
    Open();
    RotateBy(-30);
    // 10 - 30 gives -20, which the card stores as the magnitude 20 with the sign flag set to 1.
    EXPECT_EQ(Card().m_nImgAngle[0], 20);
    EXPECT_EQ(Card().m_bImgAngleNeg[0], 1);
}

TEST_F(PictureOperations, NoAfterRotationRestoresThePictureAtItsStoredPlace)
{
    Card().m_nImgAngle[0] = 10;
    Open();
    // Taken after Open has replayed the stored 10 degrees, so the No must bring back the already
    // turned picture, not the one in the file.
    const std::vector<uint8_t> before = Pixels();
    const RECT rect = PictureRect(0);
    messages.Answer(MsgResult::No);
    RotateBy(45);
    EXPECT_EQ(Pixels(), before);
    const RECT after = PictureRect(0);
    EXPECT_EQ(after.left, rect.left);
    EXPECT_EQ(after.top, rect.top);
    EXPECT_EQ(after.right, rect.right);
    EXPECT_EQ(after.bottom, rect.bottom);
    EXPECT_EQ(Card().m_nImgAngle[0], 10);
    EXPECT_EQ(Card().m_nImgState[0], IMG_PRESENT);
    EXPECT_FALSE(document->IsModified());
}

TEST_F(PictureOperations, AMirroredPictureRotatesWithoutAWarning)
{
    // The card keeps the order of its edits, so mirroring before turning reopens as shown.
    Card().m_wImgMirror[0] = 1;
    Open();
    RotateBy(10);
    RotateBy(10);
    // Comparing the full list of texts also rules out extra boxes: one confirmation per rotation
    // and nothing else.
    EXPECT_EQ(Texts(messages), (std::vector<QString>{Confirm(), Confirm()}));
    EXPECT_EQ(Card().m_nImgAngle[0], 20);
    EXPECT_EQ(dialogs.DialogRuns(), 2);
}

TEST_F(PictureOperations, ScaleShrinksThePresentSizeAndMultipliesTheRecord)
{
    Open();
    ScaleBy(50, 50);
    ScaleBy(50, 100);
    // The records multiply: 50% of 50% is 25 across, and 100% of 50% is 50 down. The picture goes
    // from 40 by 30 to 20 by 15, then to 10 by 15.
    EXPECT_EQ(Card().m_nImgScaleX[0], 25);
    EXPECT_EQ(Card().m_nImgScaleY[0], 50);
    const RECT rect = PictureRect(0);
    EXPECT_EQ(rect.right - rect.left, 10);
    EXPECT_EQ(rect.bottom - rect.top, 15);
    EXPECT_EQ(messages.Boxes().back().request.caption, QStringLiteral("変形確認"));
}

// A row that disagrees with the tool table or the operation table leaves a tool doing nothing, a
// dialog asking for arguments the operation does not take, or an undo that cannot go back.
TEST(PictureOperationTools, EveryPictureToolHasOneConsistentRow)
{
    for (const ToolDescriptor& tool : ToolDescriptors()) {
        const PictureOperationTool* row = PictureOperationToolFor(tool.mode);
        // Checks both directions: a picture tool without a row fails, and so does a row for a tool
        // of another group.
        EXPECT_EQ(row != nullptr, tool.group == ToolGroup::Pictures) << tool.menuText;
        if (!row)
            continue;
        const PictureEditDescriptor* operation = FindPictureEdit(row->kind);
        ASSERT_NE(operation, nullptr) << tool.menuText;
        EXPECT_EQ(AsksForArguments(*row), !operation->arguments.empty()) << tool.menuText;
        // Only an operation that takes itself back may skip the copy and the question.
        if (row->flow == OperationFlow::AtOnce) {
            EXPECT_TRUE(IsSelfInverse(row->kind)) << tool.menuText;
        }
        // Compares each row with those of all other tools, so two tools can't lead to the same
        // kind of edit.
        for (const ToolDescriptor& other : ToolDescriptors()) {
            const PictureOperationTool* otherRow = PictureOperationToolFor(other.mode);
            if (other.mode != tool.mode && otherRow) {
                EXPECT_NE(otherRow->kind, row->kind) << tool.menuText << " / " << other.menuText;
            }
        }
    }
    EXPECT_EQ(PictureOperationToolFor(TOOL_MOVE), nullptr);
}

// No answer is scripted here, so the dialogs end without OK. The eight runs match the eight modes
// in the list, and the empty message list shows that the confirmation is not reached after a
// cancel.
TEST_F(PictureOperations, CancelledDialogsChangeNothing)
{
    Open();
    const std::vector<uint8_t> before = Pixels();
    for (ToolMode mode : {TOOL_ROTATE, TOOL_SCALE, TOOL_WATERMARK, TOOL_BRIGHTNESS, TOOL_CONTRAST, TOOL_COLORIZE,
                          TOOL_GRADATION, TOOL_TRAPEZOID}) {
        Tool(mode);
        Click(Centre());
        EXPECT_EQ(Pixels(), before) << mode;
    }
    EXPECT_EQ(dialogs.DialogRuns(), 8);
    EXPECT_TRUE(messages.Boxes().empty());
    EXPECT_FALSE(document->IsModified());
}

TEST_F(PictureOperations, RecordingOperationsStoreTheirResult)
{
    Open();
    Tool(TOOL_GRAYSCALE);
    Click(Centre());
    EXPECT_EQ(Card().m_wImgGray[0], 1);
    EXPECT_EQ(messages.Boxes().back().request.caption, QStringLiteral("グレースケール確認"));

    AnswerDialogs([](QDialog& shown) {
        // The dialog opens with check1002 set; clicking check1012 changes the choice, and the card
        // then records 8. Accepting the dialog untouched records 1, as the test of every kind of
        // edit shows.
        EXPECT_TRUE(shown.findChild<QCheckBox*>(QStringLiteral("check1002"))->isChecked());
        shown.findChild<QCheckBox*>(QStringLiteral("check1012"))->click();
    });
    Tool(TOOL_WATERMARK);
    Click(Centre());
    EXPECT_EQ(Card().m_wImgPattern[0], 8);
    EXPECT_EQ(messages.Boxes().back().request.caption, QStringLiteral("透明処理確認"));
    EXPECT_TRUE(document->IsModified());
}

TEST_F(PictureOperations, ColourOperationsAskAndMarkTheCardModified)
{
    Open();
    // An empty act accepts each dialog with the values it starts with.
    AnswerDialogs([](QDialog&) {});
    for (ToolMode mode : {TOOL_BRIGHTNESS, TOOL_CONTRAST, TOOL_COLORIZE, TOOL_GRADATION, TOOL_TRAPEZOID, TOOL_SEPIA,
                          TOOL_GOLD, TOOL_COPPER}) {
        // Cleared on each pass so that the count of one belongs to this tool alone.
        messages.Clear();
        Tool(mode);
        Click(Centre());
        ASSERT_EQ(messages.Boxes().size(), 1u) << mode;
        EXPECT_EQ(messages.Boxes()[0].request.caption, QStringLiteral("確認")) << mode;
    }
    EXPECT_TRUE(document->IsModified());
}

TEST_F(PictureOperations, NoAfterAColourOperationRestoresThePixels)
{
    Open();
    const std::vector<uint8_t> before = Pixels();
    messages.Answer(MsgResult::No);
    Tool(TOOL_SEPIA);
    Click(Centre());
    // The draw completes the restore; the pixels are compared only after it.
    Draw();
    EXPECT_EQ(Pixels(), before);
    EXPECT_EQ(PictureRect(0).left, 50);
    EXPECT_EQ(PictureRect(0).top, 60);
}

TEST_F(PictureOperations, DirectOperationsNeverAsk)
{
    Open();
    const std::vector<uint8_t> before = Pixels();
    for (ToolMode mode : {TOOL_RGB_SHIFT, TOOL_FLIP, TOOL_INVERT}) {
        Tool(mode);
        Click(Centre());
    }
    EXPECT_NE(Pixels(), before);
    EXPECT_TRUE(messages.Boxes().empty());
    EXPECT_TRUE(document->IsModified());
    // Reset so that the next check of the flag is earned by the mirror alone.
    document->SetModifiedFlag(false);

    Tool(TOOL_MIRROR);
    Click(Centre());
    EXPECT_EQ(Card().m_wImgMirror[0], 1);
    EXPECT_TRUE(document->IsModified());
    // A second press takes the mirror back, so the record goes from 1 to 0 and doesn't count
    // upwards.
    Click(Centre());
    EXPECT_EQ(Card().m_wImgMirror[0], 0);
    EXPECT_TRUE(messages.Boxes().empty());
}

TEST_F(PictureOperations, SavedEditsReopenIdentical)
{
    Open();
    ScaleBy(80, 60);
    Tool(TOOL_MOVE);
    Press(Centre());
    MoveTo(Centre() + QPoint(7, 5));
    Release(Centre() + QPoint(7, 5));
    RotateBy(-30);
    Tool(TOOL_MIRROR);
    Click(Centre());
    Draw();
    const QString path = Path(QStringLiteral("card.pst"));
    ASSERT_TRUE(document->OnSaveDocument(path));

    // The second document and view live beside the first, so both pictures can be compared
    // directly. The view is built on the document and declared after it, so it is destroyed first.
    PostcardDocument reopened;
    reopened.OnOpenDocument(path);
    CHagiroView again(&reopened);
    again.OnInitialUpdate();
    again.resize(again.sizeHint());
    again.show();
    DrawView(again);
    const RECT first = PictureRect(0);
    const RECT second = again.Session().PictureSlot(0)->ImageRect();
    EXPECT_EQ(second.left, first.left);
    EXPECT_EQ(second.top, first.top);
    EXPECT_EQ(second.right, first.right);
    EXPECT_EQ(second.bottom, first.bottom);
    EXPECT_EQ(reopened.Card().m_nImgAngle[0], 30);
    EXPECT_EQ(reopened.Card().m_bImgAngleNeg[0], 1);
    EXPECT_EQ(reopened.Card().m_wImgMirror[0], 1);
    const DibBlock& a = view->Session().PictureSlot(0)->Dib();
    const DibBlock& b = again.Session().PictureSlot(0)->Dib();
    // Must stop the test on a mismatch, since memcmp reads a.Size() bytes from both blocks.
    ASSERT_EQ(a.Size(), b.Size());
    EXPECT_EQ(std::memcmp(a.Data(), b.Data(), a.Size()), 0);
}

// Every kind of edit, mirror before rotation among them, in an order the records cannot replay.
TEST_F(PictureOperations, EveryKindOfEditReopensAsShownAndWithoutTheBlockAsTheRecordsSay)
{
    Open();
    AnswerDialogs([](QDialog&) {});
    const std::vector<ToolMode> modes = {TOOL_MIRROR,    TOOL_SEPIA,     TOOL_BRIGHTNESS, TOOL_FLIP,     TOOL_INVERT,
                                         TOOL_CONTRAST,  TOOL_COLORIZE,  TOOL_GOLD,       TOOL_COPPER,   TOOL_RGB_SHIFT,
                                         TOOL_TRAPEZOID, TOOL_GRADATION, TOOL_GRAYSCALE,  TOOL_WATERMARK};
    for (ToolMode mode : modes) {
        Tool(mode);
        Click(Centre());
        Draw();
    }
    ScaleBy(90, 70);
    RotateBy(25);
    // Each press adds one entry: 14 modes plus the scale and the rotation make 16.
    EXPECT_EQ(Card().m_imgEdits[0].edits.size(), modes.size() + 2);
    EXPECT_TRUE(document->IsModified());

    const QString path = Path(QStringLiteral("every.pst"));
    ASSERT_TRUE(document->OnSaveDocument(path));
    EXPECT_FALSE(document->IsModified());

    // The document and view exist only inside this call, so check must do all its comparing before
    // it returns and keep no reference to the clip.
    auto reopen = [this](const QString& file, auto&& check) {
        PostcardDocument reopened;
        reopened.OnOpenDocument(file);
        CHagiroView again(&reopened);
        again.OnInitialUpdate();
        again.resize(again.sizeHint());
        again.show();
        DrawView(again);
        check(reopened, *again.Session().PictureSlot(0));
    };
    reopen(path, [this](PostcardDocument&, CClipDIB2& clip) {
        const RECT first = PictureRect(0);
        const RECT second = clip.ImageRect();
        EXPECT_EQ(second.left, first.left);
        EXPECT_EQ(second.top, first.top);
        EXPECT_EQ(second.right, first.right);
        EXPECT_EQ(second.bottom, first.bottom);
        const DibBlock& a = view->Session().PictureSlot(0)->Dib();
        ASSERT_EQ(a.Size(), clip.Dib().Size());
        EXPECT_EQ(std::memcmp(a.Data(), clip.Dib().Data(), a.Size()), 0);
        EXPECT_EQ(clip.PatternOn(), view->Session().PictureSlot(0)->PatternOn());
    });

    // The same card cut off after its records: the records' fixed replay, as before the block.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    const qsizetype blockAt = bytes.indexOf("HGREDITS");
    // indexOf gives -1 when the marker is absent, so this stops the test before a negative offset
    // is used for the cut.
    ASSERT_GT(blockAt, 0);
    const QString cut = Path(QStringLiteral("cut.pst"));
    ASSERT_TRUE(WriteBytes(cut, std::vector<uint8_t>(bytes.begin(), bytes.begin() + blockAt)));
    reopen(cut, [](PostcardDocument& reopened, CClipDIB2& clip) {
        const CHagiroDoc& card = reopened.Card();
        EXPECT_FALSE(card.m_imgEdits[0].active);
        EXPECT_EQ(card.m_nImgAngle[0], 25);
        EXPECT_EQ(card.m_wImgMirror[0], 1);
        EXPECT_EQ(card.m_wImgGray[0], 1);
        EXPECT_EQ(card.m_wImgPattern[0], 1);
        EXPECT_EQ(card.m_nImgScaleX[0], 90);
        EXPECT_EQ(card.m_nImgScaleY[0], 70);
        // Scaled from the start, turned once by the total, mirrored, grey, watermarked.
        std::unique_ptr<CClipDIB2> expected;
        ASSERT_EQ(ReloadPicture(expected, card.m_strImgPath[0]), 1);
        // The order matters, as each step works on the result of the one before. Sepia, flip,
        // invert and the other colour edits take no part in this replay, so the cut card differs
        // from the picture that was saved.
        expected->SetScale(90, 70);
        expected->MoveTo(card.m_nImgX[0], card.m_nImgY[0]);
        expected->Rotate(100, 25, true, 282, 410);
        expected->MirrorLeftRight();
        expected->ToGrayscale();
        expected->SetPattern(0);
        EXPECT_EQ(clip.ImageRect().right, expected->ImageRect().right);
        EXPECT_EQ(clip.ImageRect().bottom, expected->ImageRect().bottom);
        ASSERT_EQ(clip.Dib().Size(), expected->Dib().Size());
        EXPECT_EQ(std::memcmp(clip.Dib().Data(), expected->Dib().Data(), clip.Dib().Size()), 0);
        EXPECT_TRUE(clip.PatternOn());
    });
}

}  // namespace

TEST_F(PictureOperations, APhotographIsRotatedAsideAndComesOutAsTheCardReplaysIt)
{
    // A photograph large enough to be edited on a copy off the window's thread, with a watermark.
    QImage photo(1200, 900, QImage::Format_RGB32);
    // Each channel follows its own formula, so displaced pixels show up in the comparison; x 10
    // and y 20 give 90, 60 and 30.
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb((x * 7 + y) & 0xFF, (y * 3) & 0xFF, (x ^ y) & 0xFF));
    ASSERT_TRUE(photo.save(Path("photo.bmp"), "BMP"));
    SetPicture(0, Path("photo.bmp").toStdString(), 50, 60);
    Card().m_wImgPattern[0] = 3;
    Open();
    // Kept only to compare addresses later; it must not be dereferenced once the second rotation
    // has put another object in the slot.
    const CClipDIB2* before = view->Session().PictureSlot(0).get();
    const std::vector<uint8_t> original = Pixels();
    const RECT placed = PictureRect(0);

    // This answer serves one box only: the second rotation below is accepted without a new one.
    messages.Answer(MsgResult::No);
    RotateBy(30);
    EXPECT_EQ(Pixels(), original);
    EXPECT_EQ(PictureRect(0).left, placed.left);
    EXPECT_FALSE(document->IsModified());

    RotateBy(30);
    const CClipDIB2& turned = *view->Session().PictureSlot(0);
    EXPECT_NE(&turned, before);  // the copy took the picture's place
    EXPECT_EQ(Card().m_nImgAngle[0], 30);
    EXPECT_EQ(turned.ImageRect().left, placed.left);
    EXPECT_EQ(turned.ImageRect().top, placed.top);
    ASSERT_TRUE(turned.PatternOn());
    const auto bytes = [](const DibBlock& block) {
        return std::vector<uint8_t>(block.Data(), block.Data() + block.Size());
    };
    // Pixels, mask, pattern and rectangle are all copied out, because turned refers to an object
    // that goes away with the view.
    const std::vector<uint8_t> pixels = bytes(turned.Dib());
    ASSERT_NE(turned.ShownMask(), nullptr);
    const std::vector<uint8_t> mask = bytes(*turned.ShownMask());
    const std::vector<uint8_t> pattern = bytes(turned.Pattern());
    const RECT shown = turned.ImageRect();

    // The card opened again replays the rotation on the picture in place: the same picture.
    ASSERT_TRUE(document->OnSaveDocument(Path("turned.pst")));
    // The view goes first, since it works on the document that the next line replaces.
    view.reset();
    document = std::make_unique<PostcardDocument>();
    ASSERT_TRUE(document->OnOpenDocument(Path("turned.pst")));
    OpenView();
    const CClipDIB2& replayed = *view->Session().PictureSlot(0);
    EXPECT_EQ(bytes(replayed.Dib()), pixels);
    ASSERT_NE(replayed.ShownMask(), nullptr);
    EXPECT_EQ(bytes(*replayed.ShownMask()), mask);
    EXPECT_EQ(bytes(replayed.Pattern()), pattern);
    EXPECT_EQ(replayed.ImageRect().right - replayed.ImageRect().left, shown.right - shown.left);
    EXPECT_EQ(replayed.ImageRect().bottom - replayed.ImageRect().top, shown.bottom - shown.top);
}
