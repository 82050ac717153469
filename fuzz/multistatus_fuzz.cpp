// The WebDAV multistatus reader of the CardDAV sync: any bytes a server sends.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "carddav/DavMultistatus.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const DavMultistatus status =
        ParseMultistatus(QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    // An answer that does not read is no answer at all: nothing of it may be used.
    if (!status.valid && (!status.responses.empty() || !status.syncToken.isEmpty()))
        std::abort();
    return 0;
}
