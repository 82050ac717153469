/*
 * Opens cards with pictures, texts and sender items and checks what the view draws, what the card
 * records and what survives saving and reopening. A card is filled before its view opens, because
 * opening builds the pictures from the card's fields. Images of the card area are then compared
 * pixel by pixel, between two views or with the output of the command line program. Reopening goes
 * through a document manager with its own windows, so nothing held by the first view can help the
 * second.
 */
#include "EditorFixture.h"

#include <cerrno>

#include <QMdiArea>
#include <QProcess>

#include "card/CardBackground.h"
#include "editor/MissingPhotosDialog.h"
#include "model/Archive.h"
#include "platform/ChildFrame.h"
#include "platform/DocTemplate.h"
#include "platform/DocumentManager.h"

using namespace editor_test;

namespace {

// The view's picture of the card area.
QImage CardArea(CHagiroView& view)
{
    // The copy starts at the card area's corner, so tests subtract CardRect().topLeft() from a
    // card point before reading a pixel. The view must be unscrolled for the rectangle to fit. One
    // fixed format is used because QImage counts images of different formats as unequal.
    return view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(view.CardRect());
}

// Opens cards through a document manager as the application does.
class ManagedCards {
public:
    ManagedCards()
    {
        manager.SetMdiArea(&area);
        manager.AddTemplate(std::make_unique<DocTemplate>(
            129, QStringLiteral("\nHagiro\nHagiro\nHagiro(*.pst)\n.pst\nHagiro.Document\nHagiro Document"),
            [] { return new PostcardDocument; }, [](Document* document) { return new ChildFrame(document); },
            [](Document* document) { return new CHagiroView(static_cast<PostcardDocument*>(document)); }));
        area.resize(800, 700);
        area.show();
        WaitForExposure(area);
    }
    // Documents are closed here, while the manager and the area both still exist.
    ~ManagedCards() { manager.CloseAllDocuments(); }

    // Returns null if the file does not open as a postcard or has no frame. The view is only lent:
    // it must not be used once this object is gone.
    CHagiroView* Open(const QString& path)
    {
        auto* document = qobject_cast<PostcardDocument*>(manager.OpenDocumentFile(path));
        if (!document || document->Frames().isEmpty())
            return nullptr;
        ChildFrame* frame = document->Frames().front();
        auto* view = dynamic_cast<CHagiroView*>(frame->GetView());
        // The whole card in sight, unscrolled.
        frame->resize(view->sizeHint() + QSize(40, 60));
        // Lets the new size take effect, then paints at once, so that a grab made right after this
        // call sees the whole card.
        QCoreApplication::processEvents();
        view->viewport()->repaint();
        return view;
    }

    // Declared before the manager, which points to it: members are destroyed in reverse order, so
    // the area outlives the manager.
    QMdiArea area;
    DocumentManager manager;
};

}  // namespace

TEST_F(EditorFixture, EmptyCardInDisplayModeDrawsTheBlankCardOnly)
{
    NewCard(CARD_HORIZONTAL);
    Card().m_nSenderShow.fill(0);
    Card().m_nToolMode = TOOL_DISPLAY;
    OpenView();
    const CardGeometry geometry = CardGeometryFor(CardOrientation::Horizontal);
    EXPECT_EQ(view->ScrollSize(), geometry.scrollSize);
    EXPECT_EQ(view->CardRect(), geometry.cardArea);
    // A horizontal card gives pictures 410 x 282; a vertical one has the two swapped.
    EXPECT_EQ(view->Session().PictureArea().width, 410);
    EXPECT_EQ(view->Session().PictureArea().height, 282);
    EXPECT_EQ(CardArea(*view), CardBackground(CardOrientation::Horizontal).copy(geometry.cardArea));
    EXPECT_TRUE(document->Title().startsWith(QStringLiteral("絵はがき - 無題"))) << document->Title().toStdString();
}

