// The address-side window through its widgets: browsing the book, the preview following every
// option at once, each card type keeping its own nudge, boxes drawn on 私製はがき, the sender's
// measured boxes, and the options kept in the profile.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include "RunBook.h"
#include "addressui/AddressPreview.h"
#include "addressui/AddressSenderBoxesDialog.h"
#include "addressui/AddressSideWindow.h"
#include "platform/ProfileFile.h"

namespace {

// The result points into the given layout, so it must not be used after that layout is gone. Null
// means the layout has no glyph of that part, which the tests use to check that something is left
// out.
const AddressGlyph* FirstOf(const AddressLayout& layout, AddressPart part)
{
    for (const AddressGlyph& glyph : layout.glyphs) {
        if (glyph.part == part)
            return &glyph;
    }
    return nullptr;
}

// A book of three friends, the third without an address, and a profile, in a fresh folder.
class AddressSideWindowTest : public testing::Test {
protected:
    // The store is opened by its member initialiser, before SetUp runs. A fatal failure here keeps
    // gtest from running the test body, which dereferences store without checking.
    void SetUp() override { ASSERT_TRUE(store); }
    static AddressSender Sender()
    {
        AddressSender sender;
        sender.person = {"差出", "人", ""};
        sender.postalCode = "5300001";
        sender.address1 = "大阪府大阪市北区梅田1-1";
        return sender;
    }

