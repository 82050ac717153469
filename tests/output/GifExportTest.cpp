// The card export: canvas size and colour, drawing order, cutting at the canvas, no frames in any
// tool mode, text placement with shadows, the written file read back by giflib, and the command's
// dialog and failure message.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <gif_lib.h>

#include <vector>

#include "CardExportSupport.h"
#include "card/ClipDisplay.h"
#include "card/PostcardDocument.h"
#include "editor/CHagiroView.h"
#include "output/GifExport.h"
#include "platform/CommandIds.h"
#include "platform/FileDialogs.h"
#include "platform/MessageService.h"

namespace {

using namespace card_export_test;

// Holds a written GIF after reading, with palette indices already turned into colours, so tests
// compare plain QRgb values and need not know the palette.
struct DecodedGif {
    int width = 0;
    int height = 0;
    std::vector<QRgb> pixels;  // top row first
    QRgb At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
};

// Decodes with giflib: the independent reader of what we write.
bool DecodeWithGiflib(const QString& path, DecodedGif& out)
{
    int error = 0;
    // giflib takes a byte string, so the name is converted to the encoding the file system uses.
    GifFileType* gif = DGifOpenFileName(QFile::encodeName(path).constData(), &error);
    // Without a handle there is nothing to close, so this early return leaks nothing.
    if (!gif)
        return false;
    // DGifSlurp must run first, because it fills in the image count and the rasters. Exactly one
    // image and a global colour map are required; a file with only a local map counts as a
    // failure.
    const bool ok = DGifSlurp(gif) == GIF_OK && gif->ImageCount == 1 && gif->SColorMap;
    if (ok) {
        out.width = gif->SWidth;
        out.height = gif->SHeight;
        const SavedImage& image = gif->SavedImages[0];
        // Relies on the single image filling the logical screen, so that raster index i is also
        // canvas pixel i, row by row.
        for (int i = 0; i < out.width * out.height; ++i) {
            const GifColorType& c = gif->SColorMap->Colors[image.RasterBits[i]];
            // Pixels are appended, so the caller must pass a fresh DecodedGif; a reused one would
            // keep the old pixels in front.
            out.pixels.push_back(qRgb(c.Red, c.Green, c.Blue));
        }
    }
    // Closing frees the rasters and the colour map, so it comes after the copy. It is reached
    // after a failed read too, which releases the handle on both paths.
    DGifCloseFile(gif, &error);
    return ok;
}

// Goes through a real file for both orientations, so size and colour are checked as another
// program would see them.
TEST(GifExport, AnEmptyCardIsOneColourOfTheCardAreaSize)
{
    struct Case {
        int orientation;
        int width;
        int height;
    };
    // The canvas is one pixel larger each way than rcCard's size, as in ScreenOfCard: 282 x 410
    // gives 283 x 411.
    for (const Case& c : {Case{CARD_VERTICAL, 283, 411}, Case{CARD_HORIZONTAL, 411, 283}}) {
        TestCard test(c.orientation);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("empty.gif"));
        ASSERT_TRUE(ExportGif(test.items, test.card, test.rcCard, nullptr, path.toStdString()).Ok());
        DecodedGif gif;
        ASSERT_TRUE(DecodeWithGiflib(path, gif));
        EXPECT_EQ(gif.width, c.width);
        EXPECT_EQ(gif.height, c.height);
        // A card of one colour keeps it: white exports white.
        for (QRgb pixel : gif.pixels)
            ASSERT_EQ(pixel, qRgb(255, 255, 255));
    }
}

