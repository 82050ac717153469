#pragma once
// Which contacts a print run of address sides takes: those of a group, or those picked by hand,
// less the ones that must not or cannot get a card, each listed with its reason.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "address/Contact.h"
#include "address/ContactSearch.h"

enum class SkipReason {
    Mourning,  // no 年賀状 to a household in mourning
    Closed,  // no 年賀状 after their 年賀状じまい
    NoAddress,  // no address to print
    AlreadySent,  // this year's card of the kind went out already
};

struct RunChoice {
    int year = 0;
    CardKind kind = CardKind::Nengajo;
    std::optional<std::string> group;  // only this group's contacts
    std::optional<std::set<ContactId>> picked;  // only these contacts (picked by hand)
    YearFilter list = YearFilter::All;  // only those of a list of the year (返信が必要な人 ...)
    // Leave out those who get no 年賀状 for the year (in mourning, or after their 年賀状じまい)
    // from a run of 年賀状, or of our own 喪中はがき, which goes to whoever would get a 年賀状.
    bool skipMourning = true;
    bool skipSent = false;
};

struct SkippedContact {
    Contact contact;
    SkipReason reason;
};

struct RunSelection {
    std::vector<Contact> cards;  // in the book's order, one card each
    std::vector<SkippedContact> skipped;
};

RunSelection SelectForRun(const std::vector<Contact>& book, const RunChoice& choice);

// The contact with this year's card of the kind marked as sent.
Contact MarkedSent(Contact contact, int year, CardKind kind);
