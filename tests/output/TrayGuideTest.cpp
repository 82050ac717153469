// The feed setting kept per printer, and the drawing of the tray a both-sides run shows between
// the two sides: for each feed the face that must lie up and the red leading edge where the
// cards go in. With HAGIRO_TRAY_GUIDE_DIR set the four drawings are written there as PNG files.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "output/PrinterFeed.h"
#include "output/PrinterOffsets.h"
#include "output/TrayGuidePainter.h"
#include "platform/ProfileFile.h"

namespace {

TEST(PrinterFeed, IsKeptPerPrinterAndAnythingElseReadsAsTheUsualRearTray)
{
    QTemporaryDir folder;
    ProfileFile profile(folder.filePath(QStringLiteral("HAGIRO.INI")));
    PrinterFeeds feeds(profile);
    const PrinterFeed cassette{FeedTray::Bottom, PrintedFace::Down};
    EXPECT_TRUE(feeds.SetFeed(QStringLiteral("事務所のプリンタ"), cassette));
    EXPECT_EQ(feeds.FeedFor(QStringLiteral("事務所のプリンタ")), cassette);
    EXPECT_EQ(feeds.FeedFor(QStringLiteral("Canon_TS8430")), PrinterFeed{}) << "never set";
    EXPECT_FALSE(feeds.SetFeed(QString(), cassette));
    ASSERT_TRUE(profile.WriteString("PRINTFEED", "Canon_TS8430", "SIDEWAYS"));
    EXPECT_EQ(feeds.FeedFor(QStringLiteral("Canon_TS8430")), PrinterFeed{}) << "a value not understood";
    // The program's print commands find it through the profile they are given.
    PrinterOffsets::SetAppProfile(&profile);
    EXPECT_EQ(PrinterFeeds::AppFeedFor(QStringLiteral("事務所のプリンタ")), cassette);
    PrinterOffsets::SetAppProfile(nullptr);
    EXPECT_EQ(PrinterFeeds::AppFeedFor(QStringLiteral("事務所のプリンタ")), PrinterFeed{});
}

int CountNear(const QImage& image, const QRect& area, QColor colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
                    std::abs(pixel.blue() - colour.blue()) <
                30)
                ++count;
        }
    return count;
}

TEST(TrayGuide, EachFeedShowsTheFaceToLayUpAndTheEdgeToPutInFirst)
{
    struct Case {
        PrinterFeed feed;
        CardFace faceUp;
        const char* tray;
        const char* file;
    };
    const Case cases[] = {
        {{FeedTray::Top, PrintedFace::Up}, CardFace::AddressSide, "上のトレイ", "tray-top-up.png"},
        {{FeedTray::Top, PrintedFace::Down}, CardFace::PictureSide, "上のトレイ", "tray-top-down.png"},
        {{FeedTray::Bottom, PrintedFace::Up}, CardFace::AddressSide, "下のカセット", "tray-bottom-up.png"},
        {{FeedTray::Bottom, PrintedFace::Down}, CardFace::PictureSide, "下のカセット", "tray-bottom-down.png"},
    };
    const QByteArray keep = qgetenv("HAGIRO_TRAY_GUIDE_DIR");
    for (const Case& c : cases) {
        EXPECT_EQ(FaceUpForAddressSides(c.feed), c.faceUp) << c.file;
        const QString words = TrayGuideLines(c.feed).join(QLatin1Char('\n'));
        EXPECT_TRUE(words.contains(QString::fromUtf8(c.tray))) << c.file;
        EXPECT_TRUE(words.contains(c.faceUp == CardFace::AddressSide
                                       ? QStringLiteral("宛名面（何も印刷されていない面）を上")
                                       : QStringLiteral("絵柄面を上")))
            << words.toStdString();

        QImage image(640, 360, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        PaintTrayGuide(painter, image.rect(), c.feed);
        painter.end();
        if (!keep.isEmpty())
            image.save(QDir(QString::fromLocal8Bit(keep)).filePath(QString::fromUtf8(c.file)));
        // The stack's leading edge in the side view and the top card's edge are drawn in red.
        const QRect side(0, 0, 396, 360);
        const QRect top(397, 0, 243, 360);
        EXPECT_GT(CountNear(image, side, QColor(210, 30, 30)), 40) << c.file;
        EXPECT_GT(CountNear(image, top, QColor(210, 30, 30)), 100) << c.file;
        // The top card seen from above is the face that lies up: the picture side is coloured.
        const int picture = CountNear(image, top, QColor(250, 196, 120));
        if (c.faceUp == CardFace::PictureSide)
            EXPECT_GT(picture, 3000) << c.file;
        else
            EXPECT_LT(picture, 200) << c.file;
        EXPECT_LT(CountNear(image, image.rect(), Qt::black), 100) << "the whole area is drawn: " << c.file;
    }
}

}  // namespace
