// hagiro-cli background: a card given a ground to its edges is exported covered to the page's
// edges (and into a print service's bleed), printed to the card's edges, and the GIF shows it
// under the pictures; none takes it away again.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstdlib>
#include <string>

#include "ShellCli.h"
#include "imaging/DibCreate.h"
#include "imaging/DibQuery.h"
#include "model/CHagiroDoc.h"
#include "support/BmpBytes.h"

namespace {

// Every test starts with a new folder holding plain.pst, a card with one red picture and no
// ground. The tests run background on it to write a second card, then look at what the exports or
// the print make of that card, or compare the card files byte for byte.
class BackgroundCommand : public testing::Test {
protected:
    void SetUp() override
    {
        // A small red picture at the card area's top-left corner.
        DibBlock dib = DibNew24(40, 30);
        // A row of 40 pixels takes 120 bytes, already a multiple of four, so there is no padding
        // and steps of three stay on pixel starts. The bytes are in the order blue, green, red.
        for (size_t i = kInfoHeaderSize; i < dib.Size(); i += 3) {
            dib.Data()[i] = 0;
            dib.Data()[i + 1] = 0;
            dib.Data()[i + 2] = 255;
        }
        const std::vector<uint8_t> bmp = BmpBytes(dib);
        QFile file(folder.filePath(QStringLiteral("red.bmp")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bmp.data()), static_cast<qint64>(bmp.size()));
        // Closing writes out what is still buffered, so the command finds the whole picture.
        file.close();
        CHagiroDoc card;
        card.m_nOrientation = CARD_VERTICAL;
        card.m_nImgState[0] = IMG_PRESENT;
        card.m_strImgPath[0] = file.fileName().toStdString();
        // (15, 20) is the origin of the card area, so the picture begins at pixel (0, 0) of the
        // GIF.
        card.m_nImgX[0] = 15;
        card.m_nImgY[0] = 20;
        ASSERT_TRUE(card.WriteFile(folder.filePath(QStringLiteral("plain.pst")).toStdString()));
    }

    CliRun Run(const std::string& arguments) { return RunCliLine(folder, arguments); }
    std::string Path(const char* name) const { return QuotedPath(folder, name); }

    QByteArray Bytes(const char* name) const
    {
        QFile file(folder.filePath(QString::fromUtf8(name)));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    QTemporaryDir folder;
};

// The pixels of the picture's outermost rows and columns that are paper white.
int WhiteOnTheEdges(const QImage& image)
{
    // Corners are counted twice, which does not matter as the callers only compare with 0. They
    // convert to RGB32 first, so that the pixels are opaque as qRgb values are.
    int white = 0;
    const auto look = [&](int x, int y) { white += image.pixel(x, y) == qRgb(255, 255, 255) ? 1 : 0; };
    for (int x = 0; x < image.width(); ++x) {
        look(x, 0);
        look(x, image.height() - 1);
    }
    for (int y = 0; y < image.height(); ++y) {
        look(0, y);
        look(image.width() - 1, y);
    }
    return white;
}

TEST_F(BackgroundCommand, AnExportIsCoveredToThePagesEdgesAndIntoTheBleed)
{
    // Neither colour is pure white, #f4f6fb included, so a white pixel on an edge can only be bare
    // paper.
    CliRun run = Run("background " + Path("plain.pst") + " " + Path("card.pst") +
                     " pattern seigaiha scale=8 colors=#1c305c,#f4f6fb");
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();

    struct Case {
        std::string options;
        QSize pixels;  // 100 x 148 mm at 300 dpi, and with 3 mm all round
    };
    // 100 mm at 300 dpi is 100 / 25.4 * 300 = 1181.1 pixels. With 3 mm on both sides it is 106 mm,
    // or 1252 pixels.
    for (const Case& c : {Case{"--dpi 300", {1181, 1748}}, Case{"--dpi 300 --bleed 3", {1252, 1819}}}) {
        run = Run("export-png " + Path("card.pst") + " " + Path("card.png") + " " + c.options);
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        const QImage page = QImage(folder.filePath(QStringLiteral("card.png"))).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(page.size(), c.pixels) << c.options;
        EXPECT_EQ(WhiteOnTheEdges(page), 0) << c.options;
    }
}

TEST_F(BackgroundCommand, TheGifAndThePrintShowTheGroundUnderThePictures)
{
    // The colour is quoted because a shell takes a word that begins with # as a comment. Inside a
    // word, as in colors=#1c305c, it needs no quotes.
    CliRun run = Run("background " + Path("plain.pst") + " " + Path("card.pst") + " colour '#204080'");
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();

    run = Run("export-gif " + Path("card.pst") + " " + Path("card.gif"));
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QImage gif = QImage(folder.filePath(QStringLiteral("card.gif"))).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(gif.isNull());
    EXPECT_EQ(WhiteOnTheEdges(gif), 0);
    EXPECT_EQ(gif.pixel(gif.width() - 1, gif.height() - 1), qRgb(0x20, 0x40, 0x80));
    EXPECT_EQ(gif.pixel(5, 5), qRgb(255, 0, 0));  // the picture lies over the ground

    // On はがき paper the ground reaches the paper's edges.
    run = Run("print-pdf " + Path("card.pst") + " " + Path("card.pdf"));
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // With -singlefile, pdftoppm adds only .png to the name given, hence page.png.
    ASSERT_EQ(std::system(("pdftoppm -r 50 -png -singlefile " + Path("card.pdf") + " " + Path("page")).c_str()), 0);
    const QImage page = QImage(folder.filePath(QStringLiteral("page.png"))).convertToFormat(QImage::Format_RGB32);
    // Two opposite corners touch all four edges. The card area is centred on the taller paper and
    // begins about 1.3 mm down, so the first corner shows the ground and not the red picture.
    for (const QPoint corner : {QPoint(0, 0), QPoint(page.width() - 1, page.height() - 1)}) {
        const QRgb pixel = page.pixel(corner);
        EXPECT_NEAR(qRed(pixel), 0x20, 3);
        EXPECT_NEAR(qBlue(pixel), 0x80, 3);
    }
}

TEST_F(BackgroundCommand, NoneGivesTheCardBackAsItWasAndABadGroundIsRefusedWithItsReason)
{
    ASSERT_EQ(Run("background " + Path("plain.pst") + " " + Path("card.pst") + " gradient radial '#ffffff' '#c71f37'")
                  .exitCode,
              0);
    // Shows that the ground really changed the file; otherwise the equality after none would prove
    // nothing.
    EXPECT_NE(Bytes("card.pst"), Bytes("plain.pst"));
    ASSERT_EQ(Run("background " + Path("card.pst") + " " + Path("again.pst") + " none").exitCode, 0);
    EXPECT_EQ(Bytes("again.pst"), Bytes("plain.pst"));

    // An unknown pattern, a scale out of range, a colour that is not in hex, and no ground at all.
    // Each must leave bad.pst unwritten.
    const struct {
        std::string words;
        const char* said;
    } refused[] = {
        {"pattern paisley", "知らない和柄です: paisley"},
        {"pattern shippo scale=500", "範囲の外です: 500"},
        {"colour red", "色は #rrggbb で指定してください: red"},
        {"", "usage: background"},
    };
    for (const auto& c : refused) {
        const CliRun run = Run("background " + Path("plain.pst") + " " + Path("bad.pst") + " " + c.words);
        EXPECT_EQ(run.exitCode, 1) << c.words;
        EXPECT_TRUE(run.errors.contains(QString::fromUtf8(c.said))) << run.errors.toStdString();
        EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("bad.pst"))));
    }
}

}  // namespace
