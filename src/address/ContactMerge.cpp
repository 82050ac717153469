/*
 * Merges one contact into another: empty fields are filled, lists gain the items they lack, and
 * the marks of each year are combined so that a set mark is never cleared. MergedPair works on a
 * copy, takes over the chosen fields and then runs the same merge.
 */
#include "address/ContactMerge.h"

#include <algorithm>

#include "address/ContactFields.h"

namespace {

CardSet Joined(const CardSet& a, const CardSet& b)
{
    CardSet joined;
    for (CardKind kind : kCardKinds)
        joined.Set(kind, a.Has(kind) || b.Has(kind));
    return joined;
}

// The search covers items just added too, so a duplicate within from goes in once.
template <typename T>
void AddMissing(std::vector<T>& into, const std::vector<T>& from)
{
    for (const T& item : from)
        if (std::find(into.begin(), into.end(), item) == into.end())
            into.push_back(item);
}

}  // namespace

void MergeContact(Contact& into, const Contact& from)
{
    for (const ContactFieldRow& field : ContactFields())
        if (field.value != FieldValue::Honorific && FieldText(into, field).empty())
            KeepFieldText(into, field, FieldText(from, field));
    AddMissing(into.jointNames, from.jointNames);
    AddMissing(into.groups, from.groups);
    AddMissing(into.keptProperties, from.keptProperties);
    AddMissing(into.morePhones, from.morePhones);
    AddMissing(into.moreEmails, from.moreEmails);
    AddMissing(into.moreAddresses, from.moreAddresses);
    for (const auto& [year, record] : from.history) {
        // Creates an empty record for a year that only from has, which then takes over its marks.
        YearRecord& mine = into.history[year];
        mine.mourning = mine.mourning || record.mourning;
        mine.sent = Joined(mine.sent, record.sent);
        mine.received = Joined(mine.received, record.received);
    }
}

Contact MergedPair(const Contact& kept, const Contact& other, const std::set<std::string>& fromOther)
{
    Contact merged = kept;
    // A named field is copied even when it is empty in other.
    for (const ContactFieldRow& field : ContactFields())
        if (fromOther.contains(std::string(field.key)))
            KeepFieldText(merged, field, FieldText(other, field));
    MergeContact(merged, other);
    return merged;
}
