/*
 * Translates label words between the book's and other programs' spellings, and moves postal
 * addresses between the card address and moreAddresses. Labels come in through NormalizedLabel or
 * LabelOfVcardTypes and go out through VcardTypeOfLabel. The address functions go through
 * CardAddress and SetCardAddress, which gather and spread the values that a contact holds as
 * separate fields, so a label travels with its address.
 */
#include "address/ContactLists.h"

#include <utility>

#include "address/ContactFields.h"
#include "address/KanaFolding.h"

namespace {

// Read in both directions, from type to label and from label to type. The first matching row wins,
// so a second row for a label would never be written out.
constexpr std::pair<std::string_view, std::string_view> kVcardTypes[] = {
    {"home", kHomeLabel},
    {"work", kWorkLabel},
    {"cell", kMobileLabel},
    {"other", kOtherLabel},
};
// Other programs' words for the same labels (folded).
constexpr std::pair<std::string_view, std::string_view> kLabelWords[] = {
    {"home", kHomeLabel},     {"work", kWorkLabel},   {"business", kWorkLabel}, {"office", kWorkLabel},
    {"mobile", kMobileLabel}, {"cell", kMobileLabel}, {"other", kOtherLabel},   {"others", kOtherLabel},
};

// Types that say how to reach, not whose: they name no label.
bool SaysNothing(std::string_view type)
{
    return type.empty() || type == "pref" || type == "voice" || type == "internet" || type == "x400" ||
           type == "postal" || type == "parcel" || type == "dom" || type == "intl";
}

// Dereferences the result unchecked, so key must be a row of the field table.
const ContactFieldRow& LabelField(std::string_view key)
{
    return *FindContactField(key);
}

}  // namespace

std::string NormalizedLabel(std::string_view label)
{
    const std::string folded = FoldForSearch(label);
    for (const auto& [word, ours] : kLabelWords)
        if (folded == word)
            return std::string(ours);
    return std::string(label);
}

// A type from the table wins wherever it stands, while the first other word is only held back:
// "X-CAR,HOME" gives 自宅, but "PREF,X-CAR" gives X-CAR.
std::string LabelOfVcardTypes(std::string_view types)
{
    std::string own;
    while (!types.empty()) {
        const size_t comma = types.find(',');
        const std::string_view written = types.substr(0, comma);
        const std::string type = FoldForSearch(written);
        types = comma == std::string_view::npos ? std::string_view() : types.substr(comma + 1);
        if (SaysNothing(type))
            continue;
        for (const auto& [vcard, label] : kVcardTypes)
            if (type == vcard)
                return std::string(label);
        if (own.empty())
            own = type == "fax" ? std::string("FAX") : std::string(written);
    }
    return own;
}

std::string VcardTypeOfLabel(std::string_view label)
{
    for (const auto& [vcard, word] : kVcardTypes)
        if (word == label)
            return std::string(vcard);
    return std::string(label);
}

PostalAddress CardAddress(const Contact& contact)
{
    return {FieldText(contact, LabelField("addressLabel")), contact.postalCode, contact.address1, contact.address2,
            contact.country};
}

void SetCardAddress(Contact& contact, const PostalAddress& address)
{
    KeepFieldText(contact, LabelField("addressLabel"), address.label);
    contact.postalCode = address.postalCode;
    contact.address1 = address.address1;
    contact.address2 = address.address2;
    contact.country = address.country;
}

// The label is not tested: a contact with a label but no address still counts as having none, and
// SetCardAddress then replaces that label.
void AddPostalAddress(Contact& contact, PostalAddress address)
{
    const PostalAddress card = CardAddress(contact);
    if (card.postalCode.empty() && card.address1.empty() && card.address2.empty() && card.country.empty())
        SetCardAddress(contact, address);
    else
        contact.moreAddresses.push_back(std::move(address));
}

void ChooseCardAddress(Contact& contact, size_t index)
{
    if (index >= contact.moreAddresses.size())
        return;
    // Copied before SetCardAddress overwrites the fields, or the old card address would be lost.
    // An index out of range has already left the contact unchanged.
    const PostalAddress card = CardAddress(contact);
    SetCardAddress(contact, contact.moreAddresses[index]);
    contact.moreAddresses[index] = card;
}

void PreferHomeForCards(Contact& contact)
{
    if (FieldText(contact, LabelField("addressLabel")) == kHomeLabel)
        return;
    for (size_t i = 0; i < contact.moreAddresses.size(); ++i)
        if (contact.moreAddresses[i].label == kHomeLabel) {
            // The first home address wins. Without the return, a second one would be swapped in
            // and push the first back into the list.
            ChooseCardAddress(contact, i);
            return;
        }
}
