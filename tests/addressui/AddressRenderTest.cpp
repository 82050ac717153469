// The address side printed to PDF and measured from pdftoppm's rendering: postal digits inside
// their boxes wherever the boxes were nudged and the printer shifts its pages, and the vertical
// forms of the characters that turn in a column.
#include <gtest/gtest.h>

#include <QPrinter>
#include <QTemporaryDir>

#include "PdfInk.h"
#include "address/AddressLayout.h"
#include "address/AddressText.h"
#include "address/Utf8.h"
#include "output/AddressPages.h"

namespace {

using namespace pdf_ink;

// The postal code is fixed here, so a test that cares about particular digits overwrites it
// afterwards.
AddressRecipient Recipient(std::string address1)
{
    AddressRecipient recipient;
    recipient.person = {"山田", "花子", "様"};
    recipient.postalCode = "7650089";
    recipient.address1 = std::move(address1);
    return recipient;
}

// Each test gets its own temporary folder and counter. Print() takes a layout through the real
// path, from printer to PDF to rendered image, so the tests measure ink on the page and not the
// numbers of the layout.
class AddressRender : public ::testing::Test {
protected:
    QImage Print(const AddressLayout& layout, PrinterOffsetMm offset = {}, AddressFace face = AddressFace::IpaMincho)
    {
        // The counter gives each call its own file, card1.pdf then card2.pdf, so a test that
        // prints twice never renders a stale page.
        const QString pdf = m_folder.filePath(QStringLiteral("card%1.pdf").arg(++m_count));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        SetPostcardPaper(printer);
        PageRun run;
        run.count = 1;
        // The lambda borrows the caller's layout by reference, so run must not be kept beyond this
        // call.
        run.layoutOf = [&](int) { return layout; };
        // Print returns a value, and gtest's ASSERT macros work only in functions returning void.
        // A failure here is recorded and the code goes on, so a caller that must stop on a null
        // page asserts that itself.
        EXPECT_EQ(PrintAddressPages(printer, run, face, offset), PageRunEnd::Finished);
        const QImage page = RenderPage(pdf);
        // Qt writes the page in whole points: 284 x 419 for 100 x 148 mm.
        EXPECT_NEAR(page.width() / kPixelsPerMm, 100.0, 0.36);
        // One point is about 0.353 mm, so 0.36 allows for the loss of one point: 419 points are
        // about 147.8 mm.
        EXPECT_NEAR(page.height() / kPixelsPerMm, 148.0, 0.36);
        return page;
    }

