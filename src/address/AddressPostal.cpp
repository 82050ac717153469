#include "address/AddressPostal.h"

#include "address/AddressText.h"
#include "address/Utf8.h"

namespace {

// The digit's size against its box's height: its ink stays well clear of the box lines.
constexpr double kDigitToBoxHeight = 0.7;

} // namespace

std::optional<std::u32string> PostalDigits(const std::string& postalCode)
{
    std::u32string digits;
    for (const char32_t ch : DecodeUtf8(postalCode)) {
        if (ch >= U'0' && ch <= U'9')
            digits.push_back(ch);
        else if (ch >= U'０' && ch <= U'９')
            digits.push_back(U'0' + (ch - U'０'));
    }
    if (digits.size() != 7)
        return std::nullopt;
    return digits;
}

void PlaceDigitsInBoxes(const std::u32string& digits, const PostalBoxes& boxes, AddressPart part,
                        std::vector<AddressGlyph>& out)
{
    for (size_t i = 0; i < boxes.size() && i < digits.size(); ++i)
        out.push_back({std::u32string(1, digits[i]), boxes[i], boxes[i].height * kDigitToBoxHeight,
                       GlyphFlow::Horizontal, part});
}
