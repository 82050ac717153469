// The card reader over arbitrary bytes: reading must stop cleanly wherever the data ends or lies,
// and a card read whole must write back to bytes that read again to the same card.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "model/Archive.h"
#include "model/CHagiroDoc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CHagiroDoc doc;
    ArchiveReader reader(std::span<const uint8_t>(data, size));
    if (!doc.Serialize(reader)) {
        doc.ResetSenderItems(SenderData{});
        doc.ResetTextStyles();
        return 0;
    }

    ArchiveWriter first;
    doc.Serialize(first);
    CHagiroDoc again;
    ArchiveReader rereader(first.Bytes());
    if (!again.Serialize(rereader) || rereader.Remaining() != 0)
        std::abort();
    ArchiveWriter second;
    again.Serialize(second);
    if (second.Bytes() != first.Bytes())
        std::abort();
    return 0;
}
