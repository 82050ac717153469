#pragma once
// Contacts that may be the same person twice: the same reading and postal code, the same name
// and postal code (as imports always matched), the same name and address, the same telephone number or mail address, or readings that differ only in small
// kana, long vowels or ゐ/ゑ (with the same postal code). Found through keys in hash tables, so a
// book of ten thousand costs one pass.

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "address/Contact.h"

// Why two contacts look like one, in the order they are tried.
enum class DuplicateReason { ReadingAndPostal, NameAndPostal, NameAndAddress, Telephone, Email, SimilarReading };

struct DuplicatePair {
    size_t first = 0;  // indexes into the contacts, first < second
    size_t second = 0;
    DuplicateReason reason = DuplicateReason::ReadingAndPostal;

    bool operator==(const DuplicatePair&) const = default;
};

// Every pair of candidates among contacts, each pair once (with its first reason), ordered by
// first then second.
std::vector<DuplicatePair> FindDuplicateCandidates(const std::vector<Contact>& contacts);

// The book's contacts indexed for the candidates of one more contact (an import).
class DuplicateIndex {
public:
    explicit DuplicateIndex(const std::vector<Contact>& contacts);
    ~DuplicateIndex();
    DuplicateIndex(const DuplicateIndex&) = delete;
    DuplicateIndex& operator=(const DuplicateIndex&) = delete;

    // The first contact (lowest index) the contact may be a duplicate of, with the reason.
    std::optional<std::pair<size_t, DuplicateReason>> CandidateFor(const Contact& contact) const;
    // Adds one more contact, at the next index.
    void Add(const Contact& contact);
    // Every pair of candidates among the contacts added, as FindDuplicateCandidates gives them.
    std::vector<DuplicatePair> Pairs() const;

private:
    struct Tables;
    std::unique_ptr<Tables> m_tables;
};
