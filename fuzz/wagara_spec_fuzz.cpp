// The text forms of the patterns and of the card's ground: any text is read or refused with a
// reason, and a spec read is written out and read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "design/GroundSpec.h"
#include "design/WagaraSpec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const WagaraSpecResult read = ParseWagaraSpec(text);
    if (read.spec) {
        const WagaraSpecResult again = ParseWagaraSpec(FormatWagaraSpec(*read.spec));
        if (!again.spec || FormatWagaraSpec(*again.spec) != FormatWagaraSpec(*read.spec))
            std::abort();
    } else if (read.problem == WagaraSpecProblem::None) {
        std::abort();
    }
    // The same bytes as command-line words, split at spaces.
    std::vector<std::string> words;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == ' ') {
            if (i > start)
                words.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    const GroundSpecResult ground = ParseGroundWords(words);
    if (!ground.spec && ground.problem == GroundSpecProblem::None)
        std::abort();
    return 0;
}
