#pragma once
// What a contact's year marks mean for the cards of a year, written once for the address book
// window, the print run and hagiro-cli.
//
// Years are those of the western calendar. A household in mourning in year Y (喪中 ticked, or a
// 喪中はがき received that year) gets no 年賀状 for the New Year Y+1 and a 寒中見舞い in
// January Y+1 instead. A 年賀状じまい received in year Y means no 年賀状 from Y+1 on, until the
// user takes the mark away.

#include <optional>

#include "address/Contact.h"

// Why a contact gets no 年賀状 for a New Year.
enum class NoNengajoReason {
    Mourning,  // the household is in mourning
    Closed,  // they ended the exchange of 年賀状 (年賀状じまい)
};

bool InMourningFor(const Contact& contact, int newYear);
bool NengajoClosedFor(const Contact& contact, int newYear);
std::optional<NoNengajoReason> WhyNoNengajo(const Contact& contact, int newYear);

// Those in mourning for the New Year get a 寒中見舞い in January instead of a 年賀状.
bool SendKanchuMimaiTo(const Contact& contact, int newYear);

// The contact sent us a 年賀状 or a 寒中見舞い in the year and got neither from us.
bool NeedsReply(const Contact& contact, int year);

// The card that answers a 年賀状 on a day of January: a 年賀状 until 7 January, a 寒中見舞い after.
CardKind ReplyKindOn(int month, int day);

// The year a card received on a day is recorded under: the card year (see CardYear), except for
// a 喪中はがき, which arrives before the New Year it is about and belongs to the year of the
// mourning.
int ReceivedYearOn(CardKind kind, int year, int month);
