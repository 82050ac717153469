#pragma once
// The faces the address side is printed in: the IPA faces and Morisawa's BIZ UD faces, all with
// Japanese glyph forms.

#include <QString>

#include <array>

enum class AddressFace { IpaMincho, IpaGothic, BizUdMincho, BizUdGothic };

inline constexpr std::array<AddressFace, 4> kAddressFaces = {AddressFace::IpaMincho, AddressFace::IpaGothic,
                                                             AddressFace::BizUdMincho, AddressFace::BizUdGothic};

// The installed family ("IPAMincho").
QString FamilyOf(AddressFace face);
// The name a user reads ("IPA明朝").
QString LabelOf(AddressFace face);
