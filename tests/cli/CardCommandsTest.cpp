// hagiro-cli export-gif and print-pdf: a card file rebuilt as the window rebuilds it (pictures
// read again, recorded edits replayed) and exported or printed; the results read back with Qt's
// GIF reader and with pdftoppm.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "imaging/DibCreate.h"
#include "imaging/DibQuery.h"
#include "model/CHagiroDoc.h"

namespace {

struct CliRun {
    int exitCode;
    QString errors;
};

// A BMP file of one colour.
bool WriteSolidBmp(const QString& path, int width, int height, uint8_t red, uint8_t green, uint8_t blue)
{
    DibBlock dib = DibNew24(static_cast<uint32_t>(width), static_cast<uint32_t>(height));
    const size_t stride = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* pixel = dib.Data() + kInfoHeaderSize + static_cast<size_t>(y) * stride + static_cast<size_t>(x) * 3;
            pixel[0] = blue;
            pixel[1] = green;
            pixel[2] = red;
        }
    std::vector<uint8_t> file{'B', 'M'};
    auto put32 = [&file](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            file.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    put32(static_cast<uint32_t>(14 + dib.Size()));
    put32(0);
    put32(14 + kInfoHeaderSize);
    file.insert(file.end(), dib.Data(), dib.Data() + dib.Size());
    QFile out(path);
    return out.open(QIODevice::WriteOnly) &&
           out.write(reinterpret_cast<const char*>(file.data()), static_cast<qint64>(file.size())) ==
               static_cast<qint64>(file.size());
}

class CardCommands : public testing::Test {
protected:
    CliRun Run(const std::string& arguments)
    {
        const QString errors = folder.filePath(QStringLiteral("stderr.txt"));
        const std::string command =
            std::string("'") + HAGIRO_CLI_PATH + "' " + arguments + " 2>'" + errors.toStdString() + "'";
        const int status = std::system(command.c_str());
        QFile file(errors);
        file.open(QIODevice::ReadOnly);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, QString::fromUtf8(file.readAll())};
    }
    std::string Path(const char* name) const { return "'" + folder.filePath(QString::fromUtf8(name)).toStdString() + "'"; }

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
        card.m_nImgScaleX[0] = 50;
        card.m_wImgMirror[0] = 1;
        card.m_nTextState[0] = 1;
        card.m_strText[0] = "\x81\xa1\x81\xa1";
        card.m_TextStyle[0].m_lf = card.m_SenderStyle[0].m_lf;
        card.m_TextStyle[0].m_nX = 60;
        card.m_TextStyle[0].m_nY = 200;
        card.m_nSenderShow[SENDER_NAME] = 1;
        card.m_strSender[SENDER_NAME] = "\x81\xa1";
        card.m_SenderStyle[SENDER_NAME].m_byBlue = 255;
        card.m_SenderStyle[SENDER_NAME].m_nX = 150;
        card.m_SenderStyle[SENDER_NAME].m_nY = 300;
        std::string error;
        ASSERT_TRUE(card.WriteFile(folder.filePath(QString::fromUtf8(name)).toStdString(), error)) << error;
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
    // The picture composes at natural size from the bottom-left of its half-width rectangle:
    // canvas columns 25..74, rows 40..119 (card area origin (15, 20)). Red reduces to (192, 0, 0).
    EXPECT_EQ(gif.pixel(25, 40), qRgb(192, 0, 0));
    EXPECT_EQ(gif.pixel(74, 119), qRgb(192, 0, 0));
    EXPECT_EQ(gif.pixel(75, 119), qRgb(240, 240, 240));
    EXPECT_EQ(gif.pixel(24, 40), qRgb(240, 240, 240));
    int black = 0, blue = 0;
    for (int y = 0; y < gif.height(); ++y)
        for (int x = 0; x < gif.width(); ++x) {
            black += gif.pixel(x, y) == qRgb(0, 0, 0);
            blue += gif.pixel(x, y) == qRgb(0, 0, 240);
        }
    EXPECT_GT(black, 100);
    EXPECT_GT(blue, 100);
}

TEST_F(CardCommands, AMissingPictureIsReportedAndLeftOutAndABrokenCardIsRefused)
{
    WriteCard("card.pst", folder.filePath(QStringLiteral("gone.bmp")));
    CliRun run = Run("export-gif " + Path("card.pst") + " " + Path("card.gif"));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("うまくリード出来ません"))) << run.errors.toStdString();
    EXPECT_EQ(QImage(folder.filePath(QStringLiteral("card.gif"))).pixel(30, 50), qRgb(240, 240, 240));

    QFile broken(folder.filePath(QStringLiteral("broken.pst")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("\x15\x00", 2);
    broken.close();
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

TEST_F(CardCommands, PrintPdfPrintsThePostcardOnA4AndFillsASmallPage)
{
    ASSERT_TRUE(WriteSolidBmp(folder.filePath(QStringLiteral("big.bmp")), 282, 410, 0, 0, 160));
    CHagiroDoc card;
    card.m_nOrientation = CARD_VERTICAL;
    card.m_nImgState[0] = IMG_PRESENT;
    card.m_strImgPath[0] = folder.filePath(QStringLiteral("big.bmp")).toStdString();
    card.m_nImgX[0] = 15;
    card.m_nImgY[0] = 20;
    std::string error;
    ASSERT_TRUE(card.WriteFile(folder.filePath(QStringLiteral("card.pst")).toStdString(), error));

    struct Case {
        std::string paper;
        QSizeF inkMm;
    };
    for (const Case& c : {Case{"", {93, 130}}, Case{"100x150", {100, 150}}}) {
        const CliRun run = Run("print-pdf " + Path("card.pst") + " " + Path("card.pdf") + " " + c.paper);
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        const std::string render = "pdftoppm -r 254 -png -singlefile " + Path("card.pdf") + " " + Path("page");
        ASSERT_EQ(std::system(render.c_str()), 0);
        const QImage page(folder.filePath(QStringLiteral("page.png")));
        int right = -1, bottom = -1, left = page.width(), top = page.height();
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (qGray(page.pixel(x, y)) < 200) {
                    left = std::min(left, x);
                    top = std::min(top, y);
                    right = std::max(right, x);
                    bottom = std::max(bottom, y);
                }
        // 10 pixels per millimetre; the page has no margins.
        EXPECT_LE(left, 2) << c.paper;
        EXPECT_LE(top, 2) << c.paper;
        EXPECT_NEAR((right + 1) / 10.0, c.inkMm.width(), 0.3) << c.paper;
        EXPECT_NEAR((bottom + 1) / 10.0, c.inkMm.height(), 0.3) << c.paper;
    }
}

} // namespace
