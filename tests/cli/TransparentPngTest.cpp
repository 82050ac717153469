// A PNG with a transparent hole placed over another picture on a card: wherever the card is drawn
// (the screen's render, the GIF export, the printed page) the hole shows exactly what the card
// shows without the ring, and the ring around it is painted.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include <cstdlib>
#include <string>

#include "CliRun.h"
#include "model/CHagiroDoc.h"

namespace {

constexpr int kSide = 60;  // the picture
constexpr int kRing = 15;  // the opaque frame around the transparent hole
constexpr QRgb kRingColour = qRgb(200, 0, 0);

// Red ring around a fully transparent hole (whose colour, blue, must never show).
QImage RingPicture()
{
    QImage ring(kSide, kSide, QImage::Format_ARGB32);
    ring.fill(kRingColour);
    for (int y = kRing; y < kSide - kRing; ++y)
        for (int x = kRing; x < kSide - kRing; ++x)
            ring.setPixel(x, y, qRgba(0, 0, 255, 0));
    return ring;
}

class TransparentPng : public testing::Test {
protected:
    QString Path(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }

    // A vertical card with a green square (an opaque PNG) under where the hole will lie, and
    // over it the ring at (100, 150) when ring is set.
    void WriteCard(const char* name, const QString& square, const QString& ring)
    {
        CHagiroDoc card;
        card.m_nOrientation = CARD_VERTICAL;
        card.ResetTextStyles();
        const auto place = [&card](size_t slot, const QString& path, int x, int y) {
            card.m_nImgState[slot] = IMG_PRESENT;
            card.m_strImgPath[slot] = path.toStdString();
            card.m_nImgX[slot] = x;
            card.m_nImgY[slot] = y;
        };
        place(0, square, 110, 160);
        if (!ring.isEmpty())
            place(1, ring, 100, 150);
        ASSERT_TRUE(card.WriteFile(Path(name).toStdString()));
    }

    // Runs one hagiro-cli command that writes out from the card, then reads the result as a picture.
    QImage Output(const QString& command, const char* card, const char* out)
    {
        const CliOutput run = RunCli({command, Path(card), Path(out)});
        EXPECT_EQ(run.exitCode, 0) << command.toStdString() << ": " << run.err.toStdString();
        if (!QString::fromUtf8(out).endsWith(QStringLiteral(".pdf")))
            return QImage(Path(out)).convertToFormat(QImage::Format_RGB32);
        const std::string page = Path(out).toStdString() + "-page";
        const std::string render = "pdftoppm -r 100 -png -singlefile '" + Path(out).toStdString() + "' '" + page + "'";
        EXPECT_EQ(std::system(render.c_str()), 0);
        return QImage(QString::fromStdString(page + ".png")).convertToFormat(QImage::Format_RGB32);
    }

    QTemporaryDir folder;
};

// Within what a reduction to 256 colours or a PDF renderer may change of a colour.
bool Near(QRgb have, QRgb want)
{
    return std::abs(qRed(have) - qRed(want)) < 24 && std::abs(qGreen(have) - qGreen(want)) < 24 &&
           std::abs(qBlue(have) - qBlue(want)) < 24;
}

// The bounding box of the pixels of the ring's colour.
QRect RingBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Near(image.pixel(x, y), kRingColour))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

}  // namespace

TEST_F(TransparentPng, TheHoleShowsTheCardOnScreenInTheGifAndInPrint)
{
    ASSERT_TRUE(RingPicture().save(Path("ring.png"), "PNG"));
    QImage square(40, 40, QImage::Format_RGB32);
    square.fill(qRgb(0, 160, 0));
    ASSERT_TRUE(square.save(Path("square.png"), "PNG"));
    WriteCard("with.pst", Path("square.png"), Path("ring.png"));
    WriteCard("without.pst", Path("square.png"), QString());

    struct Case {
        const char* command;
        const char* extension;
    };
    for (const Case& c : {Case{"render", "png"}, Case{"export-gif", "gif"}, Case{"print-pdf", "pdf"}}) {
        const std::string with = std::string("with-") + c.command + "." + c.extension;
        const std::string without = std::string("without-") + c.command + "." + c.extension;
        const QImage shown = Output(QString::fromUtf8(c.command), "with.pst", with.c_str());
        const QImage plain = Output(QString::fromUtf8(c.command), "without.pst", without.c_str());
        ASSERT_FALSE(shown.isNull()) << c.command;
        ASSERT_EQ(shown.size(), plain.size()) << c.command;

        // The ring is painted, at the picture's size as this output scales it (print scales the
        // card a little differently across and down).
        const QRect ring = RingBounds(shown);
        ASSERT_FALSE(ring.isEmpty()) << c.command;
        EXPECT_NEAR(ring.width(), ring.height(), ring.width() / 16.0) << c.command;
        EXPECT_TRUE(RingBounds(plain).isEmpty()) << c.command;
        // Inside the hole (two output pixels in from its edge, against rounding) nothing of the
        // ring is painted: every pixel is what the card shows there without it, the green square.
        const double scale = ring.width() / double(kSide);
        const int inset = static_cast<int>(kRing * scale) + 2;
        const QRect hole = ring.adjusted(inset, inset, -inset, -inset);
        ASSERT_GT(hole.width(), 4) << c.command;
        int differing = 0;
        int green = 0;
        for (int y = hole.top(); y <= hole.bottom(); ++y)
            for (int x = hole.left(); x <= hole.right(); ++x) {
                differing += shown.pixel(x, y) != plain.pixel(x, y);
                green += Near(plain.pixel(x, y), qRgb(0, 160, 0));
            }
        EXPECT_EQ(differing, 0) << c.command << ": hole " << hole.width() << "x" << hole.height();
        EXPECT_GT(green, hole.width() * hole.height() / 2) << c.command;
    }
}