    // The folder has to be declared before store and profile, whose initialisers build their paths
    // from it. Members are destroyed in reverse order, so the store also goes away before its
    // folder is deleted.
    QTemporaryDir folder;
    std::unique_ptr<AddressStore> store =
        run_book::WriteRunBook(folder.filePath(QStringLiteral("book.sqlite3")).toStdString(), 3, 2026, {}, {2});
    ProfileFile profile{folder.filePath(QStringLiteral("HAGIRO.INI"))};
    QPrinter printer;
};

TEST_F(AddressSideWindowTest, BrowsesContactsAndRedrawsAsOptionsChange)
{
    // The window gets default settings and the address of the profile, which is read back at the
    // end to see what the window wrote.
    AddressSideWindow window(*store, Sender(), AddressSideSettings{}, &profile, printer);
    window.show();

    EXPECT_TRUE(window.contactLabel()->text().endsWith(QStringLiteral("(1 / 3)")));
    EXPECT_FALSE(window.previousButton()->isEnabled());
    window.nextButton()->click();
    window.nextButton()->click();
    EXPECT_TRUE(window.contactLabel()->text().endsWith(QStringLiteral("(3 / 3)")));
    EXPECT_FALSE(window.nextButton()->isEnabled());
    EXPECT_EQ(FirstOf(window.preview()->Layout(), AddressPart::RecipientAddress), nullptr) << "the third has none";
    window.previousButton()->click();
    // This must be a fatal check, because the lines below dereference the same lookup.
    ASSERT_NE(FirstOf(window.preview()->Layout(), AddressPart::RecipientAddress), nullptr);

    EXPECT_EQ(FirstOf(window.preview()->Layout(), AddressPart::RecipientAddress)->flow, GlyphFlow::Vertical);
    // Index 1 of the direction list is horizontal. No redraw is asked for: the preview's layout
    // has to be new as soon as the widget changes.
    window.directionBox()->setCurrentIndex(1);
    EXPECT_EQ(FirstOf(window.preview()->Layout(), AddressPart::RecipientAddress)->flow, GlyphFlow::Horizontal);
    EXPECT_NE(FirstOf(window.preview()->Layout(), AddressPart::SenderName), nullptr);
    window.senderBox()->setChecked(false);
    EXPECT_EQ(FirstOf(window.preview()->Layout(), AddressPart::SenderName), nullptr);

    // A nudge moves the digits by tenths of a millimetre, and stays with its card type.
    const double before = FirstOf(window.preview()->Layout(), AddressPart::RecipientPostal)->cell.x;
    window.cardTypeBox()->setCurrentIndex(static_cast<int>(AddressCardType::NewYear));
    // The spin box works in millimetres while settings hold whole tenths, so 0.7 here is the 7
    // expected in the profile below.
    window.nudgeRightBox()->setValue(0.7);
    EXPECT_NEAR(FirstOf(window.preview()->Layout(), AddressPart::RecipientPostal)->cell.x, before + 0.7, 1e-9);
    // Changing the card type has to bring that type's nudge into the spin box. If one nudge were
    // shared, the 0.7 would still be shown here and the digits would stay shifted.
    window.cardTypeBox()->setCurrentIndex(static_cast<int>(AddressCardType::Ordinary));
    EXPECT_DOUBLE_EQ(window.nudgeRightBox()->value(), 0.0);
    EXPECT_NEAR(FirstOf(window.preview()->Layout(), AddressPart::RecipientPostal)->cell.x, before, 1e-9);
    window.cardTypeBox()->setCurrentIndex(static_cast<int>(AddressCardType::NewYear));
    EXPECT_DOUBLE_EQ(window.nudgeRightBox()->value(), 0.7);

    // Nothing has been saved explicitly and the window is still open, so these values are there
    // only if the window writes its settings as they change.
    const AddressSideSettings kept = LoadAddressSideSettings(profile);
    EXPECT_EQ(kept.layout.cardType, AddressCardType::NewYear);
    EXPECT_EQ(kept.layout.direction, AddressDirection::Horizontal);
    EXPECT_FALSE(kept.layout.sender);
    EXPECT_EQ(kept.nudges[static_cast<size_t>(AddressCardType::NewYear)], (BoxNudge{7, 0}));
    EXPECT_EQ(kept.nudges[static_cast<size_t>(AddressCardType::Ordinary)], (BoxNudge{0, 0}));
}

// This test does without the fixture because it needs a book with exactly one contact, one that
// has both a company and a person along with 御中.
TEST(AddressSideWindow, OnchuWithAPersonIsShownAndTheUserChoosesWhoTheCardIsFor)
{
    QTemporaryDir folder;
    StoreStatus status;
    std::unique_ptr<AddressStore> store = AddressStore::Open(
        folder.filePath(QStringLiteral("book.sqlite3")).toStdString(), BookAccess::CreateIfMissing, status);
    ASSERT_TRUE(store);
    Contact onchu;
    onchu.familyName = "山本";
    onchu.givenName = "京子";
    onchu.honorific = Honorific::Onchu;
    onchu.company = "株式会社博多物産";
    onchu.postalCode = "8120011";
    onchu.address1 = "福岡県福岡市博多区博多駅前2-1-1";
    std::vector<Contact> contacts{onchu};
    ImportCounts counts;
    ASSERT_TRUE(store->Import(contacts, DuplicatePolicy::KeepBoth, counts).Ok());
    ProfileFile profile(folder.filePath(QStringLiteral("HAGIRO.INI")));
    QPrinter printer;
    // No sender is given here, so the layout has the recipient alone.
    AddressSideWindow window(*store, std::nullopt, AddressSideSettings{}, &profile, printer);
    window.show();

    // The lambda reads the preview's current layout on each call, so the same helper serves before
    // and after the choice is changed. It joins the name and honorific glyphs in layout order.
    const auto names = [&] {
        std::u32string text;
        for (const AddressGlyph& glyph : window.preview()->Layout().glyphs)
            if (glyph.part == AddressPart::Name || glyph.part == AddressPart::Honorific)
                text += glyph.text;
        return text;
    };
    // By default the card goes to the company: the person's name is left out and the warning label
    // has to say so.
    EXPECT_EQ(names(), U"株式会社博多物産御中");
    EXPECT_TRUE(window.warningLabel()->text().contains(QStringLiteral("御中")))
        << "the person is not left off silently";
    // Choosing the person swaps the name and also the honorific, 御中 giving way to 様. The warning
    // stays, since the contact itself still has 御中.
    window.onchuBox()->setCurrentIndex(static_cast<int>(OnchuChoice::Person));
    EXPECT_EQ(names(), U"山本京子様");
    EXPECT_TRUE(window.warningLabel()->text().contains(QStringLiteral("御中")));
    EXPECT_EQ(LoadAddressSideSettings(profile).layout.onchu, OnchuChoice::Person);
}

TEST(AddressSideSettings, NegativeNudgesAndSenderBoxesSurviveTheProfile)
{
    QTemporaryDir folder;
    ProfileFile profile(folder.filePath(QStringLiteral("HAGIRO.INI")));
    AddressSideSettings settings;
    settings.layout.digits = DigitStyle::SideBySide;
    settings.face = AddressFace::BizUdGothic;
    // The first number is the shift to the right and the second the shift down, so this is 5.0 mm
    // to the left and 1.3 mm down. A negative value is the case that reading back could easily
    // lose.
    settings.nudges[2] = {-50, 13};
    // The seven boxes start at 5, 9 and so on up to 29 mm, each 3.5 mm wide. Whole and half
    // millimetres are exact as doubles, which lets the comparison below ask for equality.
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
    // Three numbers cannot describe the seven boxes, so the setting is dropped as a whole and not
    // filled in part.
    profile.WriteString("ADDRESS", "SENDERBOXES", "1 2 3");
    profile.WriteInt("ADDRESS", "NUDGE0X", 500);
    const AddressSideSettings odd = LoadAddressSideSettings(profile);
    EXPECT_EQ(odd.layout.cardType, AddressCardType::Ordinary);
    EXPECT_FALSE(odd.layout.senderBoxes);
    // The value 500 is replaced by 0 and not cut back to the nearest limit, while the -50 above
    // was accepted.
    EXPECT_EQ(odd.nudges[0], (BoxNudge{0, 0}));
}

TEST_F(AddressSideWindowTest, BoxesDrawnOnPrivateCardsAndTheSenderBoxesTheUserMeasured)
{
    AddressSideWindow window(*store, Sender(), AddressSideSettings{}, &profile, printer);
    window.show();

    // Only a card without printed boxes can have them drawn.
    EXPECT_FALSE(window.drawBoxesBox()->isEnabled());
    // Choosing the private card enables the tick box, and it is already ticked by default, so the
    // boxes appear without a click.
    window.cardTypeBox()->setCurrentIndex(static_cast<int>(AddressCardType::Private));
    ASSERT_TRUE(window.drawBoxesBox()->isEnabled());
    EXPECT_EQ(window.preview()->Layout().boxes.size(), 8u) << "seven boxes and the hyphen mark, unless told";
    window.drawBoxesBox()->setChecked(false);
    EXPECT_TRUE(window.preview()->Layout().boxes.empty());
    window.drawBoxesBox()->setChecked(true);
    EXPECT_EQ(window.preview()->Layout().boxes.size(), 8u);
    // The tick is still set when this card type disables the box. The layout has to ignore it, yet
    // it is kept: the profile read further down still has drawBoxes true.
    window.cardTypeBox()->setCurrentIndex(static_cast<int>(AddressCardType::NewYear));
    EXPECT_FALSE(window.drawBoxesBox()->isEnabled());
    EXPECT_TRUE(window.preview()->Layout().boxes.empty()) << "the card has its own boxes";

    // The sender's code in a row of digits, then in the boxes the user measured.
    const auto senderDigitsInside = [&](const PostalBoxes& boxes) {
        int inside = 0;
        for (const AddressGlyph& glyph : window.preview()->Layout().glyphs)
            for (const RectMm& box : boxes)
                inside += glyph.part == AddressPart::SenderPostal && glyph.cell.CentreX() > box.x &&
                          glyph.cell.CentreX() < box.Right();
        return inside;
    };
    // Runs fill on the modal dialog that the button opens. The click does not return until the
    // dialog closes, so the work has to be queued first; the zero timer then fires inside the
    // dialog's own event loop. Each fill must end in accept() or reject(), or the click would
    // never return.
    const auto measure = [&window](const std::function<void(AddressSenderBoxesDialog&)>& fill) {
        QTimer::singleShot(0, [fill] {
            auto* dialog = qobject_cast<AddressSenderBoxesDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            fill(*dialog);
        });
        window.senderBoxesButton()->click();
    };
    PostalBoxes measured;
    // Left edges run from 8 to 38 mm in steps of 5, each box 4 mm wide.
    for (size_t i = 0; i < measured.size(); ++i)
        measured[i] = {8.0 + 5.0 * static_cast<double>(i), 128.5, 4.0, 6.0};
    // Shows that the plain row of digits does not happen to fall into these boxes, so the 7 found
    // later is due to the dialog.
    EXPECT_LT(senderDigitsInside(measured), 7);
    measure([&measured](AddressSenderBoxesDialog& dialog) {
        EXPECT_FALSE(dialog.useBoxes()->isChecked());
        dialog.useBoxes()->setChecked(true);
        // Only the left edge is set box by box; top, width and height are entered once for all
        // seven.
        for (size_t i = 0; i < measured.size(); ++i)
            dialog.leftBox(i)->setValue(measured[i].x);
        dialog.topBox()->setValue(128.5);
        dialog.widthBox()->setValue(4.0);
        dialog.heightBox()->setValue(6.0);
        dialog.accept();
    });
    EXPECT_EQ(senderDigitsInside(measured), 7);
    // The optional must hold a value before the next line dereferences it.
    ASSERT_TRUE(window.Settings().layout.senderBoxes);
    EXPECT_EQ(*window.Settings().layout.senderBoxes, measured);

    const AddressSideSettings kept = LoadAddressSideSettings(profile);
    EXPECT_TRUE(kept.layout.drawBoxes);
    ASSERT_TRUE(kept.layout.senderBoxes);
    EXPECT_EQ(*kept.layout.senderBoxes, measured);

    // Cancelling changes nothing; unticking goes back to the row of digits.
    measure([](AddressSenderBoxesDialog& dialog) {
        EXPECT_TRUE(dialog.useBoxes()->isChecked());
        // The reopened dialog shows the boxes accepted before: the last one starts at 8 + 6 × 5 =
        // 38 mm.
        EXPECT_DOUBLE_EQ(dialog.leftBox(6)->value(), 38.0);
        // This edit exists only to be thrown away by reject(); if it leaked into the settings, the
        // comparison after the dialog would find 50 in place of 8.
        dialog.leftBox(0)->setValue(50.0);
        dialog.reject();
    });
    EXPECT_EQ(*window.Settings().layout.senderBoxes, measured);
    measure([](AddressSenderBoxesDialog& dialog) {
        dialog.useBoxes()->setChecked(false);
        dialog.accept();
    });
    EXPECT_FALSE(window.Settings().layout.senderBoxes);
    // The profile has to forget the boxes too, or they would come back the next time settings are
    // loaded.
    EXPECT_FALSE(LoadAddressSideSettings(profile).layout.senderBoxes);
    EXPECT_LT(senderDigitsInside(measured), 7);
}

// Ink (black, not the red of the boxes or the grey of the card's edge) in rows top..bottom.
int InkPixels(const QImage& image, int top, int bottom)
{
    int ink = 0;
    // The row at bottom is not counted, so neighbouring bands can share a limit without counting a
    // row twice.
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // All three channels must be dark: red fails on its red channel alone, and a pale grey
            // fails on all three.
            ink += c.red() < 100 && c.green() < 100 && c.blue() < 100;
        }
    return ink;
}