TEST_F(EditorFixture, FramesShowOnlyInTheModesThatActOnTheItem)
{
    NewCard(CARD_HORIZONTAL);
    Card().m_nSenderShow.fill(0);
    SetPicture(0, WriteBmp("p.bmp", 40, 40), 100, 100);
    SetText(0, "AB", 200, 100);
    OpenView();
    struct Case {
        ToolMode mode;
        bool pictureFramed;
        bool textFramed;
    };
    // Grayscale frames only the picture and text editing only the text, while sepia frames both.
    const Case cases[] = {{TOOL_DISPLAY, false, false},  {TOOL_MOVE, true, true},       {TOOL_COPY, true, true},
                          {TOOL_TEXT_EDIT, false, true}, {TOOL_GRAYSCALE, true, false}, {TOOL_SEPIA, true, true}};
    const QPoint pictureCorner = QPoint(100, 100) - view->CardRect().topLeft();
    // Read once before the loop, as changing the tool moves neither item.
    const RECT frame = view->Session().TextSlot(0)->m_rcFrame;
    const QPoint textCorner = QPoint(frame.left, frame.top) - view->CardRect().topLeft();
    for (const Case& c : cases) {
        Tool(c.mode);
        const QImage image = CardArea(*view);
        // The picture is red; its dotted frame inverts the corner pixel. The text frame is dark red.
        EXPECT_EQ(image.pixel(pictureCorner) != qRgb(200, 0, 0), c.pictureFramed) << "mode " << c.mode;
        EXPECT_EQ(image.pixel(textCorner) == qRgb(128, 0, 0), c.textFramed) << "mode " << c.mode;
    }
}

TEST_F(EditorFixture, AutoFitShrinksALargePictureByTheSmallerRatio)
{
    NewCard(CARD_VERTICAL);
    const std::string path = WriteBmp("wide.bmp", 600, 300);
    SetPicture(0, path, 20, 30);
    SetPicture(1, path, 20, 30);
    // Slot 1 has a scale of its own, different in each direction, while slot 0 is left for the fit
    // to decide.
    Card().m_nImgScaleX[1] = 50;
    Card().m_nImgScaleY[1] = 40;
    OpenView();
    EXPECT_EQ(Card().m_nImgScaleX[0], 47);  // min(282 * 100 / 600, 410 * 100 / 300)
    EXPECT_EQ(Card().m_nImgScaleY[0], 47);
    // The ratios are 47 and 136, and the smaller is used for both sides: 600 * 47 / 100 = 282 and
    // 300 * 47 / 100 = 141.
    EXPECT_EQ(PictureRect(0).right - PictureRect(0).left, 282);
    EXPECT_EQ(PictureRect(0).bottom - PictureRect(0).top, 141);
    EXPECT_EQ(PictureRect(0).left, 20);
    EXPECT_EQ(PictureRect(1).right - PictureRect(1).left, 300) << "a stored scale is applied instead";
    // The height takes its own scale: 300 * 40 / 100 = 120, against 600 * 50 / 100 = 300 for the
    // width.
    EXPECT_EQ(PictureRect(1).bottom - PictureRect(1).top, 120);

    // The fit happens while a view opens, so the old view is dropped and the setting turned off
    // before the next one is made.
    view.reset();
    g_bAutoFit = 0;
    SetPicture(0, path, 20, 30);
    Card().m_nImgScaleX[0] = 100;
    Card().m_nImgScaleY[0] = 100;
    OpenView();
    // Without the fit the picture keeps its full width, although the card is only 282 wide.
    EXPECT_EQ(PictureRect(0).right - PictureRect(0).left, 600);
    EXPECT_EQ(Card().m_nImgScaleX[0], 100);
}

