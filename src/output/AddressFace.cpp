/*
 * Maps each address face to its font family name and to the label shown to the user.
 */
#include "output/AddressFace.h"

QString FamilyOf(AddressFace face)
{
    switch (face) {
    case AddressFace::IpaGothic: return QStringLiteral("IPAGothic");
    case AddressFace::BizUdMincho: return QStringLiteral("BIZ UDMincho");
    case AddressFace::BizUdGothic: return QStringLiteral("BIZ UDGothic");
    // Mincho leaves the switch for the final return, which also serves a value outside the
    // enumeration.
    case AddressFace::IpaMincho: break;
    }
    return QStringLiteral("IPAMincho");
}

QString LabelOf(AddressFace face)
{
    switch (face) {
    case AddressFace::IpaGothic: return QStringLiteral("IPAゴシック");
    case AddressFace::BizUdMincho: return QStringLiteral("BIZ UD明朝");
    case AddressFace::BizUdGothic: return QStringLiteral("BIZ UDゴシック");
    case AddressFace::IpaMincho: break;
    }
    return QStringLiteral("IPA明朝");
}