// Looks at the composed canvas directly, with no file in between, so a failure points at the
// drawing and not at the GIF writing.
TEST(GifExport, APictureIsCutAtTheCanvasEdgesAndAnchoredAtItsBottomLeft)
{
    TestCard test(CARD_VERTICAL);
    // 40 x 30, starting 10 columns left of and 5 rows above the card area.
    test.AddPicture(0, 40, 30, 200, 0, 0, test.rcCard.x() - 10, test.rcCard.y() - 5);
    const DibBlock canvas = ComposeCard(test.items, test.card, test.rcCard, nullptr);
    ASSERT_FALSE(canvas.IsNull());
    const std::set<std::pair<int, int>> red = PixelsOf(canvas, qRgb(200, 0, 0));
    // 40 - 10 = 30 columns and 30 - 5 = 25 rows remain, which makes 750 pixels.
    EXPECT_EQ(red.size(), size_t{30 * 25});
    // The first and the last visible pixel: the cut part is dropped and the rest is not shifted to
    // fit.
    EXPECT_TRUE(red.count({0, 0}) && red.count({29, 24}));
    // The first column to the right of the picture and, on the next line, the first row below it
    // must still be white.
    EXPECT_EQ(CanvasPixel(canvas, 30, 0), qRgb(255, 255, 255));
    EXPECT_EQ(CanvasPixel(canvas, 0, 25), qRgb(255, 255, 255));

    // Wholly outside: nothing changes.
    TestCard outside(CARD_VERTICAL);
    // 300 columns from the area's left edge is already past the canvas, which is 283 wide.
    outside.AddPicture(0, 40, 30, 200, 0, 0, outside.rcCard.x() + 300, outside.rcCard.y());
    const DibBlock blank = ComposeCard(outside.items, outside.card, outside.rcCard, nullptr);
    EXPECT_EQ(PixelsOf(blank, qRgb(255, 255, 255)).size(), size_t{283 * 411});
}

// A photo-like picture: every pixel its own colour, so a wrong column or line shows.
DibBlock GradientPicture(int width, int height)
{
    DibBlock dib = DibNew24(static_cast<uint32_t>(width), static_cast<uint32_t>(height));
    // DIB rows are padded to a multiple of four bytes: 5 pixels take 15 bytes and are stored in
    // 16. At 640 pixels a row is 1920 bytes and needs no padding.
    const size_t stride = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col) {
            uint8_t* pixel =
                dib.Data() + kInfoHeaderSize + static_cast<size_t>(row) * stride + static_cast<size_t>(col) * 3;
            // Bytes are stored blue, green, red. The casts keep the low eight bits, so red is the
            // column modulo 256 and green the row modulo 256; blue mixes the two.
            pixel[0] = static_cast<uint8_t>(col * 7 + row * 3);
            pixel[1] = static_cast<uint8_t>(row);
            pixel[2] = static_cast<uint8_t>(col);
        }
    return dib;
}

// The card area as the window draws it: white, then the pictures by the screen's own code.
QImage ScreenOfCard(TestCard& test)
{
    QImage screen(test.rcCard.size() + QSize(1, 1), QImage::Format_RGB32);
    // A new QImage has undefined contents, so the white ground has to be painted before anything
    // else.
    screen.fill(Qt::white);
    QPainter painter(&screen);
    // Pictures are placed in the view's coordinates, so the card area's top left corner is moved
    // to (0, 0) to match the canvas that ComposeCard returns.
    painter.translate(-test.rcCard.topLeft());
    for (auto& clip : test.pictures)
        if (clip)
            ClipDisplay::Draw(*clip, painter, test.rcCard.right() + 1, test.rcCard.bottom() + 1, 1);
    return screen;
}

// Builds its own clip from GradientPicture because AddPicture makes a picture of a single colour,
// in which a wrongly chosen source column would go unnoticed.
TEST(GifExport, APictureShownSmallerIsComposedPixelForPixelAsTheWindowShowsIt)
{
    TestCard test(CARD_VERTICAL);
    auto clip = std::make_unique<CClipDIB2>();
    ASSERT_EQ(clip->SetFromJpegDib(GradientPicture(640, 480), 0), 1);
    clip->MoveTo(test.rcCard.x() + 5, test.rcCard.y() + 30);
    // Shrunk to fit the card's width, as the automatic size correction does: 43 %.
    ASSERT_TRUE(clip->SetScale(43, 43));
    // The clip is placed and scaled before this move, after which the local pointer is null.
    test.pictures[0] = std::move(clip);
    // The slot was filled without AddPicture, so its state has to be marked as well.
    test.card.m_nImgState[0] = IMG_PRESENT;

    const DibBlock canvas = ComposeCard(test.items, test.card, test.rcCard, nullptr);
    const QImage screen = ScreenOfCard(test);
    // Checked before the loops, because pixel() must not be asked for a position outside the
    // image.
    ASSERT_EQ(screen.size(), QSize(283, 411));
    for (int y = 0; y < 411; ++y)
        for (int x = 0; x < 283; ++x)
            ASSERT_EQ(CanvasPixel(canvas, x, y), screen.pixel(x, y)) << x << ", " << y;
    // The whole picture is there, from its first column to its last (red is the column).
    EXPECT_EQ(qRed(CanvasPixel(canvas, 5, 40)), 0);
    // 43 % of 640 is 275.2, so the picture has 275 columns, 0 to 274. The last one shows source
    // column 274 * 640 / 275 = 637, whose red is 637 - 512 = 125.
    EXPECT_EQ(qRed(CanvasPixel(canvas, 5 + 274, 40)), 637 % 256);
}

