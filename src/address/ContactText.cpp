#include "address/ContactText.h"

#include "address/KanaFolding.h"

std::string WithLfBreaks(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out.push_back('\n');
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

std::string PostalCodeDigits(std::string_view text)
{
    std::string digits;
    for (char c : FoldForSearch(text))
        if (c >= '0' && c <= '9')
            digits.push_back(c);
    return digits;
}

std::pair<std::string, std::string> SplitFullName(std::string_view name)
{
    constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";
    const size_t ascii = name.find(' ');
    const size_t wide = name.find(kIdeographicSpace);
    if (ascii == std::string_view::npos && wide == std::string_view::npos)
        return {std::string(name), {}};
    const bool asciiFirst = ascii < wide;
    const size_t at = asciiFirst ? ascii : wide;
    const size_t width = asciiFirst ? 1 : kIdeographicSpace.size();
    return {std::string(name.substr(0, at)), std::string(name.substr(at + width))};
}
