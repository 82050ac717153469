/*
 * Answers from a contact's year history which card is due and which year a card counts for,
 * without changing the contact. For the New Year 2025 mourning is looked up in 2024 alone, while
 * an ended exchange counts from any earlier year. WhyNoNengajo combines both tests.
 */
#include "address/CardYearRules.h"

#include "address/CardYear.h"

namespace {

bool MourningIn(const YearRecord& record)
{
    return record.mourning || record.received.Has(CardKind::MochuHagaki);
}

constexpr int kLastDayOfNengajoReplies = 7;

}  // namespace

bool InMourningFor(const Contact& contact, int newYear)
{
    return MourningIn(contact.Year(newYear - 1));
}

bool NengajoClosedFor(const Contact& contact, int newYear)
{
    for (const auto& [year, record] : contact.history) {
        // The history map is ordered by year, so the search can stop at newYear: for 2025 a mark
        // in 2024 counts, one in 2025 does not.
        if (year >= newYear)
            break;
        if (record.received.Has(CardKind::NengajoJimai))
            return true;
    }
    return false;
}

std::optional<NoNengajoReason> WhyNoNengajo(const Contact& contact, int newYear)
{
    // Mourning is tested first, so a contact with both marks is reported as Mourning.
    if (InMourningFor(contact, newYear))
        return NoNengajoReason::Mourning;
    if (NengajoClosedFor(contact, newYear))
        return NoNengajoReason::Closed;
    return std::nullopt;
}

bool SendKanchuMimaiTo(const Contact& contact, int newYear)
{
    return InMourningFor(contact, newYear);
}

bool NeedsReply(const Contact& contact, int year)
{
    const YearRecord record = contact.Year(year);
    const bool wrote = record.received.Has(CardKind::Nengajo) || record.received.Has(CardKind::KanchuMimai);
    const bool answered = record.sent.Has(CardKind::Nengajo) || record.sent.Has(CardKind::KanchuMimai);
    return wrote && !answered;
}

CardKind ReplyKindOn(int month, int day)
{
    return month == 1 && day <= kLastDayOfNengajoReplies ? CardKind::Nengajo : CardKind::KanchuMimai;
}

int ReceivedYearOn(CardKind kind, int year, int month)
{
    // With the default cut-over, a Nengajo received in November 2024 goes under 2025, a
    // MochuHagaki under 2024.
    return kind == CardKind::MochuHagaki ? year : CardYearOn(year, month);
}
