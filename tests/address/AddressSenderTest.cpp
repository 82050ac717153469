// The sender on the address side: the hyphen of a postal code written in a row sits centred
// between the third and fourth digits, and digits in the sender's own boxes keep clear of every
// box line however small the boxes are.
#include <gtest/gtest.h>

#include "address/AddressLayout.h"

namespace {

AddressRecipient Recipient()
{
    AddressRecipient recipient;
    recipient.person = {"田中", "一郎", "様"};
    recipient.postalCode = "100-0001";
    recipient.address1 = "東京都千代田区千代田1-1";
    return recipient;
}

AddressSender Sender()
{
    AddressSender sender;
    sender.postalCode = "530-0001";
    sender.address1 = "大阪府大阪市北区梅田3-1-1";
    sender.address2 = "梅田ハイツ201号室";
    sender.person = {"山田", "一郎", ""};
    return sender;
}

std::vector<AddressGlyph> SenderPostal(const AddressLayout& layout)
{
    std::vector<AddressGlyph> glyphs;
    for (const AddressGlyph& glyph : layout.glyphs)
        if (glyph.part == AddressPart::SenderPostal)
            glyphs.push_back(glyph);
    return glyphs;
}

TEST(AddressSender, TheRowsHyphenIsCentredBetweenTheThirdAndFourthDigits)
{
    const AddressSender sender = Sender();
    for (const AddressDirection direction : {AddressDirection::Vertical, AddressDirection::Horizontal}) {
        AddressLayoutOptions options;
        options.direction = direction;
        const std::vector<AddressGlyph> row = SenderPostal(LayOutAddressSide(Recipient(), &sender, options));
        ASSERT_EQ(row.size(), 8u);
        ASSERT_EQ(row[3].text, U"-");
        const double before = row[3].cell.CentreX() - row[2].cell.Right();
        const double after = row[4].cell.x - row[3].cell.CentreX();
        EXPECT_GT(before, 0);
        EXPECT_NEAR(before, after, 0.05) << "hyphen off centre, direction " << static_cast<int>(direction);
        for (size_t i = 1; i < row.size(); ++i)
            EXPECT_NEAR(row[i].cell.CentreY(), row[0].cell.CentreY(), 1e-9) << "one baseline: " << i;
    }
}

TEST(AddressSender, DigitsInTheSendersBoxesKeepClearOfEveryLine)
{
    // The boxes as users measure them on cards: roomy ones and a cramped row of narrow ones.
    struct Boxes {
        double width, height, pitch;
    } const sizes[] = {{5.0, 7.0, 5.8}, {3.5, 6.0, 4.0}, {3.0, 4.5, 3.4}};
    const AddressSender sender = Sender();
    for (const Boxes& size : sizes) {
        AddressLayoutOptions options;
        options.senderBoxes = PostalBoxes{};
        for (size_t i = 0; i < 7; ++i)
            (*options.senderBoxes)[i] = {6.0 + size.pitch * static_cast<double>(i), 136.0, size.width, size.height};
        const std::vector<AddressGlyph> digits = SenderPostal(LayOutAddressSide(Recipient(), &sender, options));
        ASSERT_EQ(digits.size(), 7u) << "no hyphen when the boxes take the code";
        for (size_t i = 0; i < digits.size(); ++i) {
            const RectMm& box = (*options.senderBoxes)[i];
            const AddressGlyph& digit = digits[i];
            // A digit's ink spans its half-width cell across and about 0.8 of its size down.
            const double inkTop = digit.cell.CentreY() - 0.4 * digit.size;
            const double inkBottom = digit.cell.CentreY() + 0.4 * digit.size;
            SCOPED_TRACE(testing::Message() << size.width << " x " << size.height << " box " << i);
            EXPECT_GE(digit.cell.x - box.x, 0.8 - 1e-9);
            EXPECT_GE(box.Right() - digit.cell.Right(), 0.8 - 1e-9);
            EXPECT_GE(inkTop - box.y, 0.8 - 1e-9);
            EXPECT_GE(box.y + box.height - inkBottom, 0.8 - 1e-9);
            EXPECT_NEAR(digit.cell.CentreX(), box.CentreX(), 1e-9);
            EXPECT_GT(digit.size, 1.5) << "still readable";
        }
    }
}

}  // namespace
