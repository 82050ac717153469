#pragma once
// Stored numbers (card records, dialog values, command-line arguments) become enumerators only
// through this check, so a number no enumerator has is refused instead of becoming one.

#include <optional>
#include <type_traits>

// The enumerator numbered `number` of an enumeration whose enumerators run without gaps from
// first to last; nothing for any other number.
template <typename Enum>
constexpr std::optional<Enum> EnumFromNumber(int number, Enum first, Enum last)
{
    using Number = std::underlying_type_t<Enum>;
    if (number < static_cast<Number>(first) || number > static_cast<Number>(last))
        return std::nullopt;
    return static_cast<Enum>(number);
}
