#pragma once
// Merging an imported contact into the one already in the book under the same name and postal
// code: nothing the book holds is overwritten, nothing the import brings is dropped.

#include <set>
#include <string>

#include "address/Contact.h"

// Fills every empty field of into from from, adds the joint names and groups into lacks, and
// joins the histories year by year (a card or a mourning notice in either is kept).
void MergeContact(Contact& into, const Contact& from);

// Two contacts the user makes one: kept's fields, except those named by key in fromOther, which
// take other's value; then whatever other holds that kept lacks (MergeContact), so both
// histories and every joint name stay.
Contact MergedPair(const Contact& kept, const Contact& other, const std::set<std::string>& fromOther);
