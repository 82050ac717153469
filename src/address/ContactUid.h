#pragma once
// The UID that names a contact on every device and server the book syncs with. It travels as
// the contact's kept vCard line "UID:...", so a card read from a file or a server keeps its own
// and writing the contact back writes it unchanged.

#include <string>

#include "address/Contact.h"

// The value of the contact's UID line; empty when it has none.
std::string ContactUid(const Contact& contact);
// Puts uid in place of the contact's UID line (or adds one).
void SetContactUid(Contact& contact, const std::string& uid);
// A new random UID: "urn:uuid:" and a version 4 UUID.
std::string NewContactUid();
