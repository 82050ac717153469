#include "address/ContactMerge.h"

#include <algorithm>

namespace {

void FillEmpty(std::string& into, const std::string& from)
{
    if (into.empty())
        into = from;
}

CardSet Joined(const CardSet& a, const CardSet& b)
{
    CardSet joined;
    for (CardKind kind : kCardKinds)
        joined.Set(kind, a.Has(kind) || b.Has(kind));
    return joined;
}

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
    std::string Contact::*const texts[] = {
        &Contact::familyName, &Contact::givenName, &Contact::familyReading, &Contact::givenReading,
        &Contact::postalCode, &Contact::address1,  &Contact::address2,      &Contact::company,
        &Contact::department, &Contact::title,     &Contact::telephone,     &Contact::email,
        &Contact::memo};
    for (auto field : texts)
        FillEmpty(into.*field, from.*field);
    AddMissing(into.jointNames, from.jointNames);
    AddMissing(into.groups, from.groups);
    for (const auto& [year, record] : from.history) {
        YearRecord& mine = into.history[year];
        mine.mourning = mine.mourning || record.mourning;
        mine.sent = Joined(mine.sent, record.sent);
        mine.received = Joined(mine.received, record.received);
    }
}