// Opening builds every picture with its edits; drawing, whole or during a drag, only reads the card.
TEST_F(EditorFixture, PicturesTakeTheirEditsWhenOpenedAndPaintingLeavesTheCardAsItIs)
{
    NewCard(CARD_VERTICAL);
    const std::string path = WriteBmp("wide.bmp", 600, 300);
    SetPicture(0, path, 20, 30);  // shrunk to fit, and the scale recorded
    SetPicture(1, WriteBmp("p.bmp", 80, 40), 40, 200);
    Card().m_nImgAngle[1] = 30;
    Card().m_wImgMirror[1] = 1;
    Card().m_wImgPattern[1] = 2;
    SetPicture(2, WriteBmp("q.bmp", 50, 50), 200, 250);
    // Slot 1 has its edits in separate fields; slot 2 has them as a recorded list, sepia first and
    // then mirror. Opening has to apply both kinds.
    Card().RecordPictureEdit(2, {PictureEditKind::Sepia, {}});
    Card().RecordPictureEdit(2, {PictureEditKind::Mirror, {}});
    // Built but not shown until further down, so the checks in between see what opening alone has
    // done.
    view = std::make_unique<CHagiroView>(document.get());
    view->OnInitialUpdate();
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(Card().m_nImgState[static_cast<size_t>(slot)], IMG_PRESENT) << slot;
    EXPECT_EQ(Card().m_nImgScaleX[0], 47);
    const RECT rotated = PictureRect(1);
    // Turned by 30 degrees, an 80 x 40 picture needs a height of about 80 * 0.5 + 40 * 0.87 = 75,
    // so a height still at 40 would mean that the angle was not applied.
    EXPECT_GT(rotated.bottom - rotated.top, 40) << "turned before the first draw";

    // Chosen before the snapshot, because the tool mode is a field of the card too.
    Tool(TOOL_MOVE);
    const CHagiroDoc opened = Card();
    // Writes a copy, so the card passed in stays const. Comparing the bytes covers everything the
    // file would hold without naming the fields.
    auto fileBytes = [](const CHagiroDoc& card) {
        CHagiroDoc copy = card;
        ArchiveWriter writer;
        copy.Serialize(writer);
        return writer.Bytes();
    };
    view->resize(view->sizeHint());
    view->show();
    WaitForExposure(*view);
    Paint();
    Paint();
    const QPoint grip(PictureRect(2).left + 5, PictureRect(2).top + 5);
    Press(grip);
    MoveTo(grip + QPoint(1, 0));
    // Back to where the drag began: the picture is redrawn on the way but ends with no movement,
    // so the card must match the snapshot.
    MoveTo(grip);
    Release(grip);
    Paint();
    EXPECT_EQ(fileBytes(Card()), fileBytes(opened));
    EXPECT_EQ(Card().m_nImgState, opened.m_nImgState);
    EXPECT_EQ(PictureRect(1), rotated);
}

TEST_F(EditorFixture, LastActivatedViewIsTheBrowsersTargetUntilAnyViewCloses)
{
    NewCard(CARD_VERTICAL);
    OpenView();
    EXPECT_EQ(g_pActiveEditView, view.get());
    // Declared before the second view, which keeps a pointer to it.
    PostcardDocument other;
    auto second = std::make_unique<CHagiroView>(&other);
    second->OnActivateView(true);
    EXPECT_EQ(g_pActiveEditView, second.get());
    view->OnActivateView(true);
    // The first view is the active one at this point, yet closing the other still clears the
    // pointer. Code that uses it must therefore expect null even while a card window is open.
    second.reset();
    EXPECT_EQ(g_pActiveEditView, nullptr);
}