// Compares the number of blue pixels in the export and on the screen instead of each position,
// because the watermark may start at a different row in the two.
TEST(GifExport, ARotatedWatermarkedPictureShownSmallerStaysOnTheCard)
{
    TestCard test(CARD_VERTICAL);
    CClipDIB2& clip = test.AddPicture(0, 400, 300, 0, 0, 200, test.rcCard.x() + 10, test.rcCard.y() + 10);
    // Each step's result is asserted, since a refused scaling, rotation or pattern would leave
    // another picture and make the two counts meaningless.
    ASSERT_TRUE(clip.SetScale(50, 50));
    ASSERT_TRUE(clip.Rotate(100, 30, true, test.rcCard.width(), test.rcCard.height()));
    // Pattern 4 shows half of every row and column whatever their phase, so the count does not
    // depend on which rows the scaling picks.
    ASSERT_TRUE(clip.SetPattern(4));

    const DibBlock canvas = ComposeCard(test.items, test.card, test.rcCard, nullptr);
    const QImage screen = ScreenOfCard(test);
    size_t onScreen = 0;
    // The comparison counts as 0 or 1, so the sum is the number of pure blue pixels.
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            onScreen += screen.pixel(x, y) == qRgb(0, 0, 200);
    const size_t exported = PixelsOf(canvas, qRgb(0, 0, 200)).size();
    // Without this floor two cards that lost the picture would pass, as zero is within any
    // tolerance of zero.
    ASSERT_GT(onScreen, size_t{5000});
    // The watermark's rows are matched from the picture's bottom in the export and from its top
    // on the screen, so the two may differ by the pattern's phase, never by the picture.
    EXPECT_NEAR(static_cast<double>(exported), static_cast<double>(onScreen), 0.1 * static_cast<double>(onScreen));
}

// Composes the text and the sender item alone to learn where their ink falls, then all three
// together. The sender's ink must survive whole and the text's ink must lose exactly the pixels
// they share.
TEST(GifExport, TextsCoverPicturesAndSenderItemsCoverTexts)
{
    // Every card built here puts an item at the same place, so ink positions from different cards
    // can be compared.
    auto build = [](bool picture, bool text, bool sender) {
        auto test = std::make_unique<TestCard>(CARD_VERTICAL);
        // The green is neither white nor one of the ink colours, so each layer can be told apart
        // by colour alone.
        if (picture)
            test->AddPicture(3, 120, 60, 0, 160, 0, 30, 40);
        if (text)
            test->AddText(0, RGB(0, 0, 0), 40, 50);
        if (sender)
            test->AddSender(SENDER_NAME, RGB(0, 0, 255), 50, 55);
        return test;
    };
    auto compose = [](TestCard& test) { return ComposeCard(test.items, test.card, test.rcCard, nullptr); };

    auto textOnly = build(false, true, false);
    auto senderOnly = build(false, false, true);
    auto all = build(true, true, true);
    const auto textInk = PixelsOf(compose(*textOnly), qRgb(0, 0, 0));
    const auto senderInk = PixelsOf(compose(*senderOnly), qRgb(0, 0, 255));
    // Empty ink would let the set comparisons below pass without proving anything.
    ASSERT_FALSE(textInk.empty());
    ASSERT_FALSE(senderInk.empty());

    const DibBlock canvas = compose(*all);
    std::set<std::pair<int, int>> textShown;
    // Keeps the text pixels that the sender item does not cover; these are the black ones expected
    // on the full card.
    for (const auto& p : textInk)
        if (!senderInk.count(p))
            textShown.insert(p);
    EXPECT_EQ(PixelsOf(canvas, qRgb(0, 0, 255)), senderInk);
    EXPECT_EQ(PixelsOf(canvas, qRgb(0, 0, 0)), textShown);
    // The sender item overlaps the text, and both lie over the picture.
    EXPECT_LT(textShown.size(), textInk.size());
    // Around the ink the picture shows through: a text's white ground is transparent.
    for (int y = 20; y < 80; ++y)
        for (int x = 15; x < 135; ++x)
            ASSERT_NE(CanvasPixel(canvas, x, y), qRgb(255, 255, 255)) << x << ", " << y;
}

