// hagiro-cli export-gif, print-pdf, export-png, export-jpeg, export-pdf and check: a card file
// rebuilt as the window rebuilds it (pictures read again, recorded edits replayed) and exported,
// printed or checked; the results read back with Qt's readers and with poppler's tools.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "ShellCli.h"
#include "imaging/DibCreate.h"
#include "imaging/DibQuery.h"
#include "model/CHagiroDoc.h"
#include "support/BmpBytes.h"

namespace {

// A BMP file of one colour.
bool WriteSolidBmp(const QString& path, int width, int height, uint8_t red, uint8_t green, uint8_t blue)
{
    // Returns true only when the file opened and every byte was accepted. As all pixels are alike,
    // the order in which the bitmap stores its rows does not matter.
    DibBlock dib = DibNew24(static_cast<uint32_t>(width), static_cast<uint32_t>(height));
    // Bitmap rows are padded to a multiple of four bytes: a width of 282 needs 846 bytes and takes
    // 848. Without the rounding, each row would start a little further off than the one before.
    const size_t stride = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* pixel =
                dib.Data() + kInfoHeaderSize + static_cast<size_t>(y) * stride + static_cast<size_t>(x) * 3;
            pixel[0] = blue;
            pixel[1] = green;
            pixel[2] = red;
        }
    const std::vector<uint8_t> file = BmpBytes(dib);
    QFile out(path);
    return out.open(QIODevice::WriteOnly) &&
           out.write(reinterpret_cast<const char*>(file.data()), static_cast<qint64>(file.size())) ==
               static_cast<qint64>(file.size());
}

// The tests write a card file into the temporary folder, run hagiro-cli on it and read the results
// back. A new folder for each test means that a file found there was made by that test.
class CardCommands : public testing::Test {
protected:
    CliRun Run(const std::string& arguments) { return RunCliLine(folder, arguments); }
    std::string Path(const char* name) const { return QuotedPath(folder, name); }

    // A vertical card: a red 100 x 80 picture shown at half its width at (40, 60), mirrored; a
    // black text; the sender's name in blue.
    void WriteCard(const char* name, const QString& picturePath)
    {
        CHagiroDoc card;
        card.m_nOrientation = CARD_VERTICAL;
        card.ResetTextStyles();
        card.m_nImgState[0] = IMG_PRESENT;
        card.m_strImgPath[0] = picturePath.toStdString();
        card.m_nImgX[0] = 40;
        card.m_nImgY[0] = 60;
        // Scales are in percent, so 100 pixels become 50 units wide. The vertical scale keeps its
        // default, which shows the 80 rows at full height.
        card.m_nImgScaleX[0] = 50;
        card.m_wImgMirror[0] = 1;
        card.m_nTextState[0] = 1;
        // The characters are given as byte escapes, so the encoding of this source file cannot
        // change what the card holds.
        card.m_strText[0] = "\x81\xa1\x81\xa1";
        // The text takes its font from the first sender style. The position is set apart from it,
        // below.
        card.m_TextStyle[0].m_lf = card.m_SenderStyle[0].m_lf;
        card.m_TextStyle[0].m_nX = 60;
        card.m_TextStyle[0].m_nY = 200;
        card.m_nSenderShow[SENDER_NAME] = 1;
        card.m_strSender[SENDER_NAME] = "\x81\xa1";
        card.m_SenderStyle[SENDER_NAME].m_byBlue = 255;
        card.m_SenderStyle[SENDER_NAME].m_nX = 150;
        card.m_SenderStyle[SENDER_NAME].m_nY = 300;
        ASSERT_TRUE(card.WriteFile(folder.filePath(QString::fromUtf8(name)).toStdString()));
    }

    QTemporaryDir folder;
};

