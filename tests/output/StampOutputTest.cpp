// Stamps come out the same on the screen, in the GIF and in the picture exported at print
// resolution: above the pictures, below the texts.
#include <gtest/gtest.h>

#include <QPainter>

#include <functional>

#include "CardExportSupport.h"
#include "card/CardItems.h"
#include "design/CardStamps.h"
#include "output/CardImageExport.h"
#include "output/GifExport.h"

namespace {

using namespace card_export_test;

constexpr QRgb kBlue = qRgb(0, 0, 200);
constexpr COLORREF kGreen = RGB(0, 160, 0);

// Each colour test leaves room for the small shifts that scaling and smoothing make, yet keeps the
// three colours apart. kBlue at 200 passes only Blueish, and kGreen at 160 clears the 120 that
// Greenish asks for.
bool Reddish(QRgb pixel)
{
    return qRed(pixel) > 150 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
}
bool Greenish(QRgb pixel)
{
    return qGreen(pixel) > 120 && qRed(pixel) < 60 && qBlue(pixel) < 60;
}
bool Blueish(QRgb pixel)
{
    return qBlue(pixel) > 150 && qRed(pixel) < 60 && qGreen(pixel) < 60;
}

TEST(StampOutput, ScreenGifAndPrintResolutionShowTheStampBetweenPicturesAndTexts)
{
    TestCard test(CARD_VERTICAL);
    const QPoint corner = test.rcCard.topLeft();
    test.AddPicture(0, 200, 200, 0, 0, 200, corner.x() + 10, corner.y() + 10);
    // A stamp's x and y are its centre. 120 units wide around 110, the seal covers 50 to 170 from
    // the card's corner, inside the picture that starts at 10.
    CardStamp seal;
    seal.kind = StampKind::Seal;
    seal.text = "一";
    seal.x = static_cast<int16_t>(corner.x() + 110);
    seal.y = static_cast<int16_t>(corner.y() + 110);
    seal.width = 120;
    seal.height = 120;
    SetCardStamps(test.card, {seal});
    CClptext& text = test.AddText(0, kGreen, corner.x() + 60, corner.y() + 110);

    // Points in view units: the seal's solid red corner over the picture, the picture beside the
    // seal, and the text's middle over the seal.
    const QRect textBox(QPoint(text.m_rcText.left, text.m_rcText.top),
                        QPoint(text.m_rcText.right - 1, text.m_rcText.bottom - 1));
    // 52 is less than the half width of 60, so the point lies 8 units inside the seal's edges,
    // clear of the lettering in the middle.
    const QPoint redOverPicture(seal.x - 52, seal.y - 52);
    const QPoint pictureOnly(corner.x() + 20, corner.y() + 20);
    const QPoint textOverSeal = textBox.center();
    // The seal ends 60 units below its centre. A font that pushed the text's middle past that
    // would make the last colour check meaningless, so the test stops here.
    ASSERT_LT(textOverSeal.y(), seal.y + 55);

    // The image covers the whole scroll area, so view units index it directly without subtracting
    // the card's corner.
    QImage screen(CardGeometryFor(CardOrientation::Vertical).scrollSize, QImage::Format_RGB32);
    screen.fill(Qt::white);
    {
        QPainter painter(&screen);
        CardItems items;
        // CardItems holds its own pictures and texts, so they are moved in for painting and moved
        // back before the exports below use the test card.
        items.m_pImage[0] = std::move(test.pictures[0]);
        items.m_pText[0] = std::move(test.texts[0]);
        items.PaintCard(painter, test.card);
        test.pictures[0] = std::move(items.m_pImage[0]);
        test.texts[0] = std::move(items.m_pText[0]);
    }
    const DibBlock gif = ComposeCard(test.items, test.card, test.rcCard, nullptr);
    ASSERT_TRUE(gif);
    const QImage page = RenderCardImage(test.items, test.card, test.rcCard, 300);
    ASSERT_FALSE(page.isNull());
    // Adding 0.5 aims at the middle of a unit before scaling. On a page four times the card's
    // width, unit 20 reads pixel 82, not the edge pixel 80.
    auto onPage = [&](QPoint at) {
        return page.pixel(static_cast<int>((at.x() - corner.x() + 0.5) * page.width() / test.rcCard.width()),
                          static_cast<int>((at.y() - corner.y() + 0.5) * page.height() / test.rcCard.height()));
    };
    auto onGif = [&](QPoint at) { return CanvasPixel(gif, at.x() - corner.x(), at.y() - corner.y()); };
    struct Output {
        const char* name;
        std::function<QRgb(QPoint)> pixel;
    };
    const Output outputs[] = {
        {"screen", [&](QPoint at) { return screen.pixel(at); }}, {"gif", onGif}, {"page", onPage}};
    for (const Output& output : outputs) {
        EXPECT_TRUE(Reddish(output.pixel(redOverPicture))) << output.name;
        EXPECT_TRUE(Blueish(output.pixel(pictureOnly))) << output.name;
        EXPECT_TRUE(Greenish(output.pixel(textOverSeal))) << output.name;
    }
    // Where nothing covers the picture the composed card keeps its exact colour, a stricter check
    // than the range above.
    EXPECT_EQ(onGif(pictureOnly), kBlue);
}

}  // namespace