TEST_F(EditorFixture, SavedCardComesBackWithItsRecipeTextsAndSenderItems)
{
    NewCard(CARD_VERTICAL);
    SetPicture(2, WriteBmp("p.bmp", 200, 100), 40, 60);
    Card().m_nImgScaleX[2] = 50;
    Card().m_nImgScaleY[2] = 50;
    Card().m_nImgAngle[2] = 30;
    Card().m_bImgAngleNeg[2] = 1;
    Card().m_wImgMirror[2] = 1;
    SetText(4, "ABC", 60, 300);
    Card().m_bShadow[4] = 1;
    OpenView();
    // Taken before saving: the reopened view has to give the same rectangle and the same pixels.
    const RECT placed = PictureRect(2);
    const QImage shown = CardArea(*view);
    const QString file = Path("card.pst");
    ASSERT_TRUE(document->OnSaveDocument(file));

    ManagedCards cards;
    CHagiroView* reopened = cards.Open(file);
    ASSERT_NE(reopened, nullptr);
    CHagiroDoc& card = reopened->Card();
    EXPECT_EQ(card.m_nImgState[2], IMG_PRESENT);
    EXPECT_EQ(card.m_nImgAngle[2], 30);
    EXPECT_EQ(card.m_bImgAngleNeg[2], 1);
    EXPECT_EQ(card.m_wImgMirror[2], 1);
    EXPECT_EQ(reopened->Session().PictureSlot(2)->ImageRect(), placed);
    EXPECT_EQ(reopened->Session().TextSlot(4)->m_bShadow, 1);
    // The test never sets this name; it is already on the card that NewCard makes.
    EXPECT_EQ(reopened->Session().Sender(SENDER_NAME)->Text(), "Hagiro");
    EXPECT_EQ(CardArea(*reopened), shown);
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(EditorFixture, PlacedPngShowsTheCardThroughItsHoleAndComesBackWithTheCard)
{
    // A 40 x 40 red ring around a 20 x 20 transparent hole, over a green square.
    QImage ring(40, 40, QImage::Format_ARGB32);
    ring.fill(qRgb(200, 0, 0));
    // The hole is blue with zero alpha, so a reader that ignored the alpha would show blue and not
    // the green square.
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 30; ++x)
            ring.setPixel(x, y, qRgba(0, 0, 255, 0));
    ASSERT_TRUE(ring.save(Path("ring.png"), "PNG"));
    QImage square(40, 40, QImage::Format_RGB32);
    square.fill(qRgb(0, 160, 0));
    ASSERT_TRUE(square.save(Path("square.png"), "PNG"));
    NewCard(CARD_VERTICAL);
    // Placed at the point where an inserted picture lands, so the ring will lie exactly over the
    // square.
    SetPicture(0, Path("square.png").toStdString(), 12, 15);
    OpenView();
    const QImage before = CardArea(*view);

    // The answer must be set before the command runs, because the command asks for the file.
    fileDialogs.Answer(Path("ring.png"));
    Run(ID_INSERT_PICTURE);
    ASSERT_NE(view->Session().PictureSlot(1), nullptr);
    EXPECT_TRUE(messages.Texts().empty());
    Paint();
    const QImage shown = CardArea(*view);
    // The picture lands at (12, 15), like every placed picture, a little over the card area's
    // top-left corner.
    const QPoint origin = QPoint(12, 15) - view->CardRect().topLeft();
    // (5, 7) lies in the ring's border, which is 10 wide, and far enough from the picture's corner
    // to fall inside the card area.
    EXPECT_EQ(shown.pixel(origin + QPoint(5, 7)), qRgb(200, 0, 0));
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 30; ++x)
            ASSERT_EQ(shown.pixel(origin + QPoint(x, y)), before.pixel(origin + QPoint(x, y))) << x << "," << y;
    EXPECT_EQ(shown.pixel(origin + QPoint(20, 20)), qRgb(0, 160, 0));

    const QString file = Path("card.pst");
    ASSERT_TRUE(document->OnSaveDocument(file));
    {
        // This scope closes the reopened card before its PNG is damaged below.
        ManagedCards cards;
        CHagiroView* reopened = cards.Open(file);
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(reopened->Card().m_strImgPath[1], Path("ring.png").toStdString());
        ASSERT_NE(reopened->Session().PictureSlot(1), nullptr);
        EXPECT_EQ(CardArea(*reopened), shown);
        EXPECT_TRUE(messages.Texts().empty());
    }

    // A PNG damaged since: the card opens without it, and the box says which file and why.
    QFile damaged(Path("ring.png"));
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
    // A PNG ends with a 12-byte closing chunk, so cutting 30 bytes also takes the end of the chunk
    // before it.
    ASSERT_TRUE(damaged.resize(damaged.size() - 30));
    damaged.close();
    ManagedCards cards;
    CHagiroView* reopened = cards.Open(file);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->Session().PictureSlot(1), nullptr);
    // No message had been shown up to the first reopening, so the whole list must be this one box.
    EXPECT_EQ(messages.Texts(),
              std::vector<QString>{QString::fromUtf8(kMsgPngReload) + QStringLiteral("\n") +
                                   QString::fromStdString(PictureProblemText(PictureStatus::Fail(PictureFault::Corrupt),
                                                                             Path("ring.png").toStdString()))});
}

