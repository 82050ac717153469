// Pages of Qt's PDFs given their exact size: the boxes rewritten, every cross-reference offset
// still pointing at its object, and anything unrecognised left as it was.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "model/PdfPageBoxes.h"

namespace {

// The exact sizes are 283.4646 by 419.5276 points, while the pages below are given as 284 by 419
// whole points.
constexpr double kCardWidthPt = 100 * 72 / 25.4;
constexpr double kCardHeightPt = 148 * 72 / 25.4;

// A PDF laid out as Qt writes one: objects, a classic table, startxref.
std::string QtLikePdf(int pages)
{
    std::string pdf = "%PDF-1.4\n";
    std::vector<size_t> offsets;
    // An object's number is its place in the list and its offset is taken before its text is
    // added. The order of the calls therefore matters: the catalog is object 1 and names object 2
    // as the page tree.
    const auto object = [&](const std::string& body) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(offsets.size()) + " 0 obj\n" + body + "\nendobj\n";
    };
    object("<< /Type /Catalog /Pages 2 0 R >>");
    object("<< /Type /Pages /Count " + std::to_string(pages) + " >>");
    for (int page = 0; page < pages; ++page)
        object("<<\n/Type /Page\n/MediaBox [0 0 284.000000 419.000000]\n>>");
    const size_t xref = pdf.size();
    char entry[32];
    pdf += "xref\n0 " + std::to_string(offsets.size() + 1) + "\n0000000000 65535 f \n";
    // Each entry is exactly 20 bytes long, which lets a reader find an object's entry by
    // multiplying.
    for (const size_t offset : offsets) {
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        pdf += entry;
    }
    pdf += "trailer\n<<\n/Size " + std::to_string(offsets.size() + 1) + "\n>>\nstartxref\n" + std::to_string(xref) +
           " \n%%EOF\n";
    return pdf;
}

std::vector<uint8_t> Bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

std::string Text(const std::vector<uint8_t>& bytes)
{
    return {bytes.begin(), bytes.end()};
}

TEST(PdfPageBoxes, EveryPageGetsItsExactSizeAndTheTableStillPointsAtItsObjects)
{
    std::vector<uint8_t> pdf = Bytes(QtLikePdf(3));
    ASSERT_TRUE(SetExactPageSize(pdf, kCardWidthPt, kCardHeightPt));
    const std::string text = Text(pdf);
    EXPECT_EQ(text.find("284.000000"), std::string::npos);
    // The top edge stays at 419 and the missing height goes below zero: 419 - 419.5276 = -0.5276.
    // The numbers in each box grow from 25 to 27 characters, so whatever follows a box has to
    // move.
    size_t boxes = 0;
    for (size_t at = text.find("/MediaBox [0 -0.5276 283.4646 419.0000]"); at != std::string::npos;
         at = text.find("/MediaBox [0 -0.5276 283.4646 419.0000]", at + 1))
        ++boxes;
    EXPECT_EQ(boxes, 3u) << text;

    const size_t xref = std::stoul(text.substr(text.rfind("startxref\n") + 10));
    ASSERT_EQ(text.compare(xref, 5, "xref\n"), 0) << "startxref moved with the table";
    for (int object = 1; object <= 5; ++object) {
        // The heading "xref", "0 6" with its line ends takes 9 bytes and entry 0 is the free one,
        // so object 1 stands at 9 + 20. This holds while the count has one digit.
        const size_t offset = std::stoul(text.substr(xref + 9 + 20 * static_cast<size_t>(object), 10));
        EXPECT_EQ(text.compare(offset, std::to_string(object).size() + 6, std::to_string(object) + " 0 obj"), 0)
            << "object " << object;
    }
}

TEST(PdfPageBoxes, WhatItDoesNotRecogniseIsLeftAsItWas)
{
    // One page makes three objects, hence the "0 4" looked for below. The bad entry is object 1's
    // offset, replaced by as many characters so that nothing else shifts, and the last case's
    // number is too large for 64 bits.
    const std::string good = QtLikePdf(1);
    std::string otherSize = good;
    otherSize.replace(otherSize.find("284.000000 419.000000"), 21, "595.000000 842.000000");
    std::string bigTable = good;
    bigTable.replace(bigTable.find("xref\n0 4"), 8, "xref\n0 99999");
    std::string badEntry = good;
    badEntry.replace(badEntry.find(" 00000 n") - 10, 10, "99999999zz");
    const std::string cases[] = {
        "",       "%PDF-1.4\n", good.substr(0, good.size() / 2),     good.substr(0, good.rfind("startxref")), otherSize,
        bigTable, badEntry,     "startxref\n999999999999999999999\n"};
    for (const std::string& input : cases) {
        std::vector<uint8_t> pdf = Bytes(input);
        EXPECT_FALSE(SetExactPageSize(pdf, kCardWidthPt, kCardHeightPt)) << input.size();
        // The box in some of these files could be recognised, so a refusal must come without a
        // half-made change left in the buffer.
        EXPECT_EQ(Text(pdf), input);
    }
}

}  // namespace