TEST_F(CardCommands, ExportGifComposesTheRebuiltCard)
{
    ASSERT_TRUE(WriteSolidBmp(folder.filePath(QStringLiteral("red.bmp")), 100, 80, 200, 0, 0));
    WriteCard("card.pst", folder.filePath(QStringLiteral("red.bmp")));
    const CliRun run = Run("export-gif " + Path("card.pst") + " " + Path("card.gif"));
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QImage gif(folder.filePath(QStringLiteral("card.gif")));
    ASSERT_EQ(gif.size(), QSize(283, 411));
    // The picture fills its half-width rectangle as the window shows it: canvas columns 25..74,
    // rows 40..119 (card area origin (15, 20)). One colour keeps its colour through the reduction.
    EXPECT_EQ(gif.pixel(25, 40), qRgb(200, 0, 0));
    // The picture starts at 40 - 15 = 25 and 60 - 20 = 40 and covers 50 by 80 pixels, so (74, 119)
    // is its last pixel. Column 75 and column 24 are just outside and must be white.
    EXPECT_EQ(gif.pixel(74, 119), qRgb(200, 0, 0));
    EXPECT_EQ(gif.pixel(75, 119), qRgb(255, 255, 255));
    EXPECT_EQ(gif.pixel(24, 40), qRgb(255, 255, 255));
    // Pure black can only come from the text and pure blue from the sender's name. Blended edge
    // pixels are not counted, and the low limit leaves room for differences between fonts.
    int black = 0, blue = 0;
    for (int y = 0; y < gif.height(); ++y)
        for (int x = 0; x < gif.width(); ++x) {
            black += gif.pixel(x, y) == qRgb(0, 0, 0);
            blue += gif.pixel(x, y) == qRgb(0, 0, 255);
        }
    EXPECT_GT(black, 100);
    EXPECT_GT(blue, 100);
}

TEST_F(CardCommands, AMissingPictureIsReportedAndLeftOutAndABrokenCardIsRefused)
{
    WriteCard("card.pst", folder.filePath(QStringLiteral("gone.bmp")));
    CliRun run = Run("export-gif " + Path("card.pst") + " " + Path("card.gif"));
    // A picture that cannot be read is only a warning: the export goes on and succeeds.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("うまくリード出来ません"))) << run.errors.toStdString();
    // (30, 50) lies inside the rectangle the picture would have filled, columns 25 to 74 and rows
    // 40 to 119, so white there shows that it was left out.
    EXPECT_EQ(QImage(folder.filePath(QStringLiteral("card.gif"))).pixel(30, 50), qRgb(255, 255, 255));

    QFile broken(folder.filePath(QStringLiteral("broken.pst")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The length is given because the second byte is zero, which would end the string early.
    broken.write("\x15\x00", 2);
    broken.close();
    // The first two fail on the card file. The third uses the card that was exported just above,
    // so there it is the unknown paper that is refused.
    for (const std::string& command : {"export-gif " + Path("broken.pst") + " " + Path("out.gif"),
                                       "print-pdf " + Path("broken.pst") + " " + Path("out.pdf"),
                                       "print-pdf " + Path("card.pst") + " " + Path("out.pdf") + " Z9"}) {
        run = Run(command);
        EXPECT_EQ(run.exitCode, 1) << command;
        EXPECT_TRUE(run.errors.contains(QStringLiteral("hagiro-cli: "))) << command;
    }
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("out.gif"))));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("out.pdf"))));
}

TEST_F(CardCommands, PrintPdfPrintsOnHagakiByDefaultAtOneScaleAndThePostcardOnA4)
{
    // 282 x 410 placed at the card area's origin covers the card's full width, so the ink on the
    // page shows the scale and position of the whole card.
    ASSERT_TRUE(WriteSolidBmp(folder.filePath(QStringLiteral("big.bmp")), 282, 410, 0, 0, 160));
    CHagiroDoc card;
    card.m_nOrientation = CARD_VERTICAL;
    card.m_nImgState[0] = IMG_PRESENT;
    card.m_strImgPath[0] = folder.filePath(QStringLiteral("big.bmp")).toStdString();
    card.m_nImgX[0] = 15;
    card.m_nImgY[0] = 20;
    ASSERT_TRUE(card.WriteFile(folder.filePath(QStringLiteral("card.pst")).toStdString()));

    struct Case {
        std::string paper;
        QRectF inkMm;
        QSizeF pageMm;
    };
    // When 282 units are 100 mm wide, 410 units are 145.4 mm tall at the same scale. That leaves
    // 1.3 mm above and below on 148 mm paper, and 2.3 mm on 150 mm paper.
    const double tall = 410 * 100.0 / 282;
    for (const Case& c :
         {Case{"", {0, (148 - tall) / 2, 100, tall}, {100, 148}}, Case{"A4", {0, 0, 93, 130}, {210, 297}},
          Case{"100x150", {0, (150 - tall) / 2, 100, tall}, {100, 150}}}) {
        const CliRun run = Run("print-pdf " + Path("card.pst") + " " + Path("card.pdf") + " " + c.paper);
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        const std::string render = "pdftoppm -r 254 -png -singlefile " + Path("card.pdf") + " " + Path("page");
        ASSERT_EQ(std::system(render.c_str()), 0);
        const QImage page(folder.filePath(QStringLiteral("page.png")));
        // The bounds start inside out, so the first dark pixel sets all four. On a page without
        // ink they stay that way and the checks below fail.
        int right = -1, bottom = -1, left = page.width(), top = page.height();
        // The blue picture has a grey value of 25 and the paper 255, so the limit of 200 also
        // takes in edges that are partly covered.
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (qGray(page.pixel(x, y)) < 200) {
                    left = std::min(left, x);
                    top = std::min(top, y);
                    right = std::max(right, x);
                    bottom = std::max(bottom, y);
                }
        // 10 pixels per millimetre; the page has no margins.
        EXPECT_NEAR(page.width() / 10.0, c.pageMm.width(), 0.3) << c.paper;
        EXPECT_NEAR(page.height() / 10.0, c.pageMm.height(), 0.3) << c.paper;
        EXPECT_NEAR(left / 10.0, c.inkMm.left(), 0.3) << c.paper;
        EXPECT_NEAR(top / 10.0, c.inkMm.top(), 0.3) << c.paper;
        // right and bottom are the last dark pixels, so the edge of the ink lies one pixel further
        // on.
        EXPECT_NEAR((right + 1) / 10.0, c.inkMm.right(), 0.3) << c.paper;
        EXPECT_NEAR((bottom + 1) / 10.0, c.inkMm.bottom(), 0.3) << c.paper;
    }
}

