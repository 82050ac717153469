// Phone photos (HEIC from an iPhone, WebP from Android) through the batch tool: decoded like every
// other picture, placed on a card that is saved, read again and exported with them.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include <string>

#include "CliRun.h"
#include "model/CHagiroDoc.h"
#include "support/PhonePhotos.h"

namespace {

// A strong, flat colour a lossy coder keeps within a few levels.
RgbaFixture Flat(uint8_t r, uint8_t g, uint8_t b)
{
    // Only the 48 by 32 size of the gradient is kept: the loops give every pixel the same colour,
    // so a later check may sample any point of the photo.
    RgbaFixture f = GradientFixture(48, 32);
    for (uint32_t y = 0; y < f.height; ++y)
        for (uint32_t x = 0; x < f.width; ++x)
            f.Set(x, y, r, g, b);
    return f;
}

// The bound is strict and holds for each channel by itself: with within 12, a wanted red of 200
// accepts 189 but not 188. Alpha is not compared, so a test that cares about it must check it
// separately.
bool Near(QRgb have, QRgb want, int within)
{
    return std::abs(qRed(have) - qRed(want)) < within && std::abs(qGreen(have) - qGreen(want)) < within &&
           std::abs(qBlue(have) - qBlue(want)) < within;
}

// Counts by adding the bool of Near as 0 or 1. A tolerance of 24 cannot confuse the two photo
// colours, whose red and blue channels lie 170 levels apart.
int CountNear(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += Near(image.pixel(x, y), colour, 24);
    return count;
}

// Googletest builds a new fixture for each test, so every test has its own folder and may reuse
// file names. The folder goes when the fixture is destroyed.
class PhonePhotoCard : public testing::Test {
protected:
    std::string Path(const char* name) const { return folder.filePath(QString::fromUtf8(name)).toStdString(); }
    QString QPath(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }

    QTemporaryDir folder;
};

// These repeat the numbers the tests pass to Flat; change both together or the colour checks look
// for a picture nobody made.
constexpr QRgb kHeicColour = qRgb(200, 30, 30);
constexpr QRgb kWebpColour = qRgb(30, 30, 200);

}  // namespace

TEST_F(PhonePhotoCard, DecodeGivesThePhotoAsSeen)
{
    ASSERT_TRUE(WriteBytes(Path("a.heic").c_str(), EncodeHeic(Flat(200, 30, 30), 90, false)));
    ASSERT_TRUE(WriteBytes(Path("b.webp").c_str(), EncodeWebp(GradientFixture(30, 20), -1, 8)));
    CliOutput heic = RunCli({QStringLiteral("decode"), QPath("a.heic"), QPath("a.png")});
    ASSERT_EQ(heic.exitCode, 0) << heic.err.toStdString();
    const QImage a(QPath("a.png"));
    EXPECT_EQ(a.size(), QSize(48, 32));
    // PNG is lossless, so the 11 levels allowed here are spent on the HEIC coding and its decoding
    // alone.
    EXPECT_TRUE(Near(a.pixel(10, 10), kHeicColour, 12));
    EXPECT_EQ(qAlpha(a.pixel(10, 10)), 255);
    // Orientation 8: shown turned a quarter anticlockwise, sides exchanged.
    CliOutput webp = RunCli({QStringLiteral("decode"), QPath("b.webp"), QPath("b.png")});
    ASSERT_EQ(webp.exitCode, 0) << webp.err.toStdString();
    EXPECT_EQ(QImage(QPath("b.png")).size(), QSize(20, 30));

    // A photo cut short says which file and why, as any other picture does.
    std::vector<uint8_t> cut = EncodeHeic(Flat(1, 2, 3), 90, false);
    // Half the file keeps its beginning, so the picture starts as a HEIC does and breaks off
    // later.
    cut.resize(cut.size() / 2);
    ASSERT_TRUE(WriteBytes(Path("cut.heic").c_str(), cut));
    CliOutput refused = RunCli({QStringLiteral("decode"), QPath("cut.heic"), QPath("cut.png")});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("cut.heic"))) << refused.err.toStdString();
    // A refused decode must not leave an output file that could pass for a picture.
    EXPECT_FALSE(QFile::exists(QPath("cut.png")));
}

TEST_F(PhonePhotoCard, ACardWithBothIsSavedReopenedAndExported)
{
    ASSERT_TRUE(WriteBytes(Path("red.heic").c_str(), EncodeHeic(Flat(200, 30, 30), 90, false)));
    ASSERT_TRUE(WriteBytes(Path("blue.webp").c_str(), EncodeWebp(Flat(30, 30, 200), 90)));
    CHagiroDoc card;
    card.m_nOrientation = CARD_VERTICAL;
    card.ResetTextStyles();
    // A slot is spread over parallel arrays, so state, path and position have to be written at the
    // same index.
    const auto place = [&card](size_t slot, const std::string& path, int x, int y) {
        card.m_nImgState[slot] = IMG_PRESENT;
        card.m_strImgPath[slot] = path;
        card.m_nImgX[slot] = x;
        card.m_nImgY[slot] = y;
    };
    // At 48 by 32 the first photo would end at x 67 and y 51, well clear of the second, so neither
    // hides the other's colour.
    place(0, Path("red.heic"), 20, 20);
    place(1, Path("blue.webp"), 120, 200);
    ASSERT_TRUE(card.WriteFile(Path("card.pst")));

    CliOutput resaved = RunCli({QStringLiteral("resave"), QPath("card.pst"), QPath("again.pst")});
    ASSERT_EQ(resaved.exitCode, 0) << resaved.err.toStdString();
    // The first file comes from the model directly, the second has also been through the tool's
    // read and write. Both must show both photos.
    for (const char* name : {"card.pst", "again.pst"}) {
        const std::string render = std::string(name) + ".png";
        CliOutput run = RunCli({QStringLiteral("render"), QPath(name), QPath(render.c_str())});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QImage shown = QImage(QPath(render.c_str())).convertToFormat(QImage::Format_RGB32);
        // More than 768 of a photo's 1536 pixels must match, which leaves room for coding losses
        // but not for a photo that is missing or mostly covered.
        EXPECT_GT(CountNear(shown, kHeicColour), 48 * 32 / 2) << name;
        EXPECT_GT(CountNear(shown, kWebpColour), 48 * 32 / 2) << name;
    }
    // Exact equality is fair here, since both renders start from the same photos. The names come
    // from the loop, which appends .png to the full card name.
    EXPECT_EQ(QImage(QPath("card.pst.png")), QImage(QPath("again.pst.png")));

    CliOutput exported = RunCli({QStringLiteral("export-png"), QPath("again.pst"), QPath("page.png")});
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    const QImage page = QImage(QPath("page.png")).convertToFormat(QImage::Format_RGB32);
    // Only the presence of each colour is asked for, so the check does not depend on the scale of
    // the exported page.
    EXPECT_GT(CountNear(page, kHeicColour), 0);
    EXPECT_GT(CountNear(page, kWebpColour), 0);
}
