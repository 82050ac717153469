/*
 * Finds contacts that look alike by giving each one up to six text keys and collecting the indexes
 * that share a key in hash tables, one table a reason. Adding and looking up build their keys
 * through the same function, so both sides are normalised alike. An empty key means that there is
 * nothing to compare, and it is never stored or looked up. The tables are tried in a fixed order,
 * which decides the reason reported.
 */
#include "address/DuplicateCandidates.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "address/LooseReading.h"

namespace {

// A key shared by this many contacts (an office's number, a building) says nothing about any two.
constexpr size_t kLargestBucket = 30;
// A number with fewer digits gives no key, so short entries such as an extension match nobody.
constexpr size_t kShortestPhone = 6;

std::string PhoneKey(const std::string& telephone)
{
    std::string digits;
    for (char c : CompactKey(telephone))
        if (c >= '0' && c <= '9')
            digits.push_back(c);
    return digits.size() >= kShortestPhone ? digits : std::string();
}

// Both parts are needed, or contacts without a postal code would match on the name alone. The
// control character between them keeps "ab" + "c" apart from "a" + "bc".
std::string JoinedKey(const std::string& a, const std::string& b)
{
    return a.empty() || b.empty() ? std::string() : a + '\x1f' + b;
}

struct Keys {
    std::string strictReading;  // with the postal code
    std::string looseReading;  // with the postal code
    std::string namePostal;
    std::string nameAddress;
    std::string phone;
    std::string email;
};

Keys KeysOf(const Contact& c)
{
    Keys keys;
    const std::string reading = c.familyReading + c.givenReading;
    keys.strictReading = JoinedKey(CompactKey(reading), c.postalCode);
    keys.looseReading = JoinedKey(LooseReadingKey(reading), c.postalCode);
    // A contact without a personal name is compared by its company.
    const std::string name = CompactKey(c.FullName().empty() ? c.company : c.FullName());
    keys.namePostal = JoinedKey(name, c.postalCode);
    // The two address fields are joined first, so it does not matter where the address was divided
    // between them.
    keys.nameAddress = JoinedKey(name, CompactKey(c.address1 + c.address2));
    keys.phone = PhoneKey(c.telephone);
    keys.email = CompactKey(c.email);
    return keys;
}

using Buckets = std::unordered_map<std::string, std::vector<size_t>>;

}  // namespace

struct DuplicateIndex::Tables {
    // In the order of DuplicateReason, except that the similar reading is the last.
    mutable Buckets strictReading, namePostal, nameAddress, phone, email, looseReading;
    size_t count = 0;

    // KeyList must give its keys in this same order, since the two arrays are walked by one index.
    std::array<std::pair<Buckets*, DuplicateReason>, 6> All() const
    {
        return {{{&strictReading, DuplicateReason::ReadingAndPostal},
                 {&namePostal, DuplicateReason::NameAndPostal},
                 {&nameAddress, DuplicateReason::NameAndAddress},
                 {&phone, DuplicateReason::Telephone},
                 {&email, DuplicateReason::Email},
                 {&looseReading, DuplicateReason::SimilarReading}}};
    }
    // The pointers lead into keys, which must outlive the array.
    static std::array<const std::string*, 6> KeyList(const Keys& keys)
    {
        return {&keys.strictReading, &keys.namePostal, &keys.nameAddress, &keys.phone, &keys.email, &keys.looseReading};
    }
};

DuplicateIndex::DuplicateIndex(const std::vector<Contact>& contacts) : m_tables(std::make_unique<Tables>())
{
    for (const Contact& contact : contacts)
        Add(contact);
}

// Defined here because the unique_ptr needs the complete Tables type to delete it.
DuplicateIndex::~DuplicateIndex() = default;

void DuplicateIndex::Add(const Contact& contact)
{
    const Keys keys = KeysOf(contact);
    const auto list = Tables::KeyList(keys);
    const auto tables = m_tables->All();
    // The count only grows, so the indexes in each bucket are ascending; CandidateFor and Pairs
    // both rely on that.
    for (size_t i = 0; i < tables.size(); ++i)
        if (!list[i]->empty())
            (*tables[i].first)[*list[i]].push_back(m_tables->count);
    ++m_tables->count;
}

std::optional<std::pair<size_t, DuplicateReason>> DuplicateIndex::CandidateFor(const Contact& contact) const
{
    const Keys keys = KeysOf(contact);
    const auto list = Tables::KeyList(keys);
    const auto tables = m_tables->All();
    for (size_t i = 0; i < tables.size(); ++i) {
        if (list[i]->empty())
            continue;
        const auto found = tables[i].first->find(*list[i]);
        // The order of reasons goes before the index: contact 7 with the same reading and postal
        // code is returned ahead of contact 2 with only the same telephone. An overfull bucket is
        // passed over and the next key is tried.
        if (found != tables[i].first->end() && !found->second.empty() && found->second.size() <= kLargestBucket)
            return std::make_pair(found->second.front(), tables[i].second);
    }
    return std::nullopt;
}

std::vector<DuplicatePair> FindDuplicateCandidates(const std::vector<Contact>& contacts)
{
    return DuplicateIndex(contacts).Pairs();
}

std::vector<DuplicatePair> DuplicateIndex::Pairs() const
{
    std::unordered_set<uint64_t> seen;
    std::vector<DuplicatePair> pairs;
    for (const auto& [buckets, reason] : m_tables->All()) {
        for (const auto& [key, members] : *buckets) {
            if (members.size() < 2 || members.size() > kLargestBucket)
                continue;
            for (size_t a = 0; a < members.size(); ++a)
                for (size_t b = a + 1; b < members.size(); ++b) {
                    // Packs both indexes into one number, the smaller in the upper half, which
                    // holds for indexes below 2^32. A pair met again under a later reason is not
                    // inserted, so its first reason stays.
                    const uint64_t id = (uint64_t{members[a]} << 32) | members[b];
                    if (seen.insert(id).second)
                        pairs.push_back({members[a], members[b], reason});
                }
        }
    }
    // Hash tables have no fixed order of iteration; sorting makes the result repeatable.
    std::sort(pairs.begin(), pairs.end(), [](const DuplicatePair& x, const DuplicatePair& y) {
        return std::tie(x.first, x.second) < std::tie(y.first, y.second);
    });
    return pairs;
}
