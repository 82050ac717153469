#pragma once
// The vCard properties of other programs that the book does not model (photos, IMPP, URLs,
// anniversaries, their X- properties, a second address or number): kept with the contact as
// the lines they came in and written back unchanged, so a file read and written again loses
// nothing.

#include <string>
#include <string_view>

#include "address/VcardLines.h"

// A property longer than this (a photo of several megabytes) is not kept; the import says so.
inline constexpr size_t kMaxKeptPropertyBytes = 1u << 20;

// True for the properties whose every value the book models itself.
bool IsModeledVcardProperty(const VcardProperty& property);

// The line to keep: as read when it is UTF-8; otherwise with its value decoded to UTF-8 and its
// CHARSET and quoted-printable encoding dropped (our file is UTF-8 throughout).
std::string KeptVcardLine(const VcardProperty& property, const std::string& decodedValue);