// An unfolded 往復はがき shows both faces of its sheet, one above the other: the 往信 address on
// the upper face and the 返信 address (to the sender, 行) on the lower one.
TEST_F(AddressSideWindowTest, ThePreviewShowsBothFacesOfAnUnfoldedReplyCard)
{
    AddressRecipient recipient;
    recipient.person = {"田中", "一郎", "様"};
    recipient.postalCode = "1000001";
    recipient.address1 = "東京都千代田区千代田1-1";
    const AddressSender sender = Sender();
    AddressLayoutOptions options;
    options.cardType = AddressCardType::ReplyUnfolded;
    AddressPreview preview;
    // The layout goes straight into a preview of its own, without the window, so no contact or
    // profile plays a part.
    preview.Show(LayOutAddressSide(recipient, &sender, options), options, AddressFace::IpaMincho);
    EXPECT_GT(preview.sizeHint().height(), preview.sizeHint().width()) << "two 200 x 148 faces, one above the other";
    // At 400 pixels wide, a single 200 x 148 face would be at most 296 high and, centred, leave
    // 162 blank rows above and below. The quarters checked are 155 rows each, so ink in both needs
    // both faces.
    preview.resize(400, 620);
    const QImage shown = preview.grab().toImage();
    // One face drawn alone would sit in the middle third; both faces reach the top and bottom quarters.
    EXPECT_GT(InkPixels(shown, 0, shown.height() / 4), 20) << "the 往信 face";
    EXPECT_GT(InkPixels(shown, shown.height() * 3 / 4, shown.height()), 20) << "the 返信 face";

    options.cardType = AddressCardType::Ordinary;
    preview.Show(LayOutAddressSide(recipient, &sender, options), options, AddressFace::IpaMincho);
    // A 100 x 148 card 400 pixels wide is at most 592 high, which leaves 204 blank rows above it
    // when centred in 1000. The top fifth, 200 rows, must therefore hold no ink.
    preview.resize(400, 1000);
    const QImage card = preview.grab().toImage();
    EXPECT_EQ(InkPixels(card, 0, card.height() / 5), 0) << "one card, centred in a tall preview";
}

}  // namespace
