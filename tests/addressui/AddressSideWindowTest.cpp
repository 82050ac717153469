// The address-side window through its widgets: browsing the book, the preview following every
// option at once, each card type keeping its own nudge, and the options kept in the profile.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

#include "RunBook.h"
#include "addressui/AddressPreview.h"
#include "addressui/AddressSideWindow.h"
#include "platform/ProfileFile.h"

namespace {

const AddressGlyph* FirstOf(const AddressLayout& layout, AddressPart part)
{
    for (const AddressGlyph& glyph : layout.glyphs) {
        if (glyph.part == part)
            return &glyph;
    }
    return nullptr;
}

TEST(AddressSideWindow, BrowsesContactsAndRedrawsAsOptionsChange)
{
    QTemporaryDir folder;
    std::unique_ptr<AddressStore> store =
        run_book::WriteRunBook(folder.filePath(QStringLiteral("book.sqlite3")).toStdString(), 3, 2026, {}, {2});
    ASSERT_TRUE(store);
    ProfileFile profile(folder.filePath(QStringLiteral("HAGIRO.INI")));
    QPrinter printer;
    AddressSender sender;
    sender.person = {"差出", "人", ""};
    sender.address1 = "大阪府";
    AddressSideWindow window(*store, sender, AddressSideSettings{}, &profile, printer);
    window.show();

    EXPECT_TRUE(window.contactLabel()->text().endsWith(QStringLiteral("(1 / 3)")));
    EXPECT_FALSE(window.previousButton()->isEnabled());
    window.nextButton()->click();
    window.nextButton()->click();
    EXPECT_TRUE(window.contactLabel()->text().endsWith(QStringLiteral("(3 / 3)")));
    EXPECT_FALSE(window.nextButton()->isEnabled());
    EXPECT_EQ(FirstOf(window.preview()->Layout(), AddressPart::RecipientAddress), nullptr) << "the third has none";
    window.previousButton()->click();
    ASSERT_NE(FirstOf(window.preview()->Layout(), AddressPart::RecipientAddress), nullptr);

    EXPECT_EQ(FirstOf(window.preview()->Layout(), AddressPart::RecipientAddress)->flow, GlyphFlow::Vertical);
    window.directionBox()->setCurrentIndex(1);
    EXPECT_EQ(FirstOf(window.preview()->Layout(), AddressPart::RecipientAddress)->flow, GlyphFlow::Horizontal);
    EXPECT_NE(FirstOf(window.preview()->Layout(), AddressPart::SenderName), nullptr);
    window.senderBox()->setChecked(false);
    EXPECT_EQ(FirstOf(window.preview()->Layout(), AddressPart::SenderName), nullptr);

    // A nudge moves the digits by tenths of a millimetre, and stays with its card type.
    const double before = FirstOf(window.preview()->Layout(), AddressPart::RecipientPostal)->cell.x;
    window.cardTypeBox()->setCurrentIndex(static_cast<int>(AddressCardType::NewYear));
    window.nudgeRightBox()->setValue(0.7);
    EXPECT_NEAR(FirstOf(window.preview()->Layout(), AddressPart::RecipientPostal)->cell.x, before + 0.7, 1e-9);
    window.cardTypeBox()->setCurrentIndex(static_cast<int>(AddressCardType::Ordinary));
    EXPECT_DOUBLE_EQ(window.nudgeRightBox()->value(), 0.0);
    EXPECT_NEAR(FirstOf(window.preview()->Layout(), AddressPart::RecipientPostal)->cell.x, before, 1e-9);
    window.cardTypeBox()->setCurrentIndex(static_cast<int>(AddressCardType::NewYear));
    EXPECT_DOUBLE_EQ(window.nudgeRightBox()->value(), 0.7);

    const AddressSideSettings kept = LoadAddressSideSettings(profile);
    EXPECT_EQ(kept.layout.cardType, AddressCardType::NewYear);
    EXPECT_EQ(kept.layout.direction, AddressDirection::Horizontal);
    EXPECT_FALSE(kept.layout.sender);
    EXPECT_EQ(kept.nudges[static_cast<size_t>(AddressCardType::NewYear)], (BoxNudge{7, 0}));
    EXPECT_EQ(kept.nudges[static_cast<size_t>(AddressCardType::Ordinary)], (BoxNudge{0, 0}));
}

TEST(AddressSideSettings, NegativeNudgesAndSenderBoxesSurviveTheProfile)
{
    QTemporaryDir folder;
    ProfileFile profile(folder.filePath(QStringLiteral("HAGIRO.INI")));
    AddressSideSettings settings;
    settings.layout.digits = DigitStyle::SideBySide;
    settings.face = AddressFace::BizUdGothic;
    settings.nudges[2] = {-50, 13};
    PostalBoxes boxes;
    for (size_t i = 0; i < boxes.size(); ++i)
        boxes[i] = {5.0 + 4.0 * static_cast<double>(i), 137.5, 3.5, 5.5};
    settings.layout.senderBoxes = boxes;
    ASSERT_TRUE(SaveAddressSideSettings(profile, settings));
    const AddressSideSettings read = LoadAddressSideSettings(profile);
    EXPECT_EQ(read.layout.digits, DigitStyle::SideBySide);
    EXPECT_EQ(read.face, AddressFace::BizUdGothic);
    EXPECT_EQ(read.nudges[2], (BoxNudge{-50, 13}));
    ASSERT_TRUE(read.layout.senderBoxes);
    EXPECT_EQ(*read.layout.senderBoxes, boxes);

    // Values no program wrote fall back to the defaults.
    profile.WriteInt("ADDRESS", "CARD", 9);
    profile.WriteString("ADDRESS", "SENDERBOXES", "1 2 3");
    profile.WriteInt("ADDRESS", "NUDGE0X", 500);
    const AddressSideSettings odd = LoadAddressSideSettings(profile);
    EXPECT_EQ(odd.layout.cardType, AddressCardType::Ordinary);
    EXPECT_FALSE(odd.layout.senderBoxes);
    EXPECT_EQ(odd.nudges[0], (BoxNudge{0, 0}));
}

} // namespace
