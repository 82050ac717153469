// The CSV importer over arbitrary bytes, and our CSV export of what it read.
#include "AddressRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CheckAddressRoundTrip("fuzz.csv", ExportFormat::CsvUtf8, data, size);
    return 0;
}
