// The ContactXML importer over arbitrary bytes, and our ContactXML export of what it read.
#include "AddressRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CheckAddressRoundTrip("fuzz.xml", ExportFormat::ContactXml, data, size);
    return 0;
}
