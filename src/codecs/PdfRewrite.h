#pragma once
// Changes a PDF file the way no PDF painter offers: image objects swapped for data of our own
// (a photo's original JPEG stream in place of a stand-in picture), and every page's MediaBox
// replaced and given a TrimBox and a BleedBox. The file must be a classic one (one cross-reference
// table at startxref, as Qt's writer makes); the objects' offsets in that table are moved to
// match. Any bytes are safe: every offset is checked against the data there, and a file that is
// not of that shape gives nothing.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// A box in PDF points: left, bottom, right, top.
struct PdfBox {
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;
};

struct PdfPageBoxes {
    PdfBox media;
    PdfBox trim;
    PdfBox bleed;
};

// The image XObject whose /Width is 1 and /Height is standInHeight is replaced, whole, by an
// image of width x height samples whose stream is the JPEG data given (DCTDecode).
struct PdfJpegImage {
    uint32_t standInHeight = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    int components = 3;  // 1 grey, 3 colour
    std::vector<uint8_t> jpeg;
};

// The rewritten file; nothing when it has no readable cross-reference table, when a stand-in
// named is not there, or when boxes are asked for and a page has no MediaBox.
std::optional<std::vector<uint8_t>> RewritePdf(std::span<const uint8_t> pdf, const std::vector<PdfJpegImage>& images,
                                               const std::optional<PdfPageBoxes>& boxes);