// Composes the card once before the mode is touched and takes that as the reference; after that
// only the tool mode changes, so a differing byte can only come from it.
TEST(GifExport, NoFramesInAnyToolMode)
{
    TestCard reference(CARD_HORIZONTAL);
    reference.AddPicture(0, 50, 40, 0, 0, 200, 60, 60);
    reference.AddText(0, RGB(0, 0, 0), 100, 100);
    reference.AddSender(SENDER_PHONE, RGB(0, 0, 0), 200, 150);
    const DibBlock plain = ComposeCard(reference.items, reference.card, reference.rcCard, nullptr);
    for (ToolMode mode : {TOOL_MOVE, TOOL_COPY, TOOL_ROTATE, TOOL_TEXT_EDIT, TOOL_FONT_STYLE, TOOL_GRADATION}) {
        reference.card.m_nToolMode = mode;
        const DibBlock framed = ComposeCard(reference.items, reference.card, reference.rcCard, nullptr);
        // Sizes must agree first, because std::equal reads as many bytes from the second block as
        // the first one has.
        ASSERT_EQ(framed.Size(), plain.Size());
        EXPECT_TRUE(std::equal(plain.Data(), plain.Data() + plain.Size(), framed.Data())) << "mode " << mode;
    }
}

// Sets the same text on two cards, one with a shadow, and compares the black ink. Composing must
// also leave the rectangles of the items as they were.
TEST(GifExport, ATextWithAShadowKeepsItsPlaceAndTheItemsStayPut)
{
    TestCard plain(CARD_VERTICAL);
    plain.AddText(0, RGB(0, 0, 0), 60, 80);
    TestCard shadowed(CARD_VERTICAL);
    CClptext& text = shadowed.AddText(0, RGB(0, 0, 0), 60, 80);
    text.m_bShadow = 1;
    text.m_crShadow = RGB(255, 0, 0);
    text.m_nShadowAngle = 135;  // up and to the left
    // Neither black nor red, so it does not disturb the ink and shadow sets; it is here for the
    // check that a picture's rectangle survives composing.
    CClipDIB2& picture = shadowed.AddPicture(0, 10, 10, 0, 200, 0, 20, 30);
    // Copied before ComposeCard runs, as the items themselves are what might have moved.
    const RECT textBefore = text.m_rcText;
    const RECT pictureBefore = picture.ImageRect();

    const auto ink = PixelsOf(ComposeCard(plain.items, plain.card, plain.rcCard, nullptr), qRgb(0, 0, 0));
    const DibBlock canvas = ComposeCard(shadowed.items, shadowed.card, shadowed.rcCard, nullptr);
    // Equal sets mean that the shadow neither shifts the text nor paints over it.
    EXPECT_EQ(PixelsOf(canvas, qRgb(0, 0, 0)), ink);
    const auto shadow = PixelsOf(canvas, qRgb(255, 0, 0));
    ASSERT_FALSE(shadow.empty());
    // The sets are ordered by x first, so the first element lies in the leftmost column. A shadow
    // cast to the left must start before the ink does.
    EXPECT_LT(shadow.begin()->first, ink.begin()->first);
    EXPECT_EQ(text.m_rcText, textBefore);
    EXPECT_EQ(picture.ImageRect(), pictureBefore);
}

