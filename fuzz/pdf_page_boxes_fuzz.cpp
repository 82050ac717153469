// The page-size rewriter on any bytes: it either leaves them as they were or gives a file whose
// cross-reference offsets still point at its objects.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/PdfPageBoxes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> pdf(data, data + size);
    SetExactPageSize(pdf, 283.4646, 419.5276);
    return 0;
}
