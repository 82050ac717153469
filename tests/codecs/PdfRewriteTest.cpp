// The PDF rewriter: a stand-in image swapped for JPEG data and the page's boxes set, with every
// offset of the cross-reference table still pointing at its object; damaged files refused.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "codecs/PdfRewrite.h"

namespace {

// A classic one-page PDF: catalog, pages, a 1 x 7717 stand-in image, the page.
std::string MiniPdf(const std::string& page = "<<\n/Type /Page\n/Parent 2 0 R\n/MediaBox [0 0 284 419]\n>>")
{
    const std::vector<std::string> objects = {
        "<<\n/Type /Catalog\n/Pages 2 0 R\n>>", "<<\n/Type /Pages\n/Kids [4 0 R]\n/Count 1\n>>",
        "<<\n/Type /XObject\n/Subtype /Image\n/Width 1\n/Height 7717\n/Length 3\n>>\nstream\nabc\nendstream", page};
    std::string out = "%PDF-1.4\n";
    std::vector<size_t> offsets;
    for (size_t i = 0; i < objects.size(); ++i) {
        // Taken before the object's number is written, because a cross-reference entry points at
        // the "1 0 obj" line and not at the dictionary after it.
        offsets.push_back(out.size());
        out += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const size_t xref = out.size();
    out += "xref\n0 5\n0000000000 65535 f \n";
    for (const size_t offset : offsets) {
        char entry[32];
        // Ten digits of offset, five of generation, the letter and a two-byte line end make
        // exactly 20 bytes, the fixed entry size that lets a reader reach an entry by
        // multiplication.
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        out += entry;
    }
    out += "trailer\n<< /Size 5 /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return out;
}

std::span<const uint8_t> Bytes(const std::string& text)
{
    // The span only borrows the characters, so the string must outlive every use of it.
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

TEST(PdfRewrite, SwapsTheStandInSetsTheBoxesAndKeepsEveryOffsetRight)
{
    const std::string pdf = MiniPdf();
    // The first number picks the image to replace by its /Height of 7717. The data grows from 3
    // bytes to 7, which moves the page object and the table behind it, so stale offsets would show
    // up below.
    const PdfJpegImage photo{7717, 640, 480, 3, {0xFF, 0xD8, 'J', 'P', 'G', 0xFF, 0xD9}};
    const PdfPageBoxes boxes{{0, -0.5, 300.5, 419}, {8.5, 8, 292, 410.5}, {0, 0, 300.5, 419}};
    const auto out = RewritePdf(Bytes(pdf), {photo}, boxes);
    ASSERT_TRUE(out);
    const std::string text(out->begin(), out->end());
    EXPECT_NE(text.find("/Width 640\n/Height 480"), std::string::npos);
    EXPECT_NE(text.find("/Filter /DCTDecode\n/Length 7\n>>\nstream\n\xFF\xD8JPG\xFF\xD9\nendstream"),
              std::string::npos);
    EXPECT_EQ(text.find("/Height 7717"), std::string::npos);
    EXPECT_NE(text.find("/MediaBox [0.0000 -0.5000 300.5000 419.0000]\n/TrimBox [8.5000 8.0000 292.0000 410.5000]\n"
                        "/BleedBox [0.0000 0.0000 300.5000 419.0000]"),
              std::string::npos);
    // "startxref" and its newline are 10 characters, and the number after them ends at the next
    // newline.
    const size_t xref = std::stoul(text.substr(text.rfind("startxref") + 10));
    ASSERT_EQ(text.substr(xref, 4), "xref");
    for (int object = 1; object <= 4; ++object) {
        const size_t entry = xref + 10 + 20 * static_cast<size_t>(object);
        const size_t offset = std::stoul(text.substr(entry, 10));
        // The 6 characters beyond the object's digits are " 0 obj".
        EXPECT_EQ(text.substr(offset, std::to_string(object).size() + 6), std::to_string(object) + " 0 obj")
            << "object " << object;
    }
}

TEST(PdfRewrite, RefusesWhatItCannotRewriteWhole)
{
    const std::string pdf = MiniPdf();
    const PdfJpegImage photo{7717, 4, 3, 3, {0xFF, 0xD8, 0xFF, 0xD9}};
    // No image in the file has a height of 7718, so this replacement finds nothing to replace.
    const PdfJpegImage absent{7718, 4, 3, 3, {0xFF, 0xD8, 0xFF, 0xD9}};
    const PdfPageBoxes boxes{};
    struct Case {
        const char* what;
        std::string pdf;
        std::vector<PdfJpegImage> images;
        bool withBoxes;
    };
    std::string noEndobj = pdf;
    // The substitute has the same length, so every offset stays right and the missing end of
    // object 3 is the only damage.
    noEndobj.replace(noEndobj.find("endobj", noEndobj.find("3 0 obj")), 6, "endobx");
    const Case cases[] = {
        {"empty", "", {photo}, false},
        {"cut short", pdf.substr(0, pdf.size() / 2), {photo}, false},
        {"stand-in not there", pdf, {absent}, false},
        {"page without MediaBox", MiniPdf("<<\n/Type /Page\n/Parent 2 0 R\n>>"), {}, true},
        {"object without endobj", noEndobj, {photo}, false},
        {"startxref past the end", pdf.substr(0, pdf.rfind("startxref")) + "startxref\n99999\n%%EOF\n", {}, false},
    };
    // Boxes are passed just for the page without a MediaBox, so that no other case can fail on
    // account of them.
    for (const Case& c : cases)
        EXPECT_FALSE(RewritePdf(Bytes(c.pdf), c.images, c.withBoxes ? std::optional(boxes) : std::nullopt)) << c.what;
    // The control: the undamaged file with nothing to change is accepted, so the refusals above
    // come from the damage or the request.
    EXPECT_TRUE(RewritePdf(Bytes(pdf), {}, std::nullopt));
}

}  // namespace
