#pragma once
// The words a user reads about a print run of address sides and about a laid-out card.

#include <QString>
#include <QStringList>

#include "address/AddressLayout.h"
#include "address/AddressRunSelection.h"
#include "output/AddressFace.h"

QString SkipReasonText(SkipReason reason);
QString WarningText(const AddressWarning& warning);
// "どの書体にもない文字があります: 𠮷".
QString MissingCharactersText(const std::u32string& characters);
// Every warning of a laid-out card, a line each, the characters no face holds among them.
QStringList CardWarningTexts(const AddressLayout& layout, AddressFace face);
// The contact as the lists show it: the name, else the company.
QString ContactLabel(const Contact& contact);
