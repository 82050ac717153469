// The vCard importer over arbitrary bytes, and our vCard export of what it read.
#include "AddressRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CheckAddressRoundTrip("fuzz.vcf", ExportFormat::Vcard, data, size);
    return 0;
}
