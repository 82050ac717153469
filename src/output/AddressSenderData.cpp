#include "output/AddressSenderData.h"

#include "model/ShiftJis.h"

namespace {

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Family and given name from one field, split at the first space (full-width or not); a name
// without a space is taken as the given name when `givenAlone`, else as the family name.
AddressPerson PersonOf(const std::string& utf8, bool givenAlone)
{
    std::string text = Trimmed(utf8);
    size_t space = text.find("\u3000");
    size_t width = 3;
    if (const size_t ascii = text.find(' '); ascii < space) {
        space = ascii;
        width = 1;
    }
    if (space == std::string::npos)
        return givenAlone ? AddressPerson{{}, text, {}} : AddressPerson{text, {}, {}};
    return {Trimmed(text.substr(0, space)), Trimmed(text.substr(space + width)), {}};
}

}  // namespace

std::optional<AddressSender> AddressSenderOf(const SenderData& data)
{
    if (data.bRegistered != 1)
        return std::nullopt;
    AddressSender sender;
    const auto text = [](const std::string& value) { return Trimmed(ShiftJisToUtf8Lossy(value)); };
    sender.postalCode = text(data.szPostal);
    sender.address1 = text(data.szAddress);
    sender.address2 = text(data.szAddress2);
    sender.latinName = text(data.szLatinName);
    sender.latinAddress = text(data.szLatinAddress);
    sender.person = PersonOf(text(data.szName), false);
    for (const std::string& family : data.szFamily) {
        const std::string name = text(family);
        if (!name.empty())
            sender.joint.push_back(PersonOf(name, true));
    }
    return sender;
}