TEST(GifExport, AFailedWriteLeavesNoFileAndAnOldFileIsReplacedWhole)
{
    TestCard test(CARD_VERTICAL);
    QTemporaryDir folder;
    const QString missing = folder.filePath(QStringLiteral("no-such-folder/card.gif"));
    EXPECT_EQ(ExportGif(test.items, test.card, test.rcCard, nullptr, missing.toStdString()).problem,
              OutputProblem::NotWritten);
    EXPECT_FALSE(QFile::exists(missing));

    const QString existing = folder.filePath(QStringLiteral("card.gif"));
    QFile old(existing);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old contents");
    // Closing flushes the old contents to disk and releases the file before the export replaces
    // it.
    old.close();
    ASSERT_TRUE(ExportGif(test.items, test.card, test.rcCard, nullptr, existing.toStdString()).Ok());
    DecodedGif gif;
    // Decoding proves that the new file is complete and that nothing of the old text stands in
    // front of it.
    EXPECT_TRUE(DecodeWithGiflib(existing, gif));
    // One visible name in the folder: no helper file stays beside the card, and the failed export
    // above left nothing either.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("card.gif")});
}

// Three runs of one command cover a cancelled dialog, a good path and a path in a missing folder.
TEST(GifExport, TheCommandProposesTheCardsNameAndSaysWhenTheFileCannotBeWritten)
{
    ScriptedMessageService messages;
    ScriptedFileDialogs dialogs;
    TestCard test(CARD_VERTICAL);
    QTemporaryDir folder;

    // An empty answer stands for a cancelled dialog.
    dialogs.Answer(std::nullopt);
    dialogs.Answer(folder.filePath(QStringLiteral("card.gif")));
    dialogs.Answer(folder.filePath(QStringLiteral("missing/card.gif")));
    // Answers are used in the order queued: the first run is cancelled, the second writes
    // card.gif, the third fails. The single message expected at the end means that the first two
    // stay silent.
    for (int i = 0; i < 3; ++i)
        OnSaveAsGif(OutputCard{test.items, test.card, test.rcCard, QStringLiteral("Newpost.pst"), {}, nullptr},
                    nullptr);

    ASSERT_EQ(dialogs.Requests().size(), size_t{3});
    // The request of the cancelled run; title, name and filter are settled before the user
    // answers.
    const FileDialogRequest& request = dialogs.Requests().front();
    EXPECT_EQ(request.kind, FileDialogRequest::Kind::Save);
    EXPECT_EQ(request.title, QStringLiteral("ＧＩＦとして保存"));
    EXPECT_EQ(request.initialName, QStringLiteral("Newpost.gif"));
    EXPECT_EQ(request.defaultSuffix, QStringLiteral("gif"));
    EXPECT_EQ(QtFiltersFromProgramFilter(request.filter), QStringList{QStringLiteral("GIF Files(*.gif) (*.gif)")});
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("card.gif"))));
    // The reason on the second line, after the file's name.
    EXPECT_EQ(messages.Texts(),
              std::vector<QString>{QStringLiteral("うまくセーブ出来ません！！\n%1: 保存先のフォルダーがありません")
                                       .arg(folder.filePath(QStringLiteral("missing/card.gif")))});
}

// Covers the way from the menu command through the view to the file, where the test above calls
// the export function itself.
TEST(GifExport, TheCardWindowRunsTheExportOnItsCommand)
{
    ScriptedMessageService messages;
    ScriptedFileDialogs dialogs;
    PostcardDocument document;
    // Set before the view is built; the decoded size of 411 x 283 shows that the export follows
    // it.
    document.Card().m_nOrientation = CARD_HORIZONTAL;
    CHagiroView view(&document);
    view.OnInitialUpdate();
    QTemporaryDir folder;
    dialogs.Answer(folder.filePath(QStringLiteral("card.gif")));
    EXPECT_TRUE(view.RunCommand(ID_EXPORT_GIF));
    ASSERT_EQ(dialogs.Requests().size(), size_t{1});
    EXPECT_EQ(dialogs.Requests().front().title, QStringLiteral("ＧＩＦとして保存"));
    DecodedGif gif;
    ASSERT_TRUE(DecodeWithGiflib(folder.filePath(QStringLiteral("card.gif")), gif));
    EXPECT_EQ(gif.width, 411);
    EXPECT_EQ(gif.height, 283);
    // A successful export says nothing, and an empty card has no problem to list.
    EXPECT_TRUE(messages.Texts().empty());
}

}  // namespace
