#pragma once
// What the address side of one card says: the people it goes to, where, and who sends it.
// Texts are UTF-8, as the address book keeps them.

#include <string>
#include <vector>

// One person named on the card. A joint name leaves family empty when it shares the first
// person's family name; honorific is written after the person's name (empty: none).
struct AddressPerson {
    std::string family;
    std::string given;
    std::string honorific = "様";
};

struct AddressRecipient {
    AddressPerson person;
    std::vector<AddressPerson> joint;
    std::string postalCode;  // seven digits; a hyphen or spaces between them are allowed
    std::string address1;  // prefecture to block number
    std::string address2;  // building and room
    std::string company;
    std::string department;
    std::string title;
    std::string country;  // empty, 日本, Japan or JP for a Japanese address
};

struct AddressSender {
    std::string postalCode;
    std::string address1;
    std::string address2;
    AddressPerson person;  // honorific unused
    std::vector<AddressPerson> joint;
    // The return address on a card abroad, in Latin as the user wrote it ("Taro Yamada",
    // "1-2-3 Chiyoda, Chiyoda-ku, Tokyo"); empty when none was registered.
    std::string latinName;
    std::string latinAddress;
};
