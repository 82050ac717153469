// hagiro-cli apply crop and frame: the card then renders exactly the trimmed source rectangle, and
// outside the frame's shape exactly what lies under the picture; a new trim or frame replaces the
// one before; a 和柄 border shows the pattern; trims outside the photo and unknown shapes are
// refused; a picture enlarged by its handle has the same extent in the GIF and PNG exports.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <set>
#include <string>

#include "CliRun.h"
#include "design/FrameWagara.h"
#include "imaging/DibQuery.h"
#include "imaging/FrameShape.h"
#include "model/CHagiroDoc.h"

namespace {

constexpr int kWidth = 80;
constexpr int kHeight = 60;
// The card area's top-left corner on a vertical card; render's pixel (0, 0).
constexpr int kCardLeft = 15;
constexpr int kCardTop = 20;
constexpr int kPictureX = 40;
constexpr int kPictureY = 50;

QRgb Source(int x, int y)
{
    return qRgb(x * 3, y * 4, 100);
}

class TrimFrameCommand : public testing::Test {
protected:
    void SetUp() override
    {
        QImage gradient(kWidth, kHeight, QImage::Format_RGB32);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                gradient.setPixel(x, y, Source(x, y));
        ASSERT_TRUE(gradient.save(Path("photo.png")));
        QImage under(200, 200, QImage::Format_RGB32);
        under.fill(qRgb(0, 0, 230));
        ASSERT_TRUE(under.save(Path("under.png")));
    }

    QString Path(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }

    // Slot 0: a blue picture under slot 1, the photo at (40, 50) at its natural size.
    void WriteCard(const char* name, bool withPhoto, const std::vector<PictureEdit>& photoEdits = {}, bool under = true)
    {
        CHagiroDoc card;
        card.m_nOrientation = CARD_VERTICAL;
        card.ResetTextStyles();
        card.m_nImgState[0] = under ? IMG_PRESENT : IMG_EMPTY;
        card.m_strImgPath[0] = Path("under.png").toStdString();
        card.m_nImgX[0] = 30;
        card.m_nImgY[0] = 30;
        if (withPhoto) {
            card.m_nImgState[1] = IMG_PRESENT;
            card.m_strImgPath[1] = Path("photo.png").toStdString();
            card.m_nImgX[1] = kPictureX;
            card.m_nImgY[1] = kPictureY;
            card.m_imgEdits[1].active = !photoEdits.empty();
            card.m_imgEdits[1].edits = photoEdits;
        }
        ASSERT_TRUE(card.WriteFile(Path(name).toStdString()));
    }

    CliOutput Apply(const QStringList& words)
    {
        return RunCli(QStringList{QStringLiteral("apply"), Path("card.pst"), Path("edited.pst"), QStringLiteral("1")} +
                      words);
    }

    QImage Render(const char* card)
    {
        const QString out = Path("render.png");
        const CliOutput run = RunCli({QStringLiteral("render"), Path(card), out});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return QImage(out).convertToFormat(QImage::Format_RGB32);
    }

    QTemporaryDir folder;
};

TEST_F(TrimFrameCommand, RenderShowsExactlyTheTrimmedSourceRectangle)
{
    WriteCard("card.pst", true);
    // A first trim is replaced by the second: only the last one counts, in source pixels.
    const CliOutput run = Apply(QStringLiteral("crop 0 0 10 10 crop 12 7 50 41").split(' '));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QImage shown = Render("edited.pst");
    const int left = kPictureX - kCardLeft;
    const int top = kPictureY - kCardTop;
    for (int y = 0; y < 34; ++y)
        for (int x = 0; x < 38; ++x)
            ASSERT_EQ(shown.pixel(left + x, top + y), Source(12 + x, 7 + y)) << x << "," << y;
    // Just beyond the trimmed part the picture under it shows.
    EXPECT_EQ(shown.pixel(left + 38, top), qRgb(0, 0, 230));
    EXPECT_EQ(shown.pixel(left, top + 34), qRgb(0, 0, 230));

    CHagiroDoc edited;
    ASSERT_TRUE(edited.ReadFile(Path("edited.pst").toStdString()));
    EXPECT_EQ(edited.m_imgEdits[1].edits, (std::vector<PictureEdit>{{PictureEditKind::Crop, {12, 7, 50, 41}}}));
}

TEST_F(TrimFrameCommand, OutsideTheHeartTheCardShowsWhatLiesUnderThePicture)
{
    WriteCard("card.pst", true);
    WriteCard("under.pst", false);
    // A trim applied after the frame is still replayed first: the heart fits the trimmed photo.
    const CliOutput run = Apply(QStringLiteral("frame heart crop 0 0 60 60").split(' '));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QImage framed = Render("edited.pst");
    const QImage under = Render("under.pst");
    const int left = kPictureX - kCardLeft;
    const int top = kPictureY - kCardTop;
    int inside = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) {
            const bool shown = InsideFrameShape(FrameShape::Heart, x, y, 60, 60);
            inside += shown ? 1 : 0;
            ASSERT_EQ(framed.pixel(left + x, top + y), shown ? Source(x, y) : under.pixel(left + x, top + y))
                << x << "," << y;
        }
    EXPECT_GT(inside, 60 * 60 / 2);
    EXPECT_LT(inside, 60 * 60 * 9 / 10);
}

