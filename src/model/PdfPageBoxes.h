#pragma once
// Qt's PDF writer sizes every page in whole points, so a 100 x 148 mm card comes out as
// 284 x 419 pt (100.19 x 147.82 mm). This gives the pages of such a PDF their exact size again:
// each /MediaBox [0 0 W H] whose W and H are the page's size rounded becomes the exact size, its
// top edge kept where Qt drew from, and the cross-reference table is written anew for the moved
// bytes. Anything it does not recognise leaves the bytes as they were.

#include <cstdint>
#include <vector>

// False (bytes untouched) when the PDF is not one such file: no classic cross-reference table
// at startxref, entries that do not fit the file, or no page box of that size.
bool SetExactPageSize(std::vector<uint8_t>& pdf, double widthPt, double heightPt);