TEST_F(EditorFixture, CardWhosePictureFileIsGoneOpensWithoutItAndSavesTheSlotEmpty)
{
    NewCard(CARD_VERTICAL);
    SetPicture(0, WriteBmp("kept.bmp", 10, 10), 20, 20);
    SetPicture(1, WritePicture("gone.gif", GifFile(10, 10)), 20, 20);
    SetPicture(2, WriteBmp("gone.bmp", 10, 10), 20, 20);
    SetPicture(3, WritePicture("gone.clp", Clip2File(40, 30)), 20, 20);
    // No file is written for this path. It still counts as a failure of the extension, with a box
    // of its own, and not as a missing photo.
    SetPicture(4, Path("picture.tif").toStdString(), 20, 20);
    const QString file = Path("card.pst");
    ASSERT_TRUE(document->OnSaveDocument(file));
    for (const char* name : {"gone.gif", "gone.bmp", "gone.clp"})
        ASSERT_TRUE(QFile::remove(Path(QString::fromUtf8(name))));

    ManagedCards cards;
    CHagiroView* reopened = cards.Open(file);
    ASSERT_NE(reopened, nullptr);
    // The files that are not there are named together in one dialog; other failures keep their box.
    EXPECT_EQ(messages.Texts(), (std::vector<QString>{QStringLiteral("拡張子のチェック うまくリード出来ません！！")}));
    QCoreApplication::processEvents();
    const MissingPhotosDialog* missing = reopened->findChild<MissingPhotosDialog*>();
    ASSERT_NE(missing, nullptr);
    // The three rows are the removed GIF, BMP and CLP.
    EXPECT_EQ(missing->RowCount(), 3);
    CHagiroDoc& card = reopened->Card();
    EXPECT_EQ(card.m_nImgState[0], IMG_PRESENT);
    // Slots 1 to 4 end empty whichever way their picture failed.
    for (size_t i = 1; i <= 4; ++i) {
        EXPECT_EQ(card.m_nImgState[i], IMG_EMPTY) << i;
        EXPECT_EQ(reopened->Session().PictureSlot(i), nullptr) << i;
    }
    ASSERT_TRUE(reopened->GetDocument()->OnSaveDocument(file));
    CHagiroDoc saved;
    // Read without a view, so the states are those in the file and not the result of another
    // attempt to load the pictures.
    ASSERT_TRUE(saved.ReadFile(file.toStdString()));
    EXPECT_EQ(saved.m_nImgState[0], IMG_PRESENT);
    EXPECT_EQ(saved.m_nImgState[1], IMG_EMPTY);
}

TEST_F(EditorFixture, RenderCommandDrawsTheCardAreaAsTheViewShowsIt)
{
    NewCard(CARD_VERTICAL);
    SetPicture(0, WriteBmp("p.bmp", 120, 90), 40, 60);
    SetPicture(1, WritePicture("g.gif", GifFile(30, 30)), 150, 200);
    SetText(0, "Hello", 60, 300);
    Card().m_bShadow[0] = 1;
    // Text slot 1 is filled field by field to give it a vertical font; state 1 marks it as in use.
    Card().m_TextStyle[1].SetVerticalFont();
    Card().m_nTextState[1] = 1;
    Card().m_strText[1] = "\x82\xA0\x82\xA2\x82\xA4";
    Card().m_TextStyle[1].SetAnchor(250, 60);
    // Display mode draws no frames around the items, so the view shows only what belongs to the
    // card.
    Card().m_nToolMode = TOOL_DISPLAY;
    const QString file = Path("card.pst");
    // Saved before the view opens, so the program and the view each build the card from the same
    // unopened state.
    ASSERT_TRUE(document->OnSaveDocument(file));
    OpenView();
    const QImage shown = CardArea(*view);

    const QString out = Path("card.png");
    QProcess cli;
    cli.start(QStringLiteral(HAGIRO_CLI_PATH), {QStringLiteral("render"), file, out});
    ASSERT_TRUE(cli.waitForFinished(60000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    const QImage rendered = QImage(out).convertToFormat(QImage::Format_RGB32);
    // The size of a vertical card area alone, without the margin the window has around it.
    EXPECT_EQ(rendered.size(), QSize(282, 410));
    EXPECT_EQ(rendered, shown);

    // A card file that does not exist has to end the program with exit code 1.
    QProcess broken;
    broken.start(QStringLiteral(HAGIRO_CLI_PATH), {QStringLiteral("render"), Path("missing.pst"), out});
    ASSERT_TRUE(broken.waitForFinished(60000));
    EXPECT_EQ(broken.exitCode(), 1);
}
