// Outlined (縁取り) and hollow (袋文字) texts and 縦中横 in every output of a card file: printed to
// PDF and read back with poppler's tools, exported as PNG and as GIF, and rendered as the screen
// shows it; each shows the outline's colour, the 縁取り text its fill, the 袋文字 text none.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include <cstdlib>
#include <string>

#include "CliRun.h"
#include "model/CHagiroDoc.h"
#include "model/TextExtras.h"

namespace {

// "@ＭＳ 明朝" and "ＭＳ 明朝" in Shift-JIS.
const char kVerticalFace[] = "@\x82\x6C\x82\x72\x20\x96\xBE\x92\xA9";
const char kHorizontalFace[] = "\x82\x6C\x82\x72\x20\x96\xBE\x92\xA9";
// 謹賀新年 and 袋文字.
const char kGreeting[] = "\x8b\xd3\x89\xea\x90\x56\x94\x4e";
const char kHollow[] = "\x91\xdc\x95\xb6\x8e\x9a";

class TextExtrasOutput : public testing::Test {
protected:
    QString File(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }

    // A vertical card: a black vertical greeting edged in red, and a green horizontal text drawn
    // hollow in blue.
    void WriteCard()
    {
        CHagiroDoc card;
        card.m_nOrientation = CARD_VERTICAL;
        card.ResetTextStyles();
        const auto put = [&](int slot, const char* text, const char* face, int x, int y, uint8_t green) {
            const size_t i = static_cast<size_t>(slot);
            card.m_nTextState[i] = 1;
            card.m_strText[i] = text;
            card.m_TextStyle[i].m_lf.SetFaceName(face);
            card.m_TextStyle[i].m_lf.lfHeight = 40;
            card.m_TextStyle[i].m_byRed = 0;
            card.m_TextStyle[i].m_byGreen = green;
            card.m_TextStyle[i].m_byBlue = 0;
            card.m_TextStyle[i].m_nX = x;
            card.m_TextStyle[i].m_nY = y;
        };
        put(0, kGreeting, kVerticalFace, 250, 60, 0);
        put(1, kHollow, kHorizontalFace, 40, 340, 160);
        TextExtras edged;
        edged.outline = TextOutline::Edged;
        edged.outlinePermille = kMaxOutlinePermille;
        edged.outlineRed = 255;
        edged.outlineGreen = 0;
        edged.outlineBlue = 0;
        TextExtras hollow = edged;
        hollow.outline = TextOutline::Hollow;
        hollow.outlineRed = 0;
        hollow.outlineBlue = 255;
        StoreTextExtras(card, 0, edged);
        StoreTextExtras(card, 1, hollow);
        ASSERT_TRUE(card.WriteFile(File("card.pst").toStdString()));
    }

    QTemporaryDir folder;
};

struct Inks {
    int red = 0;  // the 縁取り outline
    int black = 0;  // the 縁取り fill
    int blue = 0;  // the 袋文字 outline
    int green = 0;  // a 袋文字 fill, which must not be there
};

bool IsRed(QRgb p)
{
    return qRed(p) > 180 && qGreen(p) < 80 && qBlue(p) < 80;
}

QRect RedBox(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (IsRed(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

Inks CountInks(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    Inks inks;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const int r = qRed(p), g = qGreen(p), b = qBlue(p);
            inks.red += IsRed(p);
            inks.black += r < 60 && g < 60 && b < 60;
            inks.blue += b > 180 && r < 80 && g < 80;
            inks.green += g > 120 && r < 80 && b < 80;
        }
    return inks;
}

TEST_F(TextExtrasOutput, OutlinesShowInPrintPngGifAndRender)
{
    WriteCard();
    ASSERT_EQ(RunCli({QStringLiteral("print-pdf"), File("card.pst"), File("card.pdf")}).exitCode, 0);
    const std::string pdftoppm = "pdftoppm -r 150 -png -singlefile '" + File("card.pdf").toStdString() + "' '" +
                                 File("page").toStdString() + "'";
    ASSERT_EQ(std::system(pdftoppm.c_str()), 0);
    ASSERT_EQ(RunCli({QStringLiteral("export-png"), File("card.pst"), File("card.png")}).exitCode, 0);
    ASSERT_EQ(RunCli({QStringLiteral("export-gif"), File("card.pst"), File("card.gif")}).exitCode, 0);
    ASSERT_EQ(RunCli({QStringLiteral("render"), File("card.pst"), File("render.png")}).exitCode, 0);

    for (const char* name : {"page.png", "card.png", "card.gif", "render.png"}) {
        SCOPED_TRACE(name);
        const QImage image(File(name));
        ASSERT_FALSE(image.isNull());
        const Inks inks = CountInks(image);
        // A few hundred pixels at screen size, many more at print resolution.
        EXPECT_GT(inks.red, 60);
        EXPECT_GT(inks.black, 60);
        EXPECT_GT(inks.blue, 60);
        EXPECT_EQ(inks.green, 0);
    }
    // The GIF's text pictures take the outline in whole and lie where the screen shows the text.
    const QRect gifBox = RedBox(QImage(File("card.gif")));
    const QRect screenBox = RedBox(QImage(File("render.png")));
    EXPECT_NEAR(gifBox.left(), screenBox.left(), 1);
    EXPECT_NEAR(gifBox.top(), screenBox.top(), 1);
    EXPECT_NEAR(gifBox.right(), screenBox.right(), 1);
    EXPECT_NEAR(gifBox.bottom(), screenBox.bottom(), 1);
}

}  // namespace