// Standard output of a program run to its end.
QString OutputOf(const QString& program, const QStringList& arguments)
{
    // The arguments go straight to the program without a shell, so paths are given plain and not
    // through Path. If the program cannot start, the result is empty, and the callers notice
    // because the text they look for is missing.
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Adds a fuller card to the fixture, with photo, turned picture, shadow and both directions of
// text, so that the image and PDF exports can be checked against the printed page or the paper
// asked for.
class OutputCommands : public CardCommands {
protected:
    // The sample card: a 4000 x 3000 photo shown at 7 % (280 x 210 units), a picture turned by
    // 30 degrees, a vertical text with a shadow, a horizontal phrase and two sender items.
    void WriteSampleCard()
    {
        // Red grows from 0 to 255 from left to right and green from top to bottom, so a photo that
        // is moved, flipped or scaled wrongly shows up as a difference in colour.
        QImage photo(4000, 3000, QImage::Format_RGB32);
        for (int y = 0; y < photo.height(); ++y) {
            // RGB32 holds one QRgb per pixel, so a row can be written directly, which is much
            // faster than setPixel for 12 million pixels.
            auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
            for (int x = 0; x < photo.width(); ++x)
                line[x] = qRgb(x * 255 / 3999, y * 255 / 2999, 128);
        }
        ASSERT_TRUE(photo.save(folder.filePath(QStringLiteral("photo.jpg")), "JPEG", 95));
        ASSERT_TRUE(WriteSolidBmp(folder.filePath(QStringLiteral("green.bmp")), 80, 60, 0, 150, 0));

        CHagiroDoc card;
        card.m_nOrientation = CARD_VERTICAL;
        card.ResetTextStyles();
        card.m_nImgState[0] = IMG_PRESENT;
        card.m_strImgPath[0] = folder.filePath(QStringLiteral("photo.jpg")).toStdString();
        card.m_nImgX[0] = 16;
        card.m_nImgY[0] = 22;
        card.m_nImgScaleX[0] = 7;
        card.m_nImgScaleY[0] = 7;
        card.m_nImgState[1] = IMG_PRESENT;
        card.m_strImgPath[1] = folder.filePath(QStringLiteral("green.bmp")).toStdString();
        card.m_nImgX[1] = 40;
        card.m_nImgY[1] = 280;
        card.m_nImgAngle[1] = 30;
        card.m_nTextState[0] = 1;
        card.m_strText[0] = "\x8b\xd1\x89\xea\x90\x56\x94\x4e";  // 謹賀新年
        card.m_TextStyle[0].m_lf = card.m_SenderStyle[0].m_lf;
        // A leading @ is the Windows way to name the variant of a font that is meant for vertical
        // writing.
        card.m_TextStyle[0].m_lf.SetFaceName("@\x82\x6c\x82\x72 \x96\xbe\x92\xa9");  // @ＭＳ 明朝
        card.m_TextStyle[0].m_lf.lfHeight = 30;
        card.m_TextStyle[0].m_nX = 260;
        card.m_TextStyle[0].m_nY = 250;
        card.m_bShadow[0] = 1;
        card.m_byShadowRed[0] = 200;
        card.m_nShadowAngle[0] = -45;
        card.m_wShadowDist[0] = 3;
        card.m_nTextState[1] = 1;
        card.m_strText[1] = "\x82\xa0\x82\xaf\x82\xdc\x82\xb5\x82\xc4";  // あけまして
        card.m_TextStyle[1].m_lf = card.m_SenderStyle[0].m_lf;
        card.m_TextStyle[1].m_nX = 120;
        card.m_TextStyle[1].m_nY = 300;
        card.m_nSenderShow[SENDER_NAME] = 1;
        card.m_strSender[SENDER_NAME] = "\x8e\x52\x93\x63";  // 山田
        card.m_SenderStyle[SENDER_NAME].m_byBlue = 255;
        card.m_SenderStyle[SENDER_NAME].m_nX = 60;
        card.m_SenderStyle[SENDER_NAME].m_nY = 390;
        card.m_nSenderShow[SENDER_POSTAL] = 1;
        card.m_strSender[SENDER_POSTAL] = "123-4567";
        card.m_SenderStyle[SENDER_POSTAL].m_nX = 160;
        card.m_SenderStyle[SENDER_POSTAL].m_nY = 400;
        ASSERT_TRUE(card.WriteFile(folder.filePath(QStringLiteral("sample.pst")).toStdString()));
    }
};

TEST_F(OutputCommands, PngAndJpegAtPrintResolutionMatchThePrintedPage)
{
    WriteSampleCard();
    // On A4 the card prints 93 x 130 mm from the top-left corner of the page. A pixel of the
    // export therefore has the same coordinates on the printed page, and no offset is needed
    // below.
    ASSERT_EQ(Run("print-pdf " + Path("sample.pst") + " " + Path("print.pdf") + " A4").exitCode, 0);
    ASSERT_EQ(std::system(("pdftoppm -r 300 -png -singlefile " + Path("print.pdf") + " " + Path("print")).c_str()), 0);
    const QImage printed = QImage(folder.filePath(QStringLiteral("print.png"))).convertToFormat(QImage::Format_RGB32);

    // No --dpi is given here while the JPEG names 300. Both must have the same size, so 300 is the
    // default.
    CliRun run = Run("export-png " + Path("sample.pst") + " " + Path("card.png"));
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    run = Run("export-jpeg " + Path("sample.pst") + " " + Path("card.jpg") + " --dpi 300 --quality 95");
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    for (const char* name : {"card.png", "card.jpg"}) {
        QImageReader reader(folder.filePath(QString::fromUtf8(name)));
        const QImage exported = reader.read().convertToFormat(QImage::Format_RGB32);
        // 93 mm at 300 dpi is 1098.4 pixels and 130 mm is 1535.4.
        ASSERT_EQ(exported.size(), QSize(1098, 1535)) << name;
        // The resolution is in the file: 300 dpi is 11811 dots per metre.
        EXPECT_NEAR(exported.dotsPerMeterX(), 11811, 1) << name;
        // Block by block (16 x 16 pixels) the export looks like the printed page: every item
        // where printing puts it, texts set at the printer's resolution as on paper. Edges of
        // glyphs and pictures may differ by a pixel.
        int worst = 0;
        QPoint worstAt;
        long long total = 0;
        // Only whole blocks are compared, 68 across and 95 down. The last 10 columns and 15 rows
        // are left out.
        for (int by = 0; by + 16 <= exported.height(); by += 16)
            for (int bx = 0; bx + 16 <= exported.width(); bx += 16) {
                // The first index is the image, export or print, and the second the colour
                // channel.
                int sum[2][3] = {};
                for (int y = by; y < by + 16; ++y)
                    for (int x = bx; x < bx + 16; ++x) {
                        const QRgb a = exported.pixel(x, y);
                        const QRgb b = printed.pixel(x, y);
                        sum[0][0] += qRed(a), sum[0][1] += qGreen(a), sum[0][2] += qBlue(a);
                        sum[1][0] += qRed(b), sum[1][1] += qGreen(b), sum[1][2] += qBlue(b);
                    }
                for (int c = 0; c < 3; ++c) {
                    // A block has 256 pixels, so this is the difference between the mean colours.
                    // Comparing sums lets a glyph edge that moved by a pixel within the block
                    // cancel out.
                    const int difference = std::abs(sum[0][c] - sum[1][c]) / 256;
                    // The place has to be noted before worst is raised, as the test would no
                    // longer hold afterwards.
                    if (difference > worst)
                        worstAt = QPoint(bx, by);
                    worst = std::max(worst, difference);
                    total += difference;
                }
            }
        EXPECT_LT(worst, 40) << name << " at " << worstAt.x() << ", " << worstAt.y();
        // The divisor is the number of values added up: 3 channels * 68 * 95 blocks = 19380. The
        // integer divisions are meant, since they match the loops.
        EXPECT_LT(static_cast<double>(total) / (3.0 * (1098 / 16) * (1535 / 16)), 1.0) << name;
        // The photo is there at full resolution: its left edge dark red, its right edge bright.
        const QRgb left = exported.pixel(static_cast<int>((16 - 15 + 1) * 1098.0 / 282), 400);
        // The column works out as 2 * 1098 / 282 = 7, just inside the photo, where red is still
        // close to 0. Bare paper would give 255.
        EXPECT_LT(qRed(left), 40) << name;
    }
}

TEST_F(OutputCommands, PdfExportHasRealTextInEmbeddedFontsOnTheChosenPaper)
{
    WriteSampleCard();
    // No paper named means はがき, 100 x 148 mm. Other sizes are given by name or as width x height
    // in millimetres.
    for (const char* paper : {"", "A4", "120x180"}) {
        const CliRun run = Run("export-pdf " + Path("sample.pst") + " " + Path("card.pdf") + " " + paper);
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        const QString pdf = folder.filePath(QStringLiteral("card.pdf"));
        // One scale both ways on every paper, so the text is real text on はがき too (the phrase
        // runs past the card area's right edge, where a page no wider than the card cuts it).
        const QString text = OutputOf(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        // Only the first three characters of the phrase are looked for, because the page may cut
        // off the rest.
        EXPECT_TRUE(text.contains(QStringLiteral("あけま"))) << paper << ": " << text.toStdString();
        // pdffonts: a header naming the columns, a rule, then one line per font; "emb" says
        // whether the font is embedded.
        const QStringList fonts =
            OutputOf(QStringLiteral("pdffonts"), {pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // More than two lines means at least one font. Without this check the loop could run over
        // nothing and pass.
        ASSERT_GT(fonts.size(), 2) << paper;
        // The value is read at the position of its heading. Splitting at spaces would not do, as
        // the type column can itself contain spaces.
        const qsizetype embedded = fonts[0].indexOf(QStringLiteral("emb"));
        ASSERT_GT(embedded, 0);
        for (qsizetype i = 2; i < fonts.size(); ++i)
            EXPECT_EQ(fonts[i].mid(embedded, 3), QStringLiteral("yes")) << fonts[i].toStdString();
        // The page size in points, within half a millimetre of the paper asked for.
        const QString info = OutputOf(QStringLiteral("pdfinfo"), {pdf});
        const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(info);
        ASSERT_TRUE(size.hasMatch()) << info.toStdString();
        // The names are turned into std::string because == on two char pointers would compare
        // addresses, not text.
        const QSizeF want = std::string(paper).empty()   ? QSizeF(100, 148)
                            : std::string(paper) == "A4" ? QSizeF(210, 297)
                                                         : QSizeF(120, 180);
        // A PDF point is 1/72 inch, so A4's 595.28 points come to 210 mm.
        EXPECT_NEAR(size.captured(1).toDouble() * 25.4 / 72, want.width(), 0.5) << paper;
        EXPECT_NEAR(size.captured(2).toDouble() * 25.4 / 72, want.height(), 0.5) << paper;
    }
}

TEST_F(OutputCommands, ExportsRefuseBadOptionsAndNameAMissingPicture)
{
    WriteCard("card.pst", folder.filePath(QStringLiteral("gone.bmp")));
    // Values just past a limit (149 and 601 dpi, quality 101, bleed 10.5), an option whose value
    // is missing or not a number, a paper with no width, and options that do not go with the
    // format or with each other.
    for (const std::string& command : {"export-png " + Path("card.pst") + " " + Path("a.png") + " --dpi 149",
                                       "export-png " + Path("card.pst") + " " + Path("a.png") + " --dpi 601",
                                       "export-png " + Path("card.pst") + " " + Path("a.png") + " --quality 50",
                                       "export-jpeg " + Path("card.pst") + " " + Path("a.jpg") + " --quality 101",
                                       "export-jpeg " + Path("card.pst") + " " + Path("a.jpg") + " --dpi",
                                       "export-pdf " + Path("card.pst") + " " + Path("a.pdf") + " 0x148",
                                       "export-pdf " + Path("card.pst") + " " + Path("a.pdf") + " A4 --print-service",
                                       "export-pdf " + Path("card.pst") + " " + Path("a.pdf") + " --bleed 10.5",
                                       "export-pdf " + Path("card.pst") + " " + Path("a.pdf") + " --bleed nan",
                                       "export-png " + Path("card.pst") + " " + Path("a.png") + " --marks --bleed",
                                       "export-png " + Path("card.pst") + " " + Path("a.png") + " A4"}) {
        const CliRun run = Run(command);
        EXPECT_EQ(run.exitCode, 1) << command;
    }
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("a.png"))));
    // The extension .bin names no format, so the command has to decide it. All four succeed and
    // name the path of the picture they could not read.
    for (const char* command : {"export-png", "export-jpeg", "export-pdf", "export-gif"}) {
        const CliRun run = Run(std::string(command) + " " + Path("card.pst") + " " + Path("out.bin"));
        EXPECT_EQ(run.exitCode, 0) << command;
        EXPECT_TRUE(run.errors.contains(folder.filePath(QStringLiteral("gone.bmp"))))
            << command << run.errors.toStdString();
    }
    // 150 dpi: half the pixels of 300.
    ASSERT_EQ(Run("export-png " + Path("card.pst") + " " + Path("small.png") + " --dpi 150").exitCode, 0);
    // 93 x 130 mm at 150 dpi is 549.2 x 767.7 pixels, of which the whole pixels are kept.
    EXPECT_EQ(QImage(folder.filePath(QStringLiteral("small.png"))).size(), QSize(549, 767));
}

TEST_F(OutputCommands, PrintServiceFilesAreTheWholeCardWithItsBleed)
{
    WriteSampleCard();
    // 106 x 154 mm at 350 dpi, or at the dpi given with a 2 mm bleed; JPEG the same.
    ASSERT_EQ(Run("export-png " + Path("sample.pst") + " " + Path("s.png") + " --print-service").exitCode, 0);
    // 106 mm at 350 dpi is 1460.6 pixels and 154 mm is 2122.0. The option therefore stands for 350
    // dpi together with a 3 mm bleed.
    EXPECT_EQ(QImage(folder.filePath(QStringLiteral("s.png"))).size(), QSize(1461, 2122));
    ASSERT_EQ(Run("export-jpeg " + Path("sample.pst") + " " + Path("s.jpg") + " --bleed 2 --dpi 300").exitCode, 0);
    // A 2 mm bleed makes 104 x 152 mm, which at 300 dpi is 1228.3 x 1795.3 pixels.
    EXPECT_EQ(QImage(folder.filePath(QStringLiteral("s.jpg"))).size(), QSize(1228, 1795));

    const CliRun run = Run("export-pdf " + Path("sample.pst") + " " + Path("s.pdf") + " --print-service --marks");
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // pdfinfo lists the page boxes only when -box is given.
    const QString info =
        OutputOf(QStringLiteral("pdfinfo"), {QStringLiteral("-box"), folder.filePath(QStringLiteral("s.pdf"))});
    // The trim box is the card itself, the bleed box adds 3 mm on each side, and the media box
    // another 10 mm on each side, which makes room for the marks: 106 + 20 = 126.
    for (const auto& [box, width, height] : {std::tuple{"TrimBox", 100.0, 148.0}, std::tuple{"BleedBox", 106.0, 154.0},
                                             std::tuple{"MediaBox", 126.0, 174.0}}) {
        const QRegularExpressionMatch found =
            QRegularExpression(QString::fromUtf8(box) +
                               QStringLiteral(":\\s+(-?[0-9.]+)\\s+(-?[0-9.]+)\\s+(-?[0-9.]+)\\s+(-?[0-9.]+)"))
                .match(info);
        ASSERT_TRUE(found.hasMatch()) << box << info.toStdString();
        // A box is given as left, bottom, right and top in points. Its size is a difference, since
        // the first corner need not be at zero.
        EXPECT_NEAR((found.captured(3).toDouble() - found.captured(1).toDouble()) * 25.4 / 72, width, 0.05) << box;
        EXPECT_NEAR((found.captured(4).toDouble() - found.captured(2).toDouble()) * 25.4 / 72, height, 0.05) << box;
    }
    // Fonts embedded, the text still text.
    const QStringList fonts = OutputOf(QStringLiteral("pdffonts"), {folder.filePath(QStringLiteral("s.pdf"))})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GT(fonts.size(), 2);
    const qsizetype embedded = fonts[0].indexOf(QStringLiteral("emb"));
    for (qsizetype i = 2; i < fonts.size(); ++i)
        EXPECT_EQ(fonts[i].mid(embedded, 3), QStringLiteral("yes")) << fonts[i].toStdString();
    EXPECT_TRUE(OutputOf(QStringLiteral("pdftotext"), {folder.filePath(QStringLiteral("s.pdf")), QStringLiteral("-")})
                    .contains(QStringLiteral("あけま")));
}

TEST_F(OutputCommands, CheckListsWhatWillDisappointOnPaper)
{
    // A 400 x 300 picture stretched over the card is 110 dpi; a second one half off the
    // card's right edge; a text in a face without Japanese glyphs.
    ASSERT_TRUE(WriteSolidBmp(folder.filePath(QStringLiteral("small.bmp")), 400, 300, 90, 90, 90));
    // At 10 % its 1000 pixels cover only 100 units, far above any doubtful resolution, so its
    // place is the one thing to report.
    ASSERT_TRUE(WriteSolidBmp(folder.filePath(QStringLiteral("sharp.bmp")), 1000, 1000, 90, 90, 90));
    CHagiroDoc card;
    card.m_nOrientation = CARD_VERTICAL;
    card.ResetTextStyles();
    card.m_nImgState[0] = IMG_PRESENT;
    card.m_strImgPath[0] = folder.filePath(QStringLiteral("small.bmp")).toStdString();
    card.m_nImgX[0] = 15;
    card.m_nImgY[0] = 20;
    // 400 pixels at 70 % cover 280 of 282 units. With the card printed 93 mm wide that is 92.3 mm
    // or 3.64 inches, and 400 / 3.64 gives the 110 dpi expected below.
    card.m_nImgScaleX[0] = 70;
    card.m_nImgScaleY[0] = 70;
    card.m_nImgState[1] = IMG_PRESENT;
    card.m_strImgPath[1] = folder.filePath(QStringLiteral("sharp.bmp")).toStdString();
    // The picture runs from 250 to 350 while the card area ends at 15 + 282 = 297, so about half
    // of it is cut off.
    card.m_nImgX[1] = 250;
    card.m_nImgY[1] = 300;
    card.m_nImgScaleX[1] = 10;
    card.m_nImgScaleY[1] = 10;
    card.m_nTextState[0] = 1;
    // DejaVu Sans has the A but not the あ, so only the second character may be named in the
    // finding.
    card.m_strText[0] = "A\x82\xa0";  // Aあ
    card.m_TextStyle[0].m_lf = card.m_SenderStyle[0].m_lf;
    card.m_TextStyle[0].m_lf.SetFaceName("DejaVu Sans");
    card.m_TextStyle[0].m_nX = 100;
    card.m_TextStyle[0].m_nY = 100;
    ASSERT_TRUE(card.WriteFile(folder.filePath(QStringLiteral("poor.pst")).toStdString()));

    QProcess process;
    // Started directly because the findings are read from standard output, one on each line.
    process.start(QString::fromUtf8(HAGIRO_CLI_PATH),
                  {QStringLiteral("check"), folder.filePath(QStringLiteral("poor.pst"))});
    ASSERT_TRUE(process.waitForFinished(60000));
    // 3 means that there is something to report. It differs from the 1 that refused commands
    // return, so a script can tell the two apart.
    EXPECT_EQ(process.exitCode(), 3);
    const QStringList lines =
        QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Exactly three lines, pictures first in the order of their slots and then the text. A finding
    // too many would fail here as well.
    ASSERT_EQ(lines.size(), 3) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("small.bmp")) && lines[0].contains(QStringLiteral("110 dpi")))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains(QStringLiteral("sharp.bmp")) && lines[1].contains(QStringLiteral("端")))
        << lines[1].toStdString();
    EXPECT_TRUE(lines[2].contains(QStringLiteral("「あ」")) && lines[2].contains(QStringLiteral("DejaVu Sans")))
        << lines[2].toStdString();

    // The same card made clean: the sharp picture inside the card, the text in a Japanese face.
    card.m_nImgState[0] = IMG_EMPTY;
    // From 100 to 200 the picture is well within the card area, which spans 15 to 297.
    card.m_nImgX[1] = 100;
    card.m_TextStyle[0].m_lf = card.m_SenderStyle[0].m_lf;
    ASSERT_TRUE(card.WriteFile(folder.filePath(QStringLiteral("clean.pst")).toStdString()));
    process.start(QString::fromUtf8(HAGIRO_CLI_PATH),
                  {QStringLiteral("check"), folder.filePath(QStringLiteral("clean.pst"))});
    ASSERT_TRUE(process.waitForFinished(60000));
    // The output is read here only if the check fails. When it passes, everything is still there
    // for the next line to find empty.
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardOutput().toStdString();
    EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
}

