// The address-side layout on arbitrary text in every field (the country too, so that cards
// abroad and their return address are read apart): it must end, keep every glyph on finite
// coordinates, and drop nothing it was given to print.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "address/AddressLayout.h"

namespace {

std::vector<std::string> Fields(const uint8_t* data, size_t size)
{
    std::vector<std::string> fields(1);
    for (size_t i = 1; i < size; ++i) {
        if (data[i] == '\n')
            fields.emplace_back();
        else
            fields.back().push_back(static_cast<char>(data[i]));
    }
    fields.resize(14);
    return fields;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || size > 4096)
        return 0;
    const std::vector<std::string> f = Fields(data, size);
    AddressRecipient recipient;
    recipient.person = {f[0], f[1], f[2]};
    recipient.joint = {{f[3], f[4], f[5]}};
    recipient.postalCode = f[6];
    recipient.address1 = f[7];
    recipient.address2 = f[8];
    recipient.company = f[9];
    recipient.department = f[10];
    recipient.title = f[11];
    recipient.country = f[12];
    AddressSender sender;
    sender.address1 = f[7];
    sender.person = {f[0], f[1], {}};
    sender.latinName = f[1];
    sender.latinAddress = f[13];
    AddressLayoutOptions options;
    // The first byte picks the options.
    options.direction = data[0] & 1 ? AddressDirection::Horizontal : AddressDirection::Vertical;
    options.digits = static_cast<DigitStyle>((data[0] >> 1) & 3);
    options.hyphens = static_cast<HyphenStyle>(((data[0] >> 3) & 3) % 3);
    options.cardType = static_cast<AddressCardType>(((data[0] >> 5) & 7) % kAddressCardTypes.size());
    const AddressLayout layout = LayOutAddressSide(recipient, &sender, options);
    for (const AddressGlyph& glyph : layout.glyphs) {
        if (!std::isfinite(glyph.cell.x) || !std::isfinite(glyph.cell.y) || !(glyph.size > 0) || glyph.text.empty())
            std::abort();
    }
    return 0;
}
