#include "address/SyncMerge.h"

#include <set>

#include "address/ContactFields.h"

namespace {

// Merges one part of a contact. same compares it in two contacts, take copies it from the second.
template <typename Same, typename Take>
void MergePart(const std::string& name, const Contact& base, const Contact& local, const Contact& remote,
               SyncMergeResult& result, Same same, Take take)
{
    if (same(local, remote) || same(remote, base))
        return;
    if (same(local, base))
        take(result.merged, remote);
    else
        result.conflicting.push_back(name);
}

// The lists of a contact, each merged as a whole.
template <typename T>
void MergeList(const std::string& name, T Contact::*list, const Contact& base, const Contact& local,
               const Contact& remote, SyncMergeResult& result)
{
    MergePart(
        name, base, local, remote, result, [list](const Contact& a, const Contact& b) { return a.*list == b.*list; },
        [list](Contact& to, const Contact& from) { to.*list = from.*list; });
}

}  // namespace

SyncMergeResult MergeSyncChanges(const Contact& base, const Contact& local, const Contact& remote)
{
    SyncMergeResult result{local, {}};
    for (const ContactFieldRow& field : ContactFields())
        MergePart(
            std::string(field.key), base, local, remote, result,
            [&field](const Contact& a, const Contact& b) { return FieldText(a, field) == FieldText(b, field); },
            [&field](Contact& to, const Contact& from) { KeepFieldText(to, field, FieldText(from, field)); });
    MergeList("jointNames", &Contact::jointNames, base, local, remote, result);
    MergeList("groups", &Contact::groups, base, local, remote, result);
    MergeList("morePhones", &Contact::morePhones, base, local, remote, result);
    MergeList("moreEmails", &Contact::moreEmails, base, local, remote, result);
    MergeList("moreAddresses", &Contact::moreAddresses, base, local, remote, result);
    MergeList("keptProperties", &Contact::keptProperties, base, local, remote, result);
    // Each year on its own: a card marked received here and one marked sent on the phone in
    // another year are both kept.
    std::set<int> years;
    for (const Contact* c : {&base, &local, &remote})
        for (const auto& [year, record] : c->history)
            years.insert(year);
    for (const int year : years)
        MergePart(
            "year " + std::to_string(year), base, local, remote, result,
            [year](const Contact& a, const Contact& b) { return a.Year(year) == b.Year(year); },
            [year](Contact& to, const Contact& from) {
                if (from.Year(year).Empty())
                    to.history.erase(year);
                else
                    to.history[year] = from.Year(year);
            });
    return result;
}
