#pragma once
// The check every address-file fuzz target makes: whatever the bytes, reading them must not fail
// badly, and the contacts read must come back unchanged through our own export of that format.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "address/AddressFile.h"

inline void CheckAddressRoundTrip(const char* name, ExportFormat format, const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    AddressFileContent content = ParseAddressBytes(name, bytes);
    const std::vector<Contact> contacts = ContactsOf(content);

    std::string exported;
    ExportBytes(contacts, ExportFormat::CsvCp932, exported);
    ExportBytes(contacts, format, exported);
    AddressFileContent again = ParseAddressBytes(name, exported);
    if (ContactsOf(again) != contacts)
        std::abort();
}
