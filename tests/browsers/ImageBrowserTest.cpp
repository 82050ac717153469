/*
 * Opens CGview windows over temporary folders of small generated pictures and checks the grid, the
 * drawn canvas, the progress box, the cached thumbnails, the orders and the path a click hands on.
 * The view reads its pictures while events are processed, so the tests run the event loop under a
 * time limit and look at the clips once loading has ended. A click finds its receiver through the
 * global g_pActiveEditView, which CardStub sets for as long as it lives. Beeps and message boxes
 * end up in a ScriptedMessageService that the test creates beforehand.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMouseEvent>
#include <QToolTip>
#include <QUrl>

#include <algorithm>
#include <filesystem>

#include "browsers/CGdoc.h"
#include "browsers/CGview.h"
#include "browsers/CTdoc.h"
#include "browsers/CYomikomiDlg.h"
#include "browsers/PictureFixtures.h"
#include "browsers/ThumbnailCell.h"
#include "platform/ActiveCard.h"
#include "platform/AppGlobals.h"
#include "platform/CommandIds.h"
#include "platform/MessageService.h"

namespace {

constexpr Rgb kRed{255, 0, 0};
const QRgb kCanvasGrey = qRgb(192, 192, 192);

// A browser window over a folder, its first paint done.
struct Browser {
    // Declared before the view, which is given its address: the document is built first and
    // destroyed last.
    CGdoc document;
    CGview view;

    // The size is set before OnInitialUpdate so that the grid is laid out for the wanted client
    // width from the start.
    Browser(const TempFolder& folder, QSize client)
        : document(QString::fromStdString(folder.FolderName())), view(&document)
    {
        view.resize(client);
        view.OnInitialUpdate();
        view.show();
        // The first paint waits for the window to be exposed.
        QElapsedTimer timer;
        timer.start();
        // Gives up after ten seconds without reporting anything; the canvas is then still null and
        // the test's own checks fail.
        while (view.Canvas().isNull() && timer.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    // Lets the readers deliver until every picture has its place.
    bool WaitUntilLoaded()
    {
        QElapsedTimer timer;
        timer.start();
        while (view.IsLoading() && timer.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // False when the thirty seconds ran out. A view that is not loading returns true at once,
        // so this alone does not show that anything was read.
        return !view.IsLoading();
    }

    // Sends the press alone, without a release, and straight to the viewport. sendEvent returns
    // after the event has been handled, so the outcome can be checked on the next line. The point
    // equals a canvas position as long as the view is not scrolled.
    void Click(QPoint point)
    {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(point), view.viewport()->mapToGlobal(QPointF(point)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view.viewport(), &press);
    }
};

// Cells are 100 pixels square and repeat every 110, after a margin of 10. Cell(1, 0) is (120, 10,
// 220, 110), so x from 110 to 119 is the gap between the first two cells.
RECT Cell(int column, int row)
{
    return RECT{110 * column + 10, 110 * row + 10, 110 * column + 110, 110 * row + 110};
}

bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string Describe(const RECT& r)
{
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) + ", " +
           std::to_string(r.bottom) + ")";
}

// The card window activated last, as far as the browser sees it.
class CardStub : public ActiveCard {
public:
    // Registers itself as the active card, and its destructor sets the global to null, not to an
    // earlier card. Keep one stub alive at a time and let its scope end where a test needs no card
    // to be active.
    CardStub() { g_pActiveEditView = this; }
    ~CardStub() override { g_pActiveEditView = nullptr; }

    void ImportPicture(const std::string& path) override { received.push_back(path); }
    void ImportTextFile(const std::string&) override {}
    void ImportText(const std::string&) override {}
    void RefreshSender() override {}

    std::vector<std::string> received;
};

// Asks for one matching pixel anywhere in the area, because the exact place of a glyph's strokes
// depends on the font. QRect's bottom and right are its last row and column, hence the <=. The
// area has to lie inside the image.
bool AnyPixel(const QImage& image, QRect area, const std::function<bool(QColor)>& wanted)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (wanted(image.pixelColor(x, y)))
                return true;
    return false;
}

}  // namespace

TEST(ImageBrowser, GridFollowsTheClientWidthWithRoomForOneMoreRow)
{
    struct Case {
        const char* name;
        QSize client;
        int gifs, bmps;
        int columns;
        QSize canvas;
    };
    // The canvas takes the larger of grid and client in each direction. With eight pictures at 460
    // x 100, four columns need 440, so the width stays 460, while three rows need 330 and exceed
    // the client's 100.
    const Case cases[] = {
        // 500 / 110 columns; 5 / 4 + 1 rows, lower than the client.
        {"gif_bmp", {500, 300}, 3, 2, 4, {500, 300}},
        // Never fewer than three columns' width.
        {"narrow", {200, 300}, 0, 2, 3, {330, 300}},
        // An exactly full last row still adds an empty one: 8 / 4 + 1 rows.
        {"eight", {460, 100}, 0, 8, 4, {460, 330}},
    };
    for (const Case& c : cases) {
        const TempFolder folder(std::string("grid_") + c.name);
        for (int i = 0; i < c.gifs; ++i)
            folder.Write("g" + std::to_string(i) + ".gif", SolidGif(20, 20, kRed));
        for (int i = 0; i < c.bmps; ++i)
            folder.Write("b" + std::to_string(i) + ".bmp", SolidBmp(20, 20, kRed));
        Browser browser(folder, c.client);
        ASSERT_TRUE(browser.WaitUntilLoaded()) << c.name;
        EXPECT_EQ(browser.view.Total(), c.gifs + c.bmps) << c.name;
        EXPECT_EQ(browser.view.Columns(), c.columns) << c.name;
        EXPECT_EQ(browser.view.Canvas().size(), c.canvas) << c.name;
        // Scrolling covers exactly the canvas, also where the canvas is no larger than the client.
        EXPECT_EQ(browser.view.ScrollSize(), c.canvas) << c.name;
    }
}

TEST(ImageBrowser, KindsFillTheGridInTurnGifsFirst)
{
    const TempFolder folder("order");
    // Written out of order and in mixed case: the expected order a, B, c ignores case, whereas a
    // comparison by bytes would put B first.
    for (const char* name : {"c.gif", "a.gif", "B.gif"})
        folder.Write(name, SolidGif(20, 20, kRed));
    for (const char* name : {"a.bmp", "b.BMP"})
        folder.Write(name, SolidBmp(20, 20, kRed));
    folder.Write("a.png", SolidPng(20, 20, kRed));
    Browser browser(folder, {500, 300});
    ASSERT_TRUE(browser.WaitUntilLoaded());

    struct Expected {
        ThumbnailKind kind;
        size_t index;
        const char* name;
        RECT cell;
    };
    // The index counts within one kind, the cell across the kinds: three GIFs fill columns 0 to 2,
    // the first BMP takes column 3 and the second wraps to the next row.
    for (const Expected& e :
         {Expected{ThumbnailKind::Gif, 0, "a.gif", Cell(0, 0)}, Expected{ThumbnailKind::Gif, 1, "B.gif", Cell(1, 0)},
          Expected{ThumbnailKind::Gif, 2, "c.gif", Cell(2, 0)}, Expected{ThumbnailKind::Bmp, 0, "a.bmp", Cell(3, 0)},
          Expected{ThumbnailKind::Bmp, 1, "b.BMP", Cell(0, 1)}, Expected{ThumbnailKind::Png, 0, "a.png", Cell(1, 1)}}) {
        const ThumbnailClip& clip = browser.view.Clips(e.kind).at(e.index);
        EXPECT_EQ(clip.m_strFileName, e.name);
        EXPECT_EQ(clip.m_bLoaded, 1) << e.name;
        EXPECT_TRUE(SameRect(clip.m_rcCell, e.cell))
            << e.name << ": have " << Describe(clip.m_rcCell) << ", want " << Describe(e.cell);
    }
}

TEST(ImageBrowser, CellShowsARaisedFramePictureAndCaptions)
{
    const TempFolder folder("cell");
    folder.Write("p.bmp", SolidBmp(45, 30, kRed));
    Browser browser(folder, {400, 300});
    ASSERT_TRUE(browser.WaitUntilLoaded());
    const QImage& canvas = browser.view.Canvas();

    // Enlarged to 90 x 60 at (left + 5, top + 6) of the cell box (10, 10, 110, 110).
    EXPECT_EQ(canvas.pixel(15, 16), qRgb(255, 0, 0));
    // The picture's last pixel: 15 + 90 - 1 and 16 + 60 - 1. The two checks after it step one
    // column and one row further and must meet the background, which fixes the size exactly.
    EXPECT_EQ(canvas.pixel(104, 75), qRgb(255, 0, 0));
    EXPECT_EQ(canvas.pixel(105, 16), kCanvasGrey);
    EXPECT_EQ(canvas.pixel(15, 76), kCanvasGrey);
    // Raised: the top bevel lighter than the bottom one; outside the cell the canvas colour.
    EXPECT_GT(qGray(canvas.pixel(60, 11)), qGray(canvas.pixel(60, 108)));
    // One point in the margin above and left of the first cell, one where a second row's cell
    // would be if there were a picture for it.
    EXPECT_EQ(canvas.pixel(5, 5), kCanvasGrey);
    EXPECT_EQ(canvas.pixel(200, 200), kCanvasGrey);
    // The name in blue from bottom - 32, the size in dark red from bottom - 16.
    EXPECT_TRUE(AnyPixel(canvas, QRect(15, 78, 80, 14),
                         [](QColor c) { return c.blue() > c.red() + 60 && c.blue() > c.green() + 60; }));
    // The upper limit on red keeps the picture's pure red (255) from passing for the caption's
    // dark red.
    EXPECT_TRUE(AnyPixel(canvas, QRect(15, 94, 80, 14),
                         [](QColor c) { return c.red() > c.green() + 40 && c.red() < 180 && c.blue() < 100; }));
}

TEST(ImageBrowser, LongNamesStayInTheirCellsAndShowWholeAsToolTips)
{
    const TempFolder folder("longname");
    const std::string longName = "a_picture_with_a_very_long_name_from_a_camera.bmp";
    // Sorts before "b.bmp" and so takes the first cell, with a neighbour on its right that a long
    // caption could run into.
    folder.Write(longName, SolidBmp(20, 20, kRed));
    folder.Write("b.bmp", SolidBmp(20, 20, kRed));
    Browser browser(folder, {400, 300});
    ASSERT_TRUE(browser.WaitUntilLoaded());
    const QImage& canvas = browser.view.Canvas();
    auto blue = [](QColor c) { return c.blue() > c.red() + 60 && c.blue() > c.green() + 60; };
    // The first caption ends before the second cell's frame; nothing blue between the cells.
    EXPECT_FALSE(AnyPixel(canvas, QRect(107, 78, 16, 14), blue));
    // Shows that the caption is there at all; without this, the check above would also pass on a
    // cell with no name drawn.
    EXPECT_TRUE(AnyPixel(canvas, QRect(15, 78, 80, 14), blue));

    const QPoint firstCell(60, 60);
    QHelpEvent help(QEvent::ToolTip, firstCell, browser.view.viewport()->mapToGlobal(firstCell));
    QCoreApplication::sendEvent(browser.view.viewport(), &help);
    EXPECT_EQ(QToolTip::text(), QString::fromStdString(longName));
    // The tool tip's text belongs to the application, not to this view, so it is cleared before
    // another test can read it.
    QToolTip::hideText();

    const QFontMetrics metrics(QFont(QStringLiteral("IPAMincho"), 10));
    EXPECT_EQ(ThumbnailCaption(metrics, QStringLiteral("b.bmp"), kThumbnailPitch), QStringLiteral("b.bmp"));
    const QString cut = ThumbnailCaption(metrics, QString::fromStdString(longName), kThumbnailPitch);
    // A shortened name ends in an ellipsis, whose own width counts towards the limit checked next.
    EXPECT_TRUE(cut.endsWith(QChar(0x2026))) << cut.toStdString();
    EXPECT_LE(metrics.horizontalAdvance(cut), 91);
}

TEST(ImageBrowser, CanvasColourFillsAWindowMadeWider)
{
    const TempFolder folder("wider");
    folder.Write("p.bmp", SolidBmp(20, 20, kRed));
    Browser browser(folder, {400, 300});
    ASSERT_TRUE(browser.WaitUntilLoaded());
    browser.view.resize(900, 700);
    // Lets the view handle its new size before the picture is taken.
    QCoreApplication::processEvents();
    const QImage shown = browser.view.viewport()->grab().toImage();
    // Makes sure the viewport really grew from 400 before the far pixels are read; the 20 pixels
    // of slack leave room for a frame or scroll bar.
    ASSERT_GE(shown.width(), 880);
    // The three points lie by the right edge, by the bottom edge and in the corner between them,
    // in the area gained by the resize.
    EXPECT_EQ(shown.pixel(shown.width() - 3, 10), kCanvasGrey);
    EXPECT_EQ(shown.pixel(10, shown.height() - 3), kCanvasGrey);
    EXPECT_EQ(shown.pixel(shown.width() - 3, shown.height() - 3), kCanvasGrey);
}

TEST(ImageBrowser, ListsEveryPictureOfTheFolderAndCountsThemInTheTitle)
{
    // A phone's folder: far more photos than the old fixed lists held (51 of a kind).
    const TempFolder folder("many");
    const std::vector<uint8_t> photo = SolidJpeg(8, 8, kRed);
    for (int i = 0; i < 300; ++i) {
        char name[24];  // room for any int: GCC checks the format without knowing i < 300
        // Leading zeros make name order equal to number order; without them p10 would come before
        // p2 and the last clip would not be p299.
        std::snprintf(name, sizeof name, "p%03d.jpg", i);
        folder.Write(name, photo);
    }
    Browser browser(folder, {500, 300});
    ASSERT_TRUE(browser.WaitUntilLoaded());
    const auto& clips = browser.view.Clips(ThumbnailKind::Jpeg);
    ASSERT_EQ(clips.size(), 300u);
    EXPECT_EQ(browser.view.Total(), 300);
    EXPECT_EQ(std::count_if(clips.begin(), clips.end(), [](const ThumbnailClip& c) { return c.m_bLoaded == 1; }), 300);
    EXPECT_EQ(clips.back().m_strFileName, "p299.jpg");
    // Index 299 in four columns is column 299 % 4 = 3 and row 299 / 4 = 74.
    EXPECT_TRUE(SameRect(clips.back().m_rcCell, Cell(3, 74)));  // 300th of four a row
    EXPECT_EQ(browser.document.Title(), QString::fromStdString("画像ブラウザ " + folder.FolderName() + "（300 枚）"));
}

// A file that cannot be read stays in its kind's list with m_bLoaded 0 and an empty rectangle, and
// the next readable one moves up: b.gif gets the first cell although a.gif comes before it.
TEST(ImageBrowser, PicturesThatCannotBeReadTakeNoCell)
{
    const TempFolder folder("skips");
    folder.Write("a.gif", {'G', 'I', 'F', '8', '9', 'a'});
    folder.Write("b.gif", SolidGif(20, 20, kRed));
    folder.Write("x.bmp", SolidBmp(20, 20, kRed));
    folder.Write("k05.clp", SolidClip2(40, 30, kRed));
    folder.Write("k12.clp", ClipOfKind(12, 4096));
    folder.Write("short.clp", ClipOfKind(5, 3));
    Browser browser(folder, {500, 300});
    ASSERT_TRUE(browser.WaitUntilLoaded());
    // Total counts the files listed, not the cells filled: three of these six never load.
    EXPECT_EQ(browser.view.Total(), 6);

    struct Expected {
        ThumbnailKind kind;
        size_t index;
        int loaded;
        RECT cell;
    };
    for (const Expected& e :
         {Expected{ThumbnailKind::Gif, 0, 0, RECT{}}, Expected{ThumbnailKind::Gif, 1, 1, Cell(0, 0)},
          Expected{ThumbnailKind::Bmp, 0, 1, Cell(1, 0)}, Expected{ThumbnailKind::Clp, 0, 1, Cell(2, 0)},
          Expected{ThumbnailKind::Clp, 1, 0, RECT{}}, Expected{ThumbnailKind::Clp, 2, 0, RECT{}}}) {
        const ThumbnailClip& clip = browser.view.Clips(e.kind).at(e.index);
        EXPECT_EQ(clip.m_bLoaded, e.loaded) << clip.m_strFileName;
        EXPECT_TRUE(SameRect(clip.m_rcCell, e.cell))
            << clip.m_strFileName << ": have " << Describe(clip.m_rcCell) << ", want " << Describe(e.cell);
    }
    // The clip keeps the picture's own size, not that of the thumbnail drawn in the cell.
    EXPECT_EQ(browser.view.Clips(ThumbnailKind::Clp)[0].m_nWidth, 40);
    EXPECT_EQ(browser.view.Clips(ThumbnailKind::Clp)[0].m_nHeight, 30);
}

TEST(ImageBrowser, ProgressBoxRunsWhileReadingAndCannotBeClosed)
{
    const TempFolder folder("progress");
    for (int i = 0; i < 5; ++i)
        folder.Write("b" + std::to_string(i) + ".bmp", SolidBmp(300, 200, kRed));

    // What the box looks like the moment it appears, before any picture arrives.
    struct ShowWatcher : QObject {
        bool shown = false;
        QString title;
        int maximum = -1;
        int position = -1;
        bool keptOpen = false;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Show && !shown) {
                auto* box = static_cast<CYomikomiDlg*>(watched);
                shown = true;
                title = box->windowTitle();
                maximum = box->Maximum();
                position = box->Pos();
                // Tries both ways of dismissing the box, the dialog's reject and the window's
                // close. It has to stay visible, with m_bContinue still 0.
                box->reject();
                box->close();
                keptOpen = box->isVisible() && box->m_bContinue == 0;
            }
            // False lets the event go on to the box, so watching does not change what it does.
            return false;
        }
    } watcher;
    // Put together by hand instead of with Browser, whose constructor already runs the first
    // paint: the filter has to be on the box before reading can begin.
    CGdoc document(QString::fromStdString(folder.FolderName()));
    CGview view(&document);
    CYomikomiDlg* box = view.findChild<CYomikomiDlg*>();
    ASSERT_NE(box, nullptr);
    box->installEventFilter(&watcher);
    view.resize(500, 300);
    view.OnInitialUpdate();
    view.show();
    // Checks the order at the end: the box is already hidden when the view announces that the
    // thumbnails are loaded.
    QObject::connect(&view, &CGview::ThumbnailsLoaded, [&] { EXPECT_FALSE(box->isVisible()); });

    QElapsedTimer timer;
    timer.start();
    // IsLoading is also false before reading has started, so the loop waits for NeedsLoad to leave
    // 1 as well.
    while ((view.NeedsLoad() == 1 || view.IsLoading()) && timer.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(view.NeedsLoad(), 0);
    EXPECT_TRUE(watcher.shown);
    EXPECT_EQ(watcher.title, QStringLiteral("画像ブラウザ読み込み中"));
    EXPECT_EQ(watcher.maximum, 5);
    EXPECT_EQ(watcher.position, 0);
    EXPECT_TRUE(watcher.keptOpen);
    // The view no longer reports a progress box once loading is over, though the box object itself
    // still exists and can be asked below.
    EXPECT_EQ(view.ProgressDialog(), nullptr);
    // The position counts from 0, so after five pictures it rests on 4.
    EXPECT_EQ(box->Pos(), 4);
    EXPECT_EQ(document.Title(), QString::fromStdString("画像ブラウザ " + folder.FolderName() + "（5 枚）"));
}

TEST(ImageBrowser, EmptyFolderSaysSoAndIgnoresClicks)
{
    ScriptedMessageService messages;
    const TempFolder folder("empty");
    folder.Write("notes.txt", {'x'});
    Browser browser(folder, {400, 300});
    EXPECT_FALSE(browser.view.IsLoading());
    EXPECT_EQ(browser.view.ProgressDialog(), nullptr);
    EXPECT_EQ(browser.view.Total(), 0);
    // With no picture in the folder no load is ever completed, so the flag keeps its first value.
    EXPECT_EQ(browser.view.NeedsLoad(), 1);
    ASSERT_EQ(browser.view.Canvas().size(), QSize(400, 300));
    // Some dark pixels near the top left stand for the notice; its wording is not checked.
    EXPECT_TRUE(AnyPixel(browser.view.Canvas(), QRect(20, 20, 60, 14), [](QColor c) { return c.red() < 100; }));

    // A card is active, so the silence after the click comes from there being nothing under it,
    // not from a missing receiver.
    CardStub card;
    browser.Click({30, 30});
    EXPECT_TRUE(messages.Beeps().empty());
    EXPECT_TRUE(messages.Boxes().empty());
    EXPECT_TRUE(card.received.empty());
}

TEST(ImageBrowser, ClickHandsThePathToTheActiveCardOrSaysThereIsNone)
{
    ScriptedMessageService messages;
    const TempFolder folder("click");
    folder.Write("a.bmp", SolidBmp(20, 20, kRed));
    folder.Write("b.bmp", SolidBmp(20, 20, kRed));
    Browser browser(folder, {500, 300});
    ASSERT_TRUE(browser.WaitUntilLoaded());

    // The gap left of the second cell and the space below the row.
    {
        CardStub card;
        // x = 115 lies between the first cell's right edge at 110 and the second's left edge at
        // 120. The next point is in the second row, which has no cells here.
        browser.Click({115, 50});
        browser.Click({50, 200});
        EXPECT_TRUE(card.received.empty());
        EXPECT_TRUE(messages.Beeps().empty());
        EXPECT_TRUE(messages.Boxes().empty());
    }

    // The stub's scope has ended and the global is null again, so a click on the second picture
    // finds no card and leads to a beep and a box.
    browser.Click({150, 50});
    ASSERT_EQ(messages.Beeps().size(), 1u);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0], QStringLiteral("現在有効な「絵はがき」がありませんません"));
    EXPECT_EQ(messages.Boxes()[0].request.icon, MsgIcon::Information);

    {
        CardStub card;
        // Two pixels inside the cell's corner already count as a hit. The card gets the full path,
        // the folder's name with the file name appended.
        browser.Click({12, 12});
        ASSERT_EQ(card.received.size(), 1u);
        EXPECT_EQ(card.received[0], folder.FolderName() + "a.bmp");
    }
    // Still the single box from the click without a card; handing over a picture shows none.
    EXPECT_EQ(messages.Boxes().size(), 1u);
}

// Run for both browser documents. The command must report itself handled, or it could be passed on
// to another handler, and the path must stay empty, since a browser has nothing to save.
template <typename BrowserDocument>
void ExpectSaveOnlyBeeps()
{
    ScriptedMessageService messages;
    BrowserDocument document(QStringLiteral("/tmp/"));
    EXPECT_TRUE(document.RunCommand(ID_FILE_SAVE));
    EXPECT_EQ(messages.Beeps().size(), 1u);
    EXPECT_TRUE(messages.Boxes().empty());
    EXPECT_TRUE(document.PathName().isEmpty());
}

TEST(ImageBrowser, SaveOnlyBeeps)
{
    ExpectSaveOnlyBeeps<CGdoc>();
}

TEST(TextBrowser, SaveOnlyBeeps)
{
    ExpectSaveOnlyBeeps<CTdoc>();
}

namespace {

// An EXIF block recording when the photo was taken (little-endian TIFF: a first directory that
// points to the EXIF directory, which holds DateTimeOriginal).
std::vector<uint8_t> ExifTaken(const std::string& date)
{
    // The six bytes of "Exif" and two zeros come before the TIFF data, and the offsets below count
    // from the 'I' after them. An entry takes 12 bytes, so a directory with one entry is 2 + 12 +
    // 4 = 18 long: the first runs from 8 to 26, the second from 26 to 44.
    std::vector<uint8_t> b{'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 8, 0, 0, 0};
    const auto put16 = [&b](uint16_t v) { b.insert(b.end(), {uint8_t(v), uint8_t(v >> 8)}); };
    const auto put32 = [&b](uint32_t v) {
        b.insert(b.end(), {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)});
    };
    put16(1);  // first directory at 8: the EXIF directory's place
    put16(0x8769);
    put16(4);
    put32(1);
    put32(26);
    // A zero in place of the next directory's offset ends the chain.
    put32(0);
    put16(1);  // EXIF directory at 26: the date, at 44
    put16(0x9003);
    put16(2);
    // 19 characters and the closing zero byte. The date must therefore have exactly the form
    // "2001:01:03 09:00:00".
    put32(20);
    put32(44);
    put32(0);
    b.insert(b.end(), date.begin(), date.end());
    b.push_back(0);
    return b;
}

// Puts the block right after the JPEG's two-byte start marker. The segment length counts its own
// two bytes but not the FF E1 before it, and is stored high byte first, unlike the TIFF data
// inside. A 70-byte payload gives 72, written as 00 48.
std::vector<uint8_t> WithExif(const std::vector<uint8_t>& jpeg, const std::vector<uint8_t>& payload)
{
    std::vector<uint8_t> out(jpeg.begin(), jpeg.begin() + 2);
    const size_t length = payload.size() + 2;
    out.insert(out.end(), {0xFF, 0xE1, uint8_t(length >> 8), uint8_t(length)});
    out.insert(out.end(), payload.begin(), payload.end());
    out.insert(out.end(), jpeg.begin() + 2, jpeg.end());
    return out;
}

// Reads the order off the cells themselves, not off the lists, which stay separate by kind. Clips
// that did not load are left out, because their empty rectangles would sort to the front.
std::vector<std::string> GridOrder(const CGview& view)
{
    std::vector<std::pair<std::pair<int, int>, std::string>> cells;
    for (size_t kind = 0; kind < kThumbnailKindCount; ++kind)
        for (const ThumbnailClip& clip : view.Clips(static_cast<ThumbnailKind>(kind)))
            if (clip.m_bLoaded == 1)
                cells.push_back({{clip.m_rcCell.top, clip.m_rcCell.left}, clip.m_strFileName});
    // Pairs compare by their first part, so the top edge decides and then the left: row by row, as
    // one reads.
    std::sort(cells.begin(), cells.end());
    std::vector<std::string> names;
    for (const auto& cell : cells)
        names.push_back(cell.second);
    return names;
}

template <typename Done>
bool WaitFor(Done done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asks once more after the loop, so a condition met in the last round still counts. The
    // condition is called many times and must not change anything.
    return done();
}

}  // namespace

TEST(ImageBrowser, ThumbnailsGoToTheDesktopCacheAndAreReusedOnTheNextOpen)
{
    const TempFolder folder("cached");
    folder.Write("photo.jpg", SolidJpeg(400, 300, kRed));
    const std::string photo = (folder.Path() / "photo.jpg").string();
    {
        // This block closes the first browser before the cache is looked at and before the second
        // one opens, so nothing can come from its memory.
        Browser browser(folder, {500, 300});
        ASSERT_TRUE(browser.WaitUntilLoaded());
    }
    // The standard's name and keys: the MD5 of the file's URI, its URI and modification time.
    const QString uri = QUrl::fromLocalFile(QString::fromStdString(photo)).toString(QUrl::FullyEncoded);
    const QString md5 = QString::fromLatin1(QCryptographicHash::hash(uri.toUtf8(), QCryptographicHash::Md5).toHex());
    const QString thumbnail = qEnvironmentVariable("XDG_CACHE_HOME") + "/thumbnails/normal/" + md5 + ".png";
    const QImage cached(thumbnail);
    ASSERT_FALSE(cached.isNull()) << thumbnail.toStdString();
    EXPECT_EQ(cached.text("Thumb::URI"), uri);
    const QDateTime modified = QFileInfo(QString::fromStdString(photo)).lastModified();
    EXPECT_EQ(cached.text("Thumb::MTime"), QString::number(modified.toSecsSinceEpoch()));
    // 400 x 300 reduced to a longest side of 128 keeps its proportions: 300 * 128 / 400 = 96.
    EXPECT_EQ(cached.size(), QSize(128, 96));
    // Neither the group nor others may read the cached picture.
    EXPECT_EQ(QFileInfo(thumbnail).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());

    // The photo's bytes spoilt but its time kept: a browser that decoded it would give it no cell.
    {
        std::vector<uint8_t> garbage(1000, 0x55);
        folder.Write("photo.jpg", garbage);
        QFile file(QString::fromStdString(photo));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Writing the garbage gave the file a new time. The old one is put back so that it matches
        // the time stored with the thumbnail, which then counts as current.
        ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    Browser again(folder, {500, 300});
    ASSERT_TRUE(again.WaitUntilLoaded());
    const ThumbnailClip& clip = again.view.Clips(ThumbnailKind::Jpeg).at(0);
    EXPECT_EQ(clip.m_bLoaded, 1);
    // The photo's own size, not the thumbnail's 128 x 96. It cannot come from the spoilt file, so
    // it has to have been kept with the cached picture.
    EXPECT_EQ(clip.m_nWidth, 400);
    EXPECT_EQ(clip.m_nHeight, 300);
    EXPECT_TRUE(
        AnyPixel(again.view.Canvas(), QRect(20, 20, 60, 40), [](QColor c) { return c.red() > 200 && c.green() < 60; }));

    // A changed file (a newer time) is read again, and found spoilt.
    {
        QFile file(QString::fromStdString(photo));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // A whole minute later, because the stored time has a resolution of one second and a
        // smaller step could go unnoticed.
        ASSERT_TRUE(file.setFileTime(modified.addSecs(60), QFileDevice::FileModificationTime));
    }
    Browser changed(folder, {500, 300});
    ASSERT_TRUE(changed.WaitUntilLoaded());
    EXPECT_EQ(changed.view.Clips(ThumbnailKind::Jpeg).at(0).m_bLoaded, 0);
}

TEST(ImageBrowser, FilesAddedOrRemovedWhileOpenAppearAndGo)
{
    const TempFolder folder("watched");
    folder.Write("a.bmp", SolidBmp(20, 20, kRed));
    Browser browser(folder, {500, 300});
    ASSERT_TRUE(browser.WaitUntilLoaded());
    ASSERT_EQ(browser.view.Total(), 1);
    folder.Write("b.png", SolidPng(20, 20, kRed));
    // The test never tells the view to reload; it has to notice the change in the folder itself.
    // Both conditions are needed, since the new total may show before the new picture has been
    // read.
    EXPECT_TRUE(WaitFor([&] { return browser.view.Total() == 2 && !browser.view.IsLoading(); }));
    EXPECT_EQ(GridOrder(browser.view), (std::vector<std::string>{"a.bmp", "b.png"}));
    // A picture that arrives later is added without leaving a progress box.
    EXPECT_EQ(browser.view.ProgressDialog(), nullptr);
    std::filesystem::remove(folder.Path() / "a.bmp");
    EXPECT_TRUE(WaitFor([&] { return browser.view.Total() == 1 && !browser.view.IsLoading(); }));
    EXPECT_EQ(GridOrder(browser.view), (std::vector<std::string>{"b.png"}));
}

TEST(ImageBrowser, OrdersByKindByNameOrByTheDateThePhotoWasTaken)
{
    const TempFolder folder("ordered");
    // The names and the dates run in opposite directions, c.jpg being the older photo, so the two
    // orders cannot be mistaken for each other.
    folder.Write("c.jpg", WithExif(SolidJpeg(16, 16, kRed), ExifTaken("2001:01:03 09:00:00")));
    folder.Write("a.jpg", WithExif(SolidJpeg(16, 16, kRed), ExifTaken("2002:12:31 23:59:00")));
    folder.Write("b.gif", SolidGif(16, 16, kRed));
    Browser browser(folder, {500, 300});
    ASSERT_TRUE(browser.WaitUntilLoaded());
    EXPECT_EQ(GridOrder(browser.view), (std::vector<std::string>{"b.gif", "a.jpg", "c.jpg"}));  // GIF first
    browser.view.SetOrder(BrowserOrder::ByName);
    // A new order makes the view load again. NeedsLoad is checked too because IsLoading alone may
    // still be false before that load begins.
    ASSERT_TRUE(WaitFor([&] { return browser.view.NeedsLoad() == 0 && !browser.view.IsLoading(); }));
    EXPECT_EQ(GridOrder(browser.view), (std::vector<std::string>{"a.jpg", "b.gif", "c.jpg"}));
    // The GIF records no date: it goes by its file's time, now, after both photos.
    browser.view.SetOrder(BrowserOrder::ByDateTaken);
    ASSERT_TRUE(WaitFor([&] { return browser.view.NeedsLoad() == 0 && !browser.view.IsLoading(); }));
    EXPECT_EQ(GridOrder(browser.view), (std::vector<std::string>{"c.jpg", "a.jpg", "b.gif"}));
}

TEST(ImageBrowser, ManyPhotosReadSideBySideStillSortByTheirOwnDates)
{
    // Named in one order, taken in the opposite one: each date must stay with its own photo.
    const TempFolder folder("dated");
    const std::vector<uint8_t> photo = SolidJpeg(8, 8, kRed);
    std::vector<std::string> byDate;
    for (int i = 0; i < 60; ++i) {
        const auto twoDigits = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
        const std::string name = "p" + twoDigits(i) + ".jpg";
        // One hour apart, counting down as i goes up: p00 gets 59 hours, which is day 1 + 59 / 24
        // = 3 at 11:00, and p59 gets day 1 at 00:00. The files themselves are written in name
        // order, so sorting by file time would not give the expected result.
        const std::string taken = "2026:12:" + twoDigits(1 + (59 - i) / 24) + " " + twoDigits((59 - i) % 24) + ":00:00";
        folder.Write(name, WithExif(photo, ExifTaken(taken)));
        // Inserting at the front turns the names round, so p59, the oldest photo, stands first.
        byDate.insert(byDate.begin(), name);
    }
    Browser browser(folder, {500, 300});
    ASSERT_TRUE(browser.WaitUntilLoaded());
    browser.view.SetOrder(BrowserOrder::ByDateTaken);
    ASSERT_TRUE(WaitFor([&] { return browser.view.NeedsLoad() == 0 && !browser.view.IsLoading(); }));
    EXPECT_EQ(GridOrder(browser.view), byDate);
}