TEST_F(TrimFrameCommand, ABorderIsPaintedInsideTheShapeInItsColour)
{
    WriteCard("card.pst", true);
    const CliOutput run = Apply(QStringLiteral("frame border 10 0 250 10 10").split(' '));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QImage shown = Render("edited.pst");
    const int left = kPictureX - kCardLeft;
    const int top = kPictureY - kCardTop;
    // 10 % of the shorter side (60) is 6 pixels.
    EXPECT_EQ(shown.pixel(left, top), qRgb(250, 10, 10));
    EXPECT_EQ(shown.pixel(left + 5, top + 30), qRgb(250, 10, 10));
    EXPECT_EQ(shown.pixel(left + 6, top + 30), Source(6, 30));
    EXPECT_EQ(shown.pixel(left + 40, top + 40), Source(40, 40));
}

TEST_F(TrimFrameCommand, AWagaraBorderTakesThePatternsPixelsAndAnOlderFrameStillReads)
{
    WriteCard("card.pst", true);
    const CliOutput run = Apply(QStringLiteral("frame border 10 0 0 0 0 seigaiha").split(' '));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QImage shown = Render("edited.pst");
    const int left = kPictureX - kCardLeft;
    const int top = kPictureY - kCardTop;
    // The border (6 pixels of the shorter side 60) shows the pattern drawn over the whole picture.
    const DibBlock fill = FrameWagaraFill(FramePatternNumber(WagaraKind::Seigaiha), kWidth, kHeight, 6);
    ASSERT_TRUE(fill);
    const uint8_t* bits = DibGetBits(fill.Data());
    const size_t stride = DibRowStride(size_t{kWidth} * 3);
    std::set<QRgb> colours;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const bool border = std::min({x, y, kWidth - 1 - x, kHeight - 1 - y}) < 6;
            const uint8_t* px = bits + size_t(kHeight - 1 - y) * stride + 3 * size_t(x);
            const QRgb want = border ? qRgb(px[2], px[1], px[0]) : Source(x, y);
            ASSERT_EQ(shown.pixel(left + x, top + y), want) << x << "," << y;
            if (border)
                colours.insert(want);
        }
    EXPECT_GE(colours.size(), 2u);
    CHagiroDoc edited;
    ASSERT_TRUE(edited.ReadFile(Path("edited.pst").toStdString()));
    EXPECT_EQ(edited.m_imgEdits[1].edits.at(0).arguments.at(6), FramePatternNumber(WagaraKind::Seigaiha));

    // A frame kept before the border had a pattern (six arguments) opens with a plain border.
    WriteCard("older.pst", true, {{PictureEditKind::Frame, {9, 10, 0, 250, 10, 10}}});
    const QImage older = Render("older.pst");
    EXPECT_EQ(older.pixel(left, top), qRgb(250, 10, 10));
    EXPECT_EQ(older.pixel(left + 6, top + 30), Source(6, 30));
}

TEST_F(TrimFrameCommand, APictureEnlargedByItsHandleHasTheSameExtentInTheGifAndThePng)
{
    // The size a corner handle gave: twice the photo's own.
    WriteCard("card.pst", true, {{PictureEditKind::ShownSize, {2 * kWidth, 2 * kHeight}}}, false);
    // What is not white; the screen's render marks the card area's edge with dots, left out.
    const auto extent = [](const QImage& image, int margin = 0) {
        QRect box;
        for (int y = margin; y < image.height() - margin; ++y)
            for (int x = margin; x < image.width() - margin; ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    box |= QRect(x, y, 1, 1);
        return box;
    };
    ASSERT_EQ(RunCli({QStringLiteral("export-gif"), Path("card.pst"), Path("card.gif")}).exitCode, 0);
    ASSERT_EQ(RunCli({QStringLiteral("export-png"), Path("card.pst"), Path("card.png")}).exitCode, 0);
    const QImage gif = QImage(Path("card.gif")).convertToFormat(QImage::Format_RGB32);
    const QImage png = QImage(Path("card.png")).convertToFormat(QImage::Format_RGB32);
    const QRect inGif = extent(gif);
    EXPECT_EQ(inGif, QRect(kPictureX - kCardLeft, kPictureY - kCardTop, 2 * kWidth, 2 * kHeight));
    EXPECT_EQ(inGif, extent(Render("card.pst"), 1));
    // The PNG page is the card area at print resolution: the same extent, scaled.
    const QRect inPng = extent(png);
    const double sx = double(png.width()) / gif.width();
    const double sy = double(png.height()) / gif.height();
    EXPECT_NEAR(inPng.left(), inGif.left() * sx, 2 + sx);
    EXPECT_NEAR(inPng.top(), inGif.top() * sy, 2 + sy);
    EXPECT_NEAR(inPng.width(), inGif.width() * sx, 2 + sx);
    EXPECT_NEAR(inPng.height(), inGif.height() * sy, 2 + sy);
}

TEST_F(TrimFrameCommand, RefusedTrimsAndShapesLeaveNoCard)
{
    WriteCard("card.pst", true);
    for (const auto& [words, message] :
         {std::pair{QStringLiteral("crop 0 0 81 10"), "apply: crop was refused for this picture"},
          std::pair{QStringLiteral("crop 20 10 20 30"), "apply: crop was refused for this picture"},
          std::pair{QStringLiteral("crop 1 2 3"), "apply: crop needs BOTTOM from 1 to 65535"},
          std::pair{QStringLiteral("frame star"), "apply: frame needs SHAPE (one of circle,"},
          std::pair{QStringLiteral("frame border 10 0 0 0 0 paisley"), "apply: frame needs PATTERN (none, a pattern"},
          std::pair{QStringLiteral("frame border 10 0 0 0 0 60"), "apply: frame was refused for this picture"}}) {
        const CliOutput run = Apply(words.split(' '));
        EXPECT_EQ(run.exitCode, 1) << words.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(message))) << run.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(Path("edited.pst")));
}

}  // namespace
