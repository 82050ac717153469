// Lining items up and spreading them (整列), and the snap of a dragged item to the nearest line.
#include <gtest/gtest.h>

#include "card/ItemAlignment.h"
#include "card/SnapGuides.h"

namespace {

TEST(ItemAlignment, LinesUpOnTheCommonBoundsOrTheReferenceAndSpreadsWithEqualGaps)
{
    // Three items: x 10..29, 50..59, 100..139; y 5..14, 40..69, 20..29.
    const std::vector<QRect> items{QRect(10, 5, 20, 10), QRect(50, 40, 10, 30), QRect(100, 20, 40, 10)};
    using Moves = std::vector<QPoint>;
    struct Case {
        Alignment alignment;
        std::optional<QRect> reference;
        Moves want;
    };
    const QRect card(0, 0, 200, 100);
    const Case cases[] = {
        {Alignment::Left, std::nullopt, Moves{{0, 0}, {-40, 0}, {-90, 0}}},
        {Alignment::Right, std::nullopt, Moves{{110, 0}, {80, 0}, {0, 0}}},
        {Alignment::Centre, std::nullopt, Moves{{55, 0}, {20, 0}, {-45, 0}}},
        {Alignment::Top, std::nullopt, Moves{{0, 0}, {0, -35}, {0, -15}}},
        {Alignment::Bottom, std::nullopt, Moves{{0, 55}, {0, 0}, {0, 40}}},
        {Alignment::Middle, card, Moves{{0, 40}, {0, -5}, {0, 25}}},
        {Alignment::Right, card, Moves{{170, 0}, {140, 0}, {60, 0}}},
        // 130 units from 10 to 140 hold 70 of items: two gaps of 30.
        {Alignment::DistributeAcross, std::nullopt, Moves{{0, 0}, {10, 0}, {0, 0}}},
        // Down: 5..14, 20..29, 40..69 span 65 with 50 of items: gaps of 7 and 8.
        {Alignment::DistributeDown, std::nullopt, Moves{{0, 0}, {0, 0}, {0, 2}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AlignmentMoves(items, c.alignment, c.reference), c.want) << static_cast<int>(c.alignment);
    // Fewer than three do not spread.
    EXPECT_EQ(AlignmentMoves({items[0], items[2]}, Alignment::DistributeAcross, std::nullopt), (Moves{{0, 0}, {0, 0}}));
}

TEST(SnapGuides, EachAxisTakesTheNearestLineWithinTheTolerance)
{
    const SnapTargets targets{{100, 140}, {50}};
    const QRect item(0, 0, 20, 10);  // anchors x 0, 10, 20; y 0, 5, 10
    struct Case {
        QPoint proposed;
        QPoint want;
        size_t guides;
    };
    const Case cases[] = {
        {{97, 0}, {100, 0}, 1},  // left 97 to 100
        {{86, 0}, {90, 0}, 1},  // centre 96: right 106 is 6 away, centre 4 away from 100
        {{95, 0}, {95, 0}, 0},  // left 5 short, centre and right further: no snap
        {{121, 43}, {120, 45}, 2},  // right 141 to 140; middle 48 to 50 (bottom 53 is further)
        {{0, 36}, {0, 40}, 1},  // bottom 46 to 50
    };
    for (const Case& c : cases) {
        const SnapResult result = SnapMove(item, c.proposed, targets, 4);
        EXPECT_EQ(result.delta, c.want) << c.proposed.x() << "," << c.proposed.y();
        EXPECT_EQ(result.guides.size(), c.guides) << c.proposed.x() << "," << c.proposed.y();
    }
}

}  // namespace
