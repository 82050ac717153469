// Zoom of the card window through the real view: mouse events at viewport pixels reach the card
// units under them, a drag step repaints exactly what a full repaint shows, fitting picks the
// largest zoom that shows the card whole, files and exports do not depend on the zoom, and zoomed
// pictures come smoothly from their full-resolution pixels.
#include "EditorFixture.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <QScrollBar>
#include <QWheelEvent>
#include <tuple>

#include "card/CardBackground.h"
#include "card/ClipDisplay.h"
#include "model/Archive.h"

using namespace editor_test;

namespace {

// Drives the view with raw viewport pixels instead of card units, so the conversion between the
// two is itself under test. Pointer helpers send events to the viewport, OnScreen reads back what
// those events left painted, and the byte helpers turn the document and exported files into values
// that can be compared.
class ZoomedCard : public EditorFixture {
protected:
    // A press, moves and a release at viewport pixels, as the desktop sends them.
    void SendAt(QEvent::Type type, QPoint pixel, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        // The event carries both the viewport position and the matching global one. sendEvent
        // delivers it before returning, so a test can check the result on the next line.
        const QPointF at(pixel);
        QMouseEvent event(type, at, view->viewport()->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &event);
    }
    void DragPixels(QPoint from, QPoint to)
    {
        SendAt(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        // The halfway move makes a drag arrive in two steps, so an item that added up wrong
        // distances between moves would miss its target. Moves name no changed button but keep the
        // left one in the held set; the release empties that set.
        SendAt(QEvent::MouseMove, from + (to - from) / 2, Qt::NoButton, Qt::LeftButton);
        SendAt(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        SendAt(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    QPoint Scroll() const { return {view->horizontalScrollBar()->value(), view->verticalScrollBar()->value()}; }

    // What the screen holds of the viewport now (not a fresh paint).
    QImage OnScreen() const
    {
        // The whole top-level window is grabbed and then cut down to the viewport, so the
        // viewport's offset inside that window is needed. The conversion to RGB32 gives compared
        // images one pixel format.
        const QPoint origin = view->viewport()->mapTo(view->window(), QPoint(0, 0));
        const QPixmap window = QGuiApplication::primaryScreen()->grabWindow(view->window()->winId());
        return window.copy(QRect(origin, view->viewport()->size())).toImage().convertToFormat(QImage::Format_RGB32);
    }

    std::vector<uint8_t> SavedBytes()
    {
        // Serialises a copy, so that saving cannot change the document the test goes on using.
        CHagiroDoc copy = Card();
        ArchiveWriter writer;
        copy.Serialize(writer);
        return writer.Bytes();
    }

    QByteArray FileBytes(const QString& path)
    {
        // A file that cannot be opened reads as empty bytes. Two missing files would therefore
        // compare equal, so callers must check that the bytes are not empty.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A 24-bit BMP whose pixel (x, y), counted from the top, has the colour colour(x, y).
    template <typename Colour>
    std::string WritePattern(const QString& name, int width, int height, Colour colour)
    {
        DibBlock block = SolidDib(width, height, 1, 1, 1);
        // Rows are padded to a multiple of four bytes: 37 pixels take 111 bytes and a stride of
        // 112.
        const size_t stride = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const QRgb rgb = colour(x, y);
                // The bitmap stores its bottom row first, so y = 0 goes to the last stored row. A
                // 24-bit block has no colour table, and its pixels start right after the header.
                uint8_t* pixel = block.Data() + kInfoHeaderSize + static_cast<size_t>(height - 1 - y) * stride +
                                 static_cast<size_t>(x) * 3;
                // Each pixel is stored as blue, green, red.
                pixel[0] = static_cast<uint8_t>(qBlue(rgb));
                pixel[1] = static_cast<uint8_t>(qGreen(rgb));
                pixel[2] = static_cast<uint8_t>(qRed(rgb));
            }
        return WritePicture(name, BmpFile(block));
    }
};

// Both colours lack the other's channel, so any mix of the two differs from both.
constexpr QRgb kRed = qRgb(200, 0, 0);
constexpr QRgb kBlue = qRgb(0, 0, 200);

}  // namespace

TEST_F(ZoomedCard, PressesAndDragsAtAnyZoomMoveTheItemUnderThePointerByCardUnits)
{
    NewCard(CARD_VERTICAL);
    Card().m_nSenderShow.fill(0);
    SetPicture(0, WriteBmp("p.bmp", 40, 30), 30, 30);  // units (30, 30) to (70, 60)
    OpenView();
    view->resize(300, 300);
    Tool(TOOL_MOVE);

    struct Case {
        int percent;
        QPoint scroll;
    };
    for (const Case c :
         {Case{200, {0, 0}}, Case{200, {37, 21}}, Case{150, {5, 0}}, Case{300, {60, 70}}, Case{50, {0, 0}}}) {
        SCOPED_TRACE(c.percent);
        // The previous case left the picture at (50, 40). Its document coordinates and the
        // session's item are both put back, since the checks below read both.
        Card().m_nImgX[0] = 30;
        Card().m_nImgY[0] = 30;
        view->Session().PictureSlot(0)->MoveTo(30, 30);
        view->SetZoom(c.percent);
        ASSERT_EQ(view->ZoomPercent(), c.percent);
        view->horizontalScrollBar()->setValue(c.scroll.x());
        view->verticalScrollBar()->setValue(c.scroll.y());
        // A scroll bar clamps what it is given, so this proves the offset was really taken. At 50
        // % the 350 x 480 card is 175 x 240 pixels and fits the view, which is why that case uses
        // no scroll.
        ASSERT_EQ(Scroll(), c.scroll);
        const double scale = c.percent / 100.0;
        // Unit (40, 40) of the picture, and 20 units right and 10 down from there.
        const QPoint from = QPoint(int(40 * scale), int(40 * scale)) - c.scroll;
        // At 200 % scrolled by (37, 21) the drag runs from pixel (43, 59) to (83, 79). Adding the
        // scroll and halving gives units (40, 40) and (60, 50), a move of (20, 10).
        const QPoint to = from + QPoint(int(20 * scale), int(10 * scale));
        DragPixels(from, to);
        // 30 + 20 and 30 + 10, the same at every zoom; a move counted in pixels would differ from
        // case to case.
        EXPECT_EQ(PictureRect(0).left, 50);
        EXPECT_EQ(PictureRect(0).top, 40);
        EXPECT_EQ(Card().m_nImgX[0], 50);
        EXPECT_EQ(Card().m_nImgY[0], 40);
    }

    // At 200 % the pixel (50, 50) is unit (25, 25), left of and above the picture.
    view->SetZoom(200);
    // With no scroll, a pixel at this zoom is simply twice its unit, which the pixel numbers below
    // rely on.
    view->horizontalScrollBar()->setValue(0);
    view->verticalScrollBar()->setValue(0);
    DragPixels({50, 50}, {90, 90});
    EXPECT_EQ(PictureRect(0).left, 50) << "a press beside the picture must not move it";
    // The picture's last unit column (89 at left 50) is pixels 178 and 179; 180 is beside it.
    view->viewport()->update();
    // Pixel 179 is unit 89, still inside, and 181 is unit 90, so the picture moves by one unit.
    DragPixels({179, 100}, {181, 100});
    EXPECT_EQ(PictureRect(0).left, 51);
    // The picture now ends with unit 90, pixels 180 and 181, so a press at 182 misses it and the
    // drag must leave it alone.
    DragPixels({182, 100}, {192, 100});
    EXPECT_EQ(PictureRect(0).left, 51);
}

TEST_F(ZoomedCard, ADragStepAtAFractionalZoomRepaintsWhatAFullRepaintShows)
{
    NewCard(CARD_HORIZONTAL);
    Card().m_nSenderShow.fill(0);
    // The diagonal stripes repeat every three pixels, so a strip repainted one pixel off shows up
    // as a difference.
    SetPicture(0, WritePattern("p.bmp", 37, 23, [](int x, int y) { return (x + y) % 3 ? kRed : kBlue; }), 61, 47);
    SetText(0, "TEXT", 70, 120);
    OpenView();
    view->resize(500, 400);
    // Neither zoom maps a unit to whole pixels (1.5 and 0.67), so the edges of a repainted area
    // fall inside pixels, where rounding can leave stale or missing strips.
    for (int percent : {150, 67}) {
        SCOPED_TRACE(percent);
        view->SetZoom(percent);
        // Brings the screen up to date first, so a later difference comes from a drag step.
        Paint();
        Tool(TOOL_MOVE);
        const double scale = percent / 100.0;
        // Unit (70, 60) lies inside the picture, which covers (61, 47) to (98, 70). Truncation at
        // 67 % gives pixel (46, 40) before scrolling, which is still inside.
        const QPoint from(int(70 * scale) - Scroll().x(), int(60 * scale) - Scroll().y());
        SendAt(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        // Steps are offsets from the press, not from each other. The last one goes back up, so
        // area is uncovered below the picture as well as behind it.
        for (const QPoint step : {QPoint(7, 3), QPoint(19, 11), QPoint(31, -5)}) {
            SendAt(QEvent::MouseMove, from + step, Qt::NoButton, Qt::LeftButton);
            // This grab must come before Paint, which would cover up anything the drag step failed
            // to repaint.
            const QImage afterStep = OnScreen();
            // Two failed grabs would be equal null images, so the size is checked before the
            // comparison.
            ASSERT_EQ(afterStep.size(), view->viewport()->size());
            Paint();
            EXPECT_EQ(afterStep, OnScreen()) << "step " << step.x() << ", " << step.y();
        }
        SendAt(QEvent::MouseButtonRelease, from + QPoint(31, -5), Qt::LeftButton, Qt::NoButton);
    }
}

TEST_F(ZoomedCard, FitToWindowPicksTheLargestZoomThatShowsTheCardWholeAndFollowsTheWindow)
{
    NewCard(CARD_VERTICAL);
    OpenView();
    // The card is 350 x 480 units. The first two windows are limited by their height, the 420 x
    // 1200 one by its width, and the last is tiny.
    for (const QSize size : {QSize(300, 300), QSize(900, 700), QSize(420, 1200), QSize(120, 90)}) {
        SCOPED_TRACE(size.width());
        view->resize(size);
        // The command runs only if the view is not fitting already, so a view that still fits has
        // to follow the new size from the resize alone.
        if (!view->FitsToWindow()) {
            ASSERT_TRUE(view->RunCommand(ID_VIEW_ZOOM_FIT));
        }
        // Lets pending layout and resize events run before the zoom is read.
        QCoreApplication::processEvents();
        const int percent = view->ZoomPercent();
        const QSize inside = size - QSize(2 * view->frameWidth(), 2 * view->frameWidth());
        // Compares in whole numbers, free of rounding. With a frame of 1 the 300 x 300 window has
        // 298 pixels inside: 480 * 62 = 29760 fits into 29800 and 480 * 63 = 30240 does not, so 62
        // is the answer.
        const auto shows = [&](int p) { return 350 * p <= inside.width() * 100 && 480 * p <= inside.height() * 100; };
        if (percent > CardViewTransform::kMinPercent) {
            EXPECT_TRUE(shows(percent)) << percent;
            EXPECT_FALSE(shows(percent + 1)) << percent;
            EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
            EXPECT_EQ(view->verticalScrollBar()->maximum(), 0);
        } else {
            // Too small a window for the smallest zoom: the card scrolls.
            EXPECT_FALSE(shows(percent));
            EXPECT_GT(view->verticalScrollBar()->maximum(), 0);
        }
    }
    // A chosen zoom ends the fitting: the window's size no longer changes it, and the card gets
    // scroll bars where it is larger than the window.
    ASSERT_TRUE(view->RunCommand(ID_VIEW_ZOOM_ACTUAL));
    view->resize(300, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(view->ZoomPercent(), 100);
    EXPECT_GT(view->verticalScrollBar()->maximum(), 0);
    ASSERT_TRUE(view->RunCommand(ID_VIEW_ZOOM_IN));
    EXPECT_EQ(view->ZoomPercent(), 125);
    // 480 units at 125 % are 600 pixels, and the scroll range is what the viewport cannot show of
    // them.
    EXPECT_EQ(view->verticalScrollBar()->maximum(), 600 - view->viewport()->height());
    // Two steps down from 125 pass through 100 and end at 75.
    ASSERT_TRUE(view->RunCommand(ID_VIEW_ZOOM_OUT));
    ASSERT_TRUE(view->RunCommand(ID_VIEW_ZOOM_OUT));
    EXPECT_EQ(view->ZoomPercent(), 75);
}

TEST_F(ZoomedCard, FilesAndExportsAreTheSameAtEveryZoom)
{
    NewCard(CARD_VERTICAL);
    SetPicture(0, WriteBmp("p.bmp", 120, 90), 40, 50);
    SetText(0, "TEXT", 60, 250);
    OpenView();
    // Produces the saved document, the GIF and the PNG at one zoom. The zoom is part of the file
    // names, so a later run cannot overwrite or reread the files of an earlier one.
    const auto outputs = [&](int percent) {
        view->SetZoom(percent);
        Paint();
        const QString tag = QString::number(percent);
        // The answer has to be in place before the command runs, because the command asks for the
        // file name while it is running.
        fileDialogs.Answer(Path(tag + QStringLiteral(".gif")));
        EXPECT_TRUE(view->RunCommand(ID_EXPORT_GIF));
        fileDialogs.Answer(Path(tag + QStringLiteral(".png")));
        EXPECT_TRUE(view->RunCommand(ID_EXPORT_PNG));
        return std::make_tuple(SavedBytes(), FileBytes(Path(tag + QStringLiteral(".gif"))),
                               FileBytes(Path(tag + QStringLiteral(".png"))));
    };
    const auto atFullSize = outputs(100);
    // Without these two checks, exports that failed at every zoom would compare as equal empty
    // bytes.
    ASSERT_FALSE(std::get<1>(atFullSize).isEmpty());
    ASSERT_FALSE(std::get<2>(atFullSize).isEmpty());
    for (int percent : {250, 33}) {
        const auto zoomed = outputs(percent);
        EXPECT_EQ(std::get<0>(zoomed), std::get<0>(atFullSize)) << percent;
        EXPECT_EQ(std::get<1>(zoomed), std::get<1>(atFullSize)) << percent;
        EXPECT_EQ(std::get<2>(zoomed), std::get<2>(atFullSize)) << percent;
    }
}

TEST_F(ZoomedCard, AZoomedPictureIsDrawnSmoothlyFromItsFullResolutionPixels)
{
    NewCard(CARD_VERTICAL);
    Card().m_nSenderShow.fill(0);
    // A one-pixel checkerboard of 200 x 200 shown at half size (100 x 100 units) at unit (40, 40).
    SetPicture(0, WritePattern("board.bmp", 200, 200, [](int x, int y) { return (x + y) % 2 ? kRed : kBlue; }), 40, 40);
    // The scale is a percentage: 200 picture pixels become 100 units, which at 200 % zoom are 200
    // viewport pixels again, one for each source pixel.
    Card().m_nImgScaleX[0] = 50;
    Card().m_nImgScaleY[0] = 50;
    // Two halves, red and blue, 20 x 20 at unit (200, 300).
    SetPicture(1, WritePattern("halves.bmp", 20, 20, [](int x, int) { return x < 10 ? kRed : kBlue; }), 200, 300);
    OpenView();
    view->resize(800, 800);

    // At 200 % the half-size board covers its 200 x 200 pixels: each one is there, not 2 x 2 blocks.
    view->SetZoom(200);
    view->horizontalScrollBar()->setValue(0);
    view->verticalScrollBar()->setValue(0);
    ASSERT_EQ(PictureRect(0).right - PictureRect(0).left, 100);
    const QImage board = view->viewport()->grab(QRect(QPoint(80, 80), QSize(200, 200))).toImage();
    int alternating = 0;
    // Compares 100 neighbouring pairs well inside the board. Every pair must differ; a picture
    // first reduced to 100 pixels and then doubled would differ in about half of them at most.
    for (int x = 50; x < 150; ++x)
        alternating += board.pixel(x, 100) != board.pixel(x + 1, 100) ? 1 : 0;
    EXPECT_EQ(alternating, 100);

    // At 400 % the edge between the halves is blended, not a hard step of nearest pixels.
    view->SetZoom(400);
    view->horizontalScrollBar()->setValue(700);
    view->verticalScrollBar()->setValue(1100);
    // The position is asked of the view, not computed from the scroll values above, because those
    // may be clamped: the card is 1400 pixels wide here, which leaves a range of little more than
    // 600 in an 800-pixel view.
    const QPoint topLeft = view->CardToView({200, 300});
    const QImage halves = view->viewport()->grab(QRect(topLeft, QSize(80, 80))).toImage();
    int blended = 0;
    // The 20 source pixels cover 80 on screen, so the edge between the halves lies at x = 40.
    for (int x = 0; x < 80; ++x) {
        const QRgb pixel = halves.pixel(x, 40);
        blended += pixel != kRed && pixel != kBlue ? 1 : 0;
    }
    EXPECT_GE(blended, 2);
    // Columns 4 and 75 come from source pixels 1 and 18, far enough from the edge to keep their
    // pure colours.
    EXPECT_EQ(halves.pixel(4, 40), kRed);
    EXPECT_EQ(halves.pixel(75, 40), kBlue);
}

TEST_F(ZoomedCard, CtrlWheelZoomsAroundThePointerAndAPlainWheelScrolls)
{
    NewCard(CARD_VERTICAL);
    OpenView();
    view->resize(300, 300);
    const auto wheel = [&](QPoint at, Qt::KeyboardModifiers modifiers, int delta) {
        // The pixel delta stays empty and the angle delta carries the movement, 120 being one
        // notch of an ordinary wheel.
        QWheelEvent event(QPointF(at), view->viewport()->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &event);
    };
    const QPoint pointer(100, 150);
    const QPoint under = view->ViewToCard(pointer);
    wheel(pointer, Qt::ControlModifier, 120);
    EXPECT_EQ(view->ZoomPercent(), 125);
    // Zoom and scroll positions are whole numbers, so the unit under the pointer may shift by one
    // through rounding.
    EXPECT_LE((view->ViewToCard(pointer) - under).manhattanLength(), 1);
    wheel(pointer, Qt::ControlModifier, 120);
    EXPECT_EQ(view->ZoomPercent(), 150);
    // Still measured against the unit from before the first notch, so the rounding errors of
    // successive steps must not add up.
    EXPECT_LE((view->ViewToCard(pointer) - under).manhattanLength(), 1);
    wheel(pointer, Qt::ControlModifier, -120);
    EXPECT_EQ(view->ZoomPercent(), 125);

    const int scrolled = view->verticalScrollBar()->value();
    // A negative delta turns the wheel towards the user, which scrolls down and raises the bar's
    // value.
    wheel(pointer, Qt::NoModifier, -120);
    EXPECT_EQ(view->ZoomPercent(), 125);
    EXPECT_GT(view->verticalScrollBar()->value(), scrolled);
}

TEST_F(ZoomedCard, AZoomedOutCardKeepsItsOneUnitOutline)
{
    NewCard(CARD_VERTICAL);
    OpenView();
    // Even at 67 % the card is about 234 x 321 pixels, so it is shown unscrolled and units convert
    // to pixels by the percentage alone.
    view->resize(400, 400);
    const QRect outline = CardGeometryFor(CardOrientation::Vertical).outline;
    for (int percent : {50, 33, 67}) {
        SCOPED_TRACE(percent);
        view->SetZoom(percent);
        const QImage shown = view->viewport()->grab().toImage();
        const int column = outline.left() * percent / 100;
        // Two pixels are left out at either end to keep clear of the corners.
        const int first = outline.top() * percent / 100 + 2;
        const int last = outline.bottom() * percent / 100 - 2;
        int missing = 0;
        for (int y = first; y <= last; ++y) {
            int darkest = 255;
            // Rounding may put the line one pixel to either side, so the darkest of three columns
            // counts. The lower bound keeps x inside the image when the line is at column 0.
            for (int x = std::max(0, column - 1); x <= column + 1; ++x)
                darkest = std::min(darkest, qGray(shown.pixel(x, y)));
            // At 33 % the line is a third of a pixel wide and could drop out in scaling; a row
            // with nothing darker than grey 200 counts as a gap.
            missing += darkest > 200 ? 1 : 0;
        }
        EXPECT_EQ(missing, 0);
    }
}
