#pragma once
// The address side of one card laid out in millimetres: every character with its cell on the
// 100 x 148 mm card, its size and how it stands. No fonts are consulted: a full-width character
// takes a square cell of its size, a half-width one half of it, and the painter fits each glyph
// into its cell.

#include "address/AddressLayoutTypes.h"

AddressLayout LayOutAddressSide(const AddressRecipient& recipient, const AddressSender* sender,
                                const AddressLayoutOptions& options);
