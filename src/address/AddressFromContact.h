#pragma once
// What the address side prints for an address book contact.

#include "address/AddressRecipient.h"
#include "address/Contact.h"

AddressRecipient RecipientOf(const Contact& contact);