    QTemporaryDir m_folder;
    int m_count = 0;
};

TEST_F(AddressRender, PostalDigitsInkKeepsClearOfEveryBoxSide)
{
    // The nudge is counted in tenths of a millimetre, the printer offset in whole millimetres with
    // fractions.
    struct Case {
        BoxNudge nudge;
        PrinterOffsetMm offset;
        AddressFace face;
    };
    // In order: no shift, nudge alone, offset alone, and both together, each with a different
    // face. In the last the shifts add up: -0.4 + 1.5 moves the digits 1.1 mm right, and 0.9 - 2.0
    // moves them 1.1 mm up.
    const Case cases[] = {
        {{0, 0}, {0, 0}, AddressFace::IpaMincho},
        {{7, -5}, {0, 0}, AddressFace::BizUdGothic},
        {{0, 0}, {1.5, -2.0}, AddressFace::BizUdMincho},
        {{-4, 9}, {1.5, -2.0}, AddressFace::IpaGothic},
    };
    // How far the centre of the ink may lie from the centre of its box, in millimetres.
    constexpr double kTolerance = 0.3;
    // The blank margin a digit must leave on each side of its box. The checks below relax it by
    // one rendered pixel, since an edge can only be measured to the nearest pixel.
    constexpr double kClearMm = 0.8;
    constexpr double kPixelMm = 1 / kPixelsPerMm;
    AddressRecipient recipient = Recipient("香川県高松市1-2-3");
    recipient.postalCode = "4807239";  // the widest digits
    for (const Case& c : cases) {
        AddressLayoutOptions options;
        // The layout draws no box rules for this card type, so the ink found around a box comes
        // from the digits and not from a frame.
        options.cardType = AddressCardType::NewYear;
        options.nudge = c.nudge;
        const QImage page = Print(LayOutAddressSide(recipient, nullptr, options), c.offset, c.face);
        ASSERT_FALSE(page.isNull());
        const PostalBoxes nominal = RecipientBoxes();
        for (size_t i = 0; i < nominal.size(); ++i) {
            // Where the card's printed box is once the user's nudge and the printer's offset apply.
            const QRectF box(nominal[i].x + c.nudge.rightTenths / 10.0 + c.offset.right,
                             nominal[i].y + c.nudge.downTenths / 10.0 + c.offset.down, nominal[i].width,
                             nominal[i].height);
            // The search area reaches 1 mm beyond the box on each side. If it were cut to the box
            // itself, a digit that spilled over would be cropped and its overflow would go
            // unmeasured.
            const QRectF ink = InkIn(page, box.adjusted(-1.0, -1.0, 1.0, 1.0));
            ASSERT_FALSE(ink.isEmpty()) << "no digit in box " << i;
            const QString where = QStringLiteral("box %1 nudge %2,%3 offset %4,%5: ink %6,%7 %8x%9 in %10,%11")
                                      .arg(i)
                                      .arg(c.nudge.rightTenths)
                                      .arg(c.nudge.downTenths)
                                      .arg(c.offset.right)
                                      .arg(c.offset.down)
                                      .arg(ink.x())
                                      .arg(ink.y())
                                      .arg(ink.width())
                                      .arg(ink.height())
                                      .arg(box.x())
                                      .arg(box.y());
            EXPECT_GE(ink.left(), box.left() + kClearMm - kPixelMm) << where.toStdString();
            EXPECT_LE(ink.right(), box.right() - kClearMm + kPixelMm) << where.toStdString();
            EXPECT_GE(ink.top(), box.top() + kClearMm - kPixelMm) << where.toStdString();
            EXPECT_LE(ink.bottom(), box.bottom() - kClearMm + kPixelMm) << where.toStdString();
            // A digit stretched sideways to fill its box would fail here: ink 4 mm high has to be
            // narrower than 3 mm.
            EXPECT_LT(ink.width(), 0.75 * ink.height()) << "a digit keeps its shape: " << where.toStdString();
            EXPECT_NEAR(ink.center().x(), box.center().x(), kTolerance) << where.toStdString();
            EXPECT_NEAR(ink.center().y(), box.center().y(), kTolerance) << where.toStdString();
        }
    }
}

TEST_F(AddressRender, VerticalFormsTurnAndMoveAsInAColumn)
{
    AddressLayoutOptions options;
    // Upright digits get a cell each, and the long vowel style turns the ASCII hyphen into ー, so
    // the loop below can look for both by their full-width text.
    options.digits = DigitStyle::Upright;
    options.hyphens = HyphenStyle::LongVowel;
    const AddressLayout layout = LayOutAddressSide(Recipient("港区、芝。1-7ー"), nullptr, options);
    const QImage page = Print(layout);
    ASSERT_FALSE(page.isNull());
    int checked = 0;
    for (const AddressGlyph& glyph : layout.glyphs) {
        if (glyph.part != AddressPart::RecipientAddress)
            continue;
        const QRectF cell(glyph.cell.x, glyph.cell.y, glyph.cell.width, glyph.cell.height);
        // Ink is measured only inside the glyph's own cell, so neighbours in the column do not
        // count towards its shape.
        const QRectF ink = InkIn(page, cell);
        const std::string what = EncodeUtf8(glyph.text);
        ASSERT_FALSE(ink.isEmpty()) << what;
        // Two glyphs come this way: the converted hyphen and the ー typed in the address. Left
        // unturned, either would be wider than high.
        if (glyph.text == U"ー") {
            EXPECT_GT(ink.height(), 2 * ink.width()) << "the hyphen and the long vowel mark run down the column";
            ++checked;
        } else if (glyph.text == U"、" || glyph.text == U"。") {
            EXPECT_GT(ink.center().x(), cell.center().x()) << what << " sits in the upper right";
            EXPECT_LT(ink.center().y(), cell.center().y()) << what << " sits in the upper right";
            ++checked;
        } else if (glyph.text == U"１" || glyph.text == U"７") {
            // A digit lying on its side would be wider than high and fail this ratio.
            EXPECT_GT(ink.height(), 1.3 * ink.width()) << what << " stands upright";
            ++checked;
        }
    }
    // The six are 、 and 。, the digits １ and ７, and two ー. The kanji 港, 区 and 芝 match no branch.
    // The count catches a conversion that did not happen, which would otherwise skip its check
    // unnoticed.
    EXPECT_EQ(checked, 6);

    // The same characters on a horizontal card keep their ordinary forms.
    options.direction = AddressDirection::Horizontal;
    const AddressLayout horizontal = LayOutAddressSide(Recipient("港区、芝ー"), nullptr, options);
    const QImage flat = Print(horizontal);
    for (const AddressGlyph& glyph : horizontal.glyphs) {
        if (glyph.text == U"ー") {
            const QRectF ink = InkIn(flat, QRectF(glyph.cell.x, glyph.cell.y, glyph.cell.width, glyph.cell.height));
            // The vertical check the other way round: here the mark must be more than twice as
            // wide as it is high.
            EXPECT_GT(ink.width(), 2 * ink.height());
        }
    }
}

TEST_F(AddressRender, PrivateCardBoxRulesMeasureAsJapanPostAsks)
{
    AddressLayoutOptions options;
    // Box drawing is left at its default, which is on for this card type.
    options.cardType = AddressCardType::Private;
    const QImage page = Print(LayOutAddressSide(Recipient("香川県高松市1-2-3"), nullptr, options));
    ASSERT_FALSE(page.isNull());
    const PostalBoxes boxes = RecipientBoxes();
    // The width of the box's right rule: the dark run across it at the box's middle, clear of
    // the digit and of the hyphen mark.
    const auto ruleWidth = [&](const RectMm& box) {
        const int y = static_cast<int>(box.CentreY() * kPixelsPerMm);
        // Reading one byte per pixel relies on RenderPage giving an 8-bit greyscale image; with
        // another pixel format the index x would land on the wrong pixel.
        const uchar* row = page.constScanLine(y);
        int dark = 0;
        // The scan covers 0.8 mm centred on the box's right edge, wide enough to hold the thickest
        // rule accepted below, 0.65 mm, with room on both sides.
        for (int x = static_cast<int>((box.Right() - 0.4) * kPixelsPerMm);
             x < static_cast<int>((box.Right() + 0.4) * kPixelsPerMm); ++x)
            dark += row[x] < 128 ? 1 : 0;
        return dark / kPixelsPerMm;
    };
    for (size_t i = 0; i < boxes.size(); ++i) {
        const double width = ruleWidth(boxes[i]);
        // The first three boxes have heavier rules, 0.4 to 0.6 mm, and the other four lighter
        // ones, 0.2 to 0.4 mm. The extra 0.05 mm either way allows for rounding to pixels.
        if (i < 3) {
            EXPECT_TRUE(width >= 0.4 - 0.05 && width <= 0.6 + 0.05) << "box " << i + 1 << ": " << width << " mm";
        } else {
            EXPECT_TRUE(width >= 0.2 - 0.05 && width <= 0.4 + 0.05) << "box " << i + 1 << ": " << width << " mm";
        }
    }
    // The hyphen mark between boxes 3 and 4, and 郵便はがき above the boxes.
    EXPECT_FALSE(
        InkIn(page, QRectF(boxes[2].Right() + 0.3, boxes[2].y, boxes[3].x - boxes[2].Right() - 0.6, boxes[2].height))
            .isEmpty());
    EXPECT_FALSE(InkIn(page, QRectF(30, 2, 40, 8)).isEmpty());
}

}  // namespace
