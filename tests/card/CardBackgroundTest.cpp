/*
 * Checks single pixels of the blank card image for both orientations: the outline, the shadow and
 * the dotted card area. CardBackground supplies the image and CardGeometryFor the card area, and
 * the two must agree on where the dots lie.
 */
#include "card/CardBackground.h"

#include <gtest/gtest.h>

namespace {

TEST(CardBackground, OutlineShadowAndDottedCardArea)
{
    struct Case {
        CardOrientation orientation;
        QSize size;
        QPoint outlineTopLeft, outlineBottomRight;
        QRect card;
    };
    const Case cases[] = {
        {CardOrientation::Vertical, {350, 480}, {10, 10}, {309, 450}, QRect(15, 20, 282, 410)},
        {CardOrientation::Horizontal, {480, 350}, {10, 10}, {450, 313}, QRect(20, 25, 410, 282)},
    };
    for (const Case& c : cases) {
        const QImage& image = CardBackground(c.orientation);
        ASSERT_EQ(image.size(), c.size);
        EXPECT_EQ(CardGeometryFor(c.orientation).cardArea, c.card);
        EXPECT_EQ(image.pixel(0, 0), 0xFFFFFFFFu);
        EXPECT_EQ(image.pixel(c.outlineTopLeft), 0xFF000000u);
        EXPECT_EQ(image.pixel(c.outlineBottomRight), 0xFF000000u);
        // Shadow right of and below the outline, none above its top right corner.
        EXPECT_EQ(image.pixel(c.outlineBottomRight + QPoint(5, 5)), kCardShadowColor);
        // The shadow starts lower than the outline, so two lines below the outline's top the space
        // to its right is still white.
        EXPECT_EQ(image.pixel(c.outlineBottomRight.x() + 5, c.outlineTopLeft.y() + 2), 0xFFFFFFFFu);
        // Dots along the card area's edges, white inside.
        EXPECT_EQ(image.pixel(c.card.topLeft()), kCardDotColor);
        EXPECT_EQ(image.pixel(c.card.left() + 1, c.card.top()), 0xFFFFFFFFu);
        EXPECT_EQ(image.pixel(c.card.left() + 2, c.card.top()), kCardDotColor);
        // The last line is an odd distance below the top (409 or 281), yet its left end is a dot:
        // the bottom edge starts its own row of dots at the corner.
        EXPECT_EQ(image.pixel(c.card.left(), c.card.top() + c.card.height() - 1), kCardDotColor);
        EXPECT_EQ(image.pixel(c.card.center()), 0xFFFFFFFFu);
        // One column past the right edge, at an even distance from the top where an edge drawn too
        // far right would put a dot.
        EXPECT_EQ(image.pixel(c.card.left() + c.card.width(), c.card.top() + 2), 0xFFFFFFFFu);
    }
}

}  // namespace
