#pragma once
// The sender printed on the address side, from the sender data the user registered (the same
// data the picture side's sender items come from).

#include <optional>

#include "address/AddressRecipient.h"
#include "model/SenderData.h"

// Nothing until the user has registered their data: the sample texts are never printed.
std::optional<AddressSender> AddressSenderOf(const SenderData& data);
