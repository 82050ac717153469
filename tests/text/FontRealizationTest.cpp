/*
 * Checks how a Windows font description turns into a Qt font, from the face name to height,
 * weight, style and width. The last test also draws a glyph and measures its ink, so a stretch
 * that is set but has no effect would be noticed. The expected families are the IPA fonts, which
 * have to be installed.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QPainter>

#include "TextTestSupport.h"
#include "text/FontRealization.h"

namespace {

using namespace texttest;

TEST(InstalledFamilyFor, WindowsFacesMapToTheIpaFonts)
{
    struct Case {
        const char* face;
        const char* family;
    };
    // A leading '@' does not change the family, and an empty name falls back to IPAMincho.
    const Case cases[] = {
        {"ＭＳ 明朝", "IPAMincho"},
        {"@ＭＳ 明朝", "IPAMincho"},
        {"ＭＳ ゴシック", "IPAGothic"},
        {"@ＭＳ ゴシック", "IPAGothic"},
        {"ＭＳ Ｐ明朝", "IPAPMincho"},
        {"ＭＳ Ｐゴシック", "IPAPGothic"},
        {"MS Gothic", "IPAGothic"},
        {"IPAPGothic", "IPAPGothic"},  // an installed face is used as it is
        {"", "IPAMincho"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InstalledFamilyFor(QString::fromUtf8(c.face)), QString::fromLatin1(c.family)) << c.face;
}

TEST(RealizeFont, HeightWeightAndStyle)
{
    LOGFONT lf = Font(kVerticalFace, 18);
    // Weight 0 names no weight of its own and comes out as normal.
    lf.lfWeight = 0;
    lf.lfItalic = 1;
    lf.lfUnderline = 1;
    const QFont font = RealizeFont(lf);
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("IPAMincho"));
    EXPECT_EQ(font.pixelSize(), 18);
    EXPECT_EQ(font.weight(), QFont::Normal);
    EXPECT_TRUE(font.italic());
    EXPECT_TRUE(font.underline());
    EXPECT_FALSE(font.strikeOut());
    EXPECT_EQ(font.stretch(), 0);  // width 0: the font's own proportions

    lf.lfWeight = 700;
    // Only the size of the height counts, so -24 gives 24 pixels.
    lf.lfHeight = -24;
    EXPECT_EQ(RealizeFont(lf).weight(), QFont::Bold);
    EXPECT_EQ(RealizeFont(lf).pixelSize(), 24);
    // The strategy can hold other flags as well, so only this bit is compared.
    EXPECT_EQ(RealizeFont(lf, GlyphEdges::Aliased).styleStrategy() & QFont::NoAntialias, QFont::NoAntialias);
}

TEST(RealizeFont, WidthStretchesTheGlyphs)
{
    // In IPA明朝 the average width is half the height, so width 9 at height 18 is natural.
    EXPECT_EQ(RealizeFont(Font(kHorizontalFace, 18, 9)).stretch(), 100);
    // Width 18 is twice the natural 9, hence 200 percent.
    EXPECT_EQ(RealizeFont(Font(kHorizontalFace, 18, 18)).stretch(), 200);

    const auto inkWidth = [](const LOGFONT& lf) {
        QImage image = WhiteImage(200, 60);
        QPainter painter(&image);
        painter.setPen(Qt::black);
        painter.setFont(RealizeFont(lf));
        painter.drawText(QPointF(5, 30), QStringLiteral("一"));
        painter.end();
        return InkBox(image).width();
    };
    const int natural = inkWidth(Font(kHorizontalFace, 18));
    const int doubled = inkWidth(Font(kHorizontalFace, 18, 18));
    // Half as wide again is enough to prove the stretch and leaves room for rounding at the
    // glyph's edges.
    EXPECT_GT(doubled, natural * 3 / 2);
}

}  // namespace
