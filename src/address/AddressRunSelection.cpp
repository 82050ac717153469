/*
 * Sorts an address book into contacts to print and contacts skipped with a reason. Contacts
 * outside the group, the picked set or the year's list are dropped without a record. The rest get
 * at most one reason, the first that applies.
 */
#include "address/AddressRunSelection.h"

#include "address/CardYearRules.h"

namespace {

bool IsBlank(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

bool TakesNengajoRules(CardKind kind)
{
    return kind == CardKind::Nengajo || kind == CardKind::MochuHagaki;
}

// Order matters: a contact in mourning without an address is reported as Mourning, not NoAddress.
std::optional<SkipReason> ReasonToSkip(const Contact& contact, const RunChoice& choice)
{
    const YearRecord year = contact.Year(choice.year);
    if (choice.skipMourning && TakesNengajoRules(choice.kind)) {
        // Every reason other than Mourning is reported as Closed.
        if (const std::optional<NoNengajoReason> reason = WhyNoNengajo(contact, choice.year))
            return *reason == NoNengajoReason::Mourning ? SkipReason::Mourning : SkipReason::Closed;
    }
    if (IsBlank(contact.address1) && IsBlank(contact.address2))
        return SkipReason::NoAddress;
    if (choice.skipSent && year.sent.Has(choice.kind))
        return SkipReason::AlreadySent;
    return std::nullopt;
}

}  // namespace

RunSelection SelectForRun(const std::vector<Contact>& book, const RunChoice& choice)
{
    RunSelection selection;
    for (const Contact& contact : book) {
        if (choice.group && !contact.InGroup(*choice.group))
            continue;
        if (choice.picked && !choice.picked->contains(contact.id))
            continue;
        if (!PassesYearFilter(contact, choice.list, choice.year))
            continue;
        if (const std::optional<SkipReason> reason = ReasonToSkip(contact, choice))
            selection.skipped.push_back({contact, *reason});
        else
            selection.cards.push_back(contact);
    }
    return selection;
}

// Works on its own copy, so the caller must store the returned contact for the mark to last.
Contact MarkedSent(Contact contact, int year, CardKind kind)
{
    contact.history[year].sent.Set(kind, true);
    return contact;
}
