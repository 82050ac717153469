// Renders a vertical and a horizontal greeting for a reader to look at. The pictures are written
// as PNG files when HAGIRO_TEXT_SAMPLES_DIR names a folder; the test itself checks only that
// every block put ink inside its frame.

#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>

#include <memory>

#include "TextTestSupport.h"

namespace {

using namespace texttest;

// Draws one five-line greeting as a vertical block, as two horizontal blocks and as a rendered
// 8-bit picture, and hands each image to WriteSample. The text mixes kanji, kana, brackets,
// commas, a long vowel mark and half-width digits, so one picture shows upright, turned and
// shifted characters together.
const char kGreeting[] = "謹賀新年\n"
                         "旧年中は大変お世話になりました。\n"
                         "今年も「よろしく」お願いします、\n"
                         "コーヒーでも飲みましょう！\n"
                         "2026年 元旦 Tel.03-1234";

void WriteSample(const QImage& image, const char* name)
{
    // An unset and an empty variable look the same here, and both mean that nothing is written.
    // Once a folder is named, a failed save fails the test.
    const QByteArray dir = qgetenv("HAGIRO_TEXT_SAMPLES_DIR");
    if (dir.isEmpty())
        return;
    EXPECT_TRUE(image.save(QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromLatin1(name))));
}

// A failed ASSERT returns only from this helper, so the caller goes on and still writes the
// picture for inspection.
void ExpectInkInsideFrame(const QImage& image, const CClptext& clip)
{
    const QRect ink = InkBox(image);
    ASSERT_FALSE(ink.isEmpty());
    const RECT& f = clip.m_rcFrame;
    EXPECT_TRUE(QRect(QPoint(f.left, f.top), QPoint(f.right, f.bottom)).adjusted(-2, -2, 2, 2).contains(ink));
}

TEST(TextSamples, VerticalGreeting)
{
    CClptext clip;
    const LOGFONT lf = Font(kVerticalFace, 24);
    clip.ApplyStyle(&lf, RGB(20, 20, 120), 0);
    clip.SetText(Sjis(kGreeting).c_str(), 300, 20);
    // The shadow's grey of 200 is above the limit of 160 in IsInk, so the frame check measures the
    // text and the selection frame but not the shadow.
    clip.m_bShadow = 1;
    clip.m_crShadow = RGB(200, 200, 200);

    QImage image = WhiteImage(320, 460);
    {
        QPainter painter(&image);
        clip.Draw(painter, 0);
    }
    ExpectInkInsideFrame(image, clip);
    WriteSample(image, "hagiro_text_vertical.png");
}

TEST(TextSamples, HorizontalGreetingStraightAndTurned)
{
    QImage image = WhiteImage(480, 420);
    QPainter painter(&image);
    for (const int escapement : {0, 300}) {
        CClptext clip;
        const LOGFONT lf = Font(kHorizontalFace, 20, 0, escapement);
        clip.ApplyStyle(&lf, RGB(120, 20, 20), 0);
        // The block turned by 30 degrees climbs to the right, so it starts near the bottom at y
        // 380 while the straight one starts at the top.
        clip.SetText(Sjis(kGreeting).c_str(), 20, escapement == 0 ? 20 : 380);
        clip.Draw(painter, 0);
    }
    // The painter lives outside the loop and must be finished before the image is read and saved.
    painter.end();
    EXPECT_FALSE(InkBox(image).isEmpty());
    WriteSample(image, "hagiro_text_horizontal.png");
}

TEST(TextSamples, VerticalTextPicture)
{
    CClptext clip;
    const LOGFONT lf = Font(kVerticalFace, 24);
    clip.ApplyStyle(&lf, RGB(0, 90, 0), 0);
    clip.SetText(Sjis(kGreeting).c_str(), 300, 20);
    clip.m_bShadow = 1;
    clip.m_pWaku->Init(1, 4, 230, 220, 180);
    const DibBlock picture = clip.RenderToDib();
    // This has to stop the test, because TextPictureImage reads the size and pixels straight from
    // the block's data.
    ASSERT_FALSE(picture.IsNull());
    WriteSample(TextPictureImage(picture), "hagiro_text_picture.png");
}

}  // namespace
