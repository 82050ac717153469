// Both postal-code file readers over arbitrary bytes: every record they give has a seven-digit
// code.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "address/PostalData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ImportProblems problems;
    for (const auto& records : {ParseSkkPostalDictionary(bytes, problems), ParseJapanPostFile(bytes, problems)})
        for (const PostalRecord& record : records)
            if (record.code.size() != 7)
                std::abort();
    return 0;
}
