#pragma once
// Search as one types over every field of every contact, readings included, with the filters
// of the address book window. The folded text of each contact is made once, so a key press
// costs one pass of plain substring searches.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "address/Contact.h"

// Which contacts a year filter keeps (the marks read as CardYearRules says).
enum class YearFilter {
    All,
    Mourning,  // no 年賀状 for the year: in mourning
    Sent,  // a card sent in the year
    NotSent,
    Received,  // a card received in the year
    NeedsReply,  // 返信が必要な人
    SendKanchu,  // 寒中見舞いを送る人
};

struct ContactFilter {
    std::string query;  // words separated by spaces; every word must appear somewhere
    std::string group;  // empty: every group
    YearFilter yearFilter = YearFilter::All;
    int year = 0;
};

// Every field of the contact folded for searching (see FoldForSearch), the postal code also
// with its hyphen, one line each.
std::string SearchText(const Contact& contact);

class ContactSearch {
public:
    // Keeps a reference: contacts must outlive the search and be rebuilt with Reset on change.
    explicit ContactSearch(const std::vector<Contact>& contacts) : m_contacts(contacts) { Reset(); }

    void Reset();
    // The indexes into contacts of those the filter keeps, in their order.
    std::vector<size_t> Matches(const ContactFilter& filter) const;

private:
    const std::vector<Contact>& m_contacts;
    std::vector<std::string> m_texts;
};

bool PassesYearFilter(const Contact& contact, YearFilter filter, int year);
