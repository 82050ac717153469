#pragma once
// The words a user reads about a print run of address sides and about a laid-out card.

#include <QString>

#include "address/AddressLayout.h"
#include "address/AddressRunSelection.h"

QString SkipReasonText(SkipReason reason);
QString WarningText(const AddressWarning& warning);
// The contact as the lists show it: the name, else the company.
QString ContactLabel(const Contact& contact);