TEST_F(CardCommands, ApplyEditsAPictureAsTheWindowKeepsItAndRenderShowsIt)
{
    ASSERT_TRUE(WriteSolidBmp(folder.filePath(QStringLiteral("red.bmp")), 100, 80, 200, 0, 0));
    WriteCard("card.pst", folder.filePath(QStringLiteral("red.bmp")));
    // Four words after the slot describe one edit here: rotate takes two values, 30 and 0, while
    // invert and sepia take none.
    CliRun run = Run("apply " + Path("card.pst") + " " + Path("edited.pst") + " 0 invert rotate 30 0 sepia");
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_FALSE(run.errors.contains(QStringLiteral("hagiro-cli:"))) << run.errors.toStdString();

    CHagiroDoc edited;
    ASSERT_TRUE(edited.ReadFile(folder.filePath(QStringLiteral("edited.pst")).toStdString()));
    EXPECT_EQ(edited.m_readFindings.editBlock, EditBlockStatus::Read);
    EXPECT_EQ(edited.m_nImgAngle[0], 30);
    EXPECT_EQ(edited.m_wImgMirror[0], 1);
    using K = PictureEditKind;
    // The mirroring that the card already had comes first, as an edit of its own, and the new
    // edits follow in the order of the command line. The order counts because the edits are
    // replayed one after another.
    EXPECT_EQ(edited.m_imgEdits[0].edits,
              (std::vector<PictureEdit>{{K::Mirror, {}}, {K::Invert, {}}, {K::Rotate, {30, 0}}, {K::Sepia, {}}}));

    // The edited card is written back unchanged and draws with its edits.
    ASSERT_EQ(Run("resave " + Path("edited.pst") + " " + Path("again.pst")).exitCode, 0);
    QFile first(folder.filePath(QStringLiteral("edited.pst"))), second(folder.filePath(QStringLiteral("again.pst")));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
    EXPECT_EQ(first.readAll(), second.readAll());
    ASSERT_EQ(Run("render " + Path("card.pst") + " " + Path("before.png")).exitCode, 0);
    ASSERT_EQ(Run("render " + Path("edited.pst") + " " + Path("after.png")).exitCode, 0);
    const QImage before(folder.filePath(QStringLiteral("before.png")));
    const QImage after(folder.filePath(QStringLiteral("after.png")));
    ASSERT_EQ(before.size(), after.size());
    // (50, 70) lies inside the picture, so before the edits it has the red of the bitmap file.
    // Afterwards only a change is asked for, not a certain colour.
    EXPECT_EQ(qRed(before.pixel(50, 70)), 200);
    EXPECT_NE(after.pixel(50, 70), before.pixel(50, 70));

    // Slot 5 is a valid number but holds no picture, while 20 is beyond the last slot, so the two
    // get different messages. The angle 300 is over the limit of 180.
    for (const auto& [arguments, message] :
         {std::pair{std::string(" 5 sepia"), "apply: no picture in slot 5"},
          std::pair{std::string(" 20 sepia"), "apply: SLOT must be a picture slot from 0 to 19"},
          std::pair{std::string(" 0 blur"), "apply: unknown operation blur"},
          std::pair{std::string(" 0 rotate 300 1"), "apply: rotate needs ANGLE from -180 to 180"}}) {
        run = Run("apply " + Path("card.pst") + " " + Path("refused.pst") + arguments);
        EXPECT_EQ(run.exitCode, 1) << arguments;
        EXPECT_TRUE(run.errors.contains(QString::fromUtf8(message))) << run.errors.toStdString();
    }
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("refused.pst"))));
}

}  // namespace
