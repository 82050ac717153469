#pragma once
// A contact's phones, e-mail addresses and postal addresses as lists: the first of each in the
// contact's own fields (the postal address the one the cards go to), the rest in its "more"
// lists, each with its label.

#include <string>
#include <string_view>

#include "address/Contact.h"

inline constexpr std::string_view kHomeLabel = "自宅";
inline constexpr std::string_view kWorkLabel = "勤務先";
inline constexpr std::string_view kMobileLabel = "携帯";
inline constexpr std::string_view kOtherLabel = "その他";

// A label as the book keeps it: the words other programs use for home, work, mobile and other
// (Google's "Home", "Work", "Mobile", Outlook's "Business") as ours, any other word as written.
std::string NormalizedLabel(std::string_view label);

// The label a vCard TYPE parameter gives ("HOME,VOICE" is 自宅, "CELL" 携帯); an unknown type
// is kept as its own word, "" when the types say nothing (PREF, VOICE, INTERNET).
std::string LabelOfVcardTypes(std::string_view types);
// The TYPE parameter value for a label: "home", "work", "cell", "other", or the label itself.
std::string VcardTypeOfLabel(std::string_view label);

// Adds an address after those the contact has (the first becomes the card address).
void AddPostalAddress(Contact& contact, PostalAddress address);

// The card address and its label as a PostalAddress, and back.
PostalAddress CardAddress(const Contact& contact);
void SetCardAddress(Contact& contact, const PostalAddress& address);
// Makes moreAddresses[index] the card address, the card address taking its place.
void ChooseCardAddress(Contact& contact, size_t index);
// After an import: the home address goes on the cards when the first address is not it.
void PreferHomeForCards(Contact& contact);
