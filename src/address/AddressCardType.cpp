#include "address/AddressCardType.h"

namespace {

// Japan Post's nominal figures for the recipient's boxes: the row starts 12.0 mm below the top
// edge and ends 8.0 mm from the right edge; boxes 5.7 x 8.0 mm; gaps of 1.3 mm between boxes
// 1 to 3, 1.9 mm between 3 and 4 (where the hyphen is printed) and 1.1 mm between 4 and 7.
constexpr double kBoxTop = 12.0;
constexpr double kBoxRightMargin = 8.0;
constexpr double kBoxWidth = 5.7;
constexpr double kBoxHeight = 8.0;
constexpr std::array<double, 6> kGapsAfter = {1.3, 1.3, 1.9, 1.1, 1.1, 1.1};

constexpr double kUpperRuleMm = 0.5;
constexpr double kLowerRuleMm = 0.3;
constexpr double kHyphenMarkLength = 1.0;
constexpr double kHyphenMarkThickness = 0.4;

}  // namespace

AddressPage PageOf(AddressCardType type)
{
    if (type == AddressCardType::ReplyUnfolded)
        return {kReplySheetWidthMm, kCardHeightMm, 2};
    return {};
}

double BoxRuleMm(size_t box)
{
    return box < 3 ? kUpperRuleMm : kLowerRuleMm;
}

RectMm HyphenMark(const PostalBoxes& boxes)
{
    const double centreX = (boxes[2].Right() + boxes[3].x) / 2;
    return {centreX - kHyphenMarkLength / 2, boxes[2].CentreY() - kHyphenMarkThickness / 2, kHyphenMarkLength,
            kHyphenMarkThickness};
}

bool HasPrintedBoxes(AddressCardType type)
{
    return type != AddressCardType::Private;
}

PostalBoxes RecipientBoxes(BoxNudge nudge)
{
    double rowWidth = 7 * kBoxWidth;
    for (const double gap : kGapsAfter)
        rowWidth += gap;
    double x = kCardWidthMm - kBoxRightMargin - rowWidth + nudge.rightTenths / 10.0;
    const double y = kBoxTop + nudge.downTenths / 10.0;
    PostalBoxes boxes;
    for (size_t i = 0; i < boxes.size(); ++i) {
        boxes[i] = {x, y, kBoxWidth, kBoxHeight};
        if (i < kGapsAfter.size())
            x += kBoxWidth + kGapsAfter[i];
    }
    return boxes;
}
