// The text forms of the patterns and of the card's ground: any text is read or refused with a
// reason, and a look read is written out and read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "design/GroundLook.h"
#include "design/WagaraLook.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const WagaraLookResult read = ParseWagaraLook(text);
    if (read.look) {
        const WagaraLookResult again = ParseWagaraLook(FormatWagaraLook(*read.look));
        if (!again.look || FormatWagaraLook(*again.look) != FormatWagaraLook(*read.look))
            std::abort();
    } else if (read.problem == WagaraLookProblem::None) {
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
    const GroundLookResult ground = ParseGroundWords(words);
    if (!ground.look && ground.problem == GroundLookProblem::None)
        std::abort();
    return 0;
}
