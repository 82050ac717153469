// The meaning of the year marks: mourning, 年賀状じまい, replies, and the year a card is filed under.
#include <gtest/gtest.h>

#include "address/CardYearRules.h"

namespace {

// One thing noted for a contact in one year: a mourning tick, a received card, both or neither. An
// empty `received` leaves the record's received kinds alone.
struct Mark {
    int year;
    bool mourning;
    std::optional<CardKind> received;
};

// Builds a contact whose history holds only the given marks. Marks of the same year share one
// record: mourning stays on once any of them sets it, and received kinds add up.
Contact WithMarks(std::initializer_list<Mark> marks)
{
    Contact contact;
    for (const Mark& mark : marks) {
        YearRecord& record = contact.history[mark.year];
        record.mourning = record.mourning || mark.mourning;
        if (mark.received)
            record.received.Set(*mark.received, true);
    }
    return contact;
}

}  // namespace

TEST(CardYearRules, NengajoForEachNewYear)
{
    using R = NoNengajoReason;
    const std::optional<R> none;
    struct Case {
        const char* name;
        Contact contact;
        std::optional<R> y2026, y2027, y2028;
    } const cases[] = {
        {"nothing", WithMarks({}), none, none, none},
        {"喪中はがき received in 2026", WithMarks({{2026, false, CardKind::MochuHagaki}}), none, R::Mourning, none},
        {"喪中 ticked in 2026", WithMarks({{2026, true, {}}}), none, R::Mourning, none},
        {"喪中 ticked in 2027 is for 2028", WithMarks({{2027, true, {}}}), none, none, R::Mourning},
        {"a 年賀状 received says nothing", WithMarks({{2026, false, CardKind::Nengajo}}), none, none, none},
        {"年賀状じまい in 2026: none from 2027 on", WithMarks({{2026, false, CardKind::NengajoJimai}}), none, R::Closed,
         R::Closed},
        {"mourning comes first", WithMarks({{2026, true, CardKind::NengajoJimai}}), none, R::Mourning, R::Closed},
        {"a 寒中見舞い received is no mourning", WithMarks({{2026, false, CardKind::KanchuMimai}}), none, none, none},
    };
    // Asking for three years running shows both when a mark starts to count and how long it lasts.
    // Mourning in 2026 stops the card for 2027 only, while 年賀状じまい in 2026 stops 2027 and 2028.
    for (const Case& c : cases) {
        EXPECT_EQ(WhyNoNengajo(c.contact, 2026), c.y2026) << c.name;
        EXPECT_EQ(WhyNoNengajo(c.contact, 2027), c.y2027) << c.name;
        EXPECT_EQ(WhyNoNengajo(c.contact, 2028), c.y2028) << c.name;
        // Only mourning calls for a 寒中見舞い instead; a contact whose reason is Closed gets neither
        // card.
        EXPECT_EQ(SendKanchuMimaiTo(c.contact, 2027), c.y2027 == R::Mourning) << c.name;
    }
}

TEST(CardYearRules, RepliesAndFilingYears)
{
    Contact wrote = WithMarks({{2027, false, CardKind::Nengajo}});
    EXPECT_TRUE(NeedsReply(wrote, 2027));
    EXPECT_FALSE(NeedsReply(wrote, 2026));
    // Works on a copy, so `wrote` keeps its unanswered card.
    Contact answered = wrote;
    answered.history[2027].sent.kanchuMimai = true;
    EXPECT_FALSE(NeedsReply(answered, 2027)) << "a 寒中見舞い answers a 年賀状";
    EXPECT_TRUE(NeedsReply(WithMarks({{2027, false, CardKind::KanchuMimai}}), 2027));
    EXPECT_FALSE(NeedsReply(WithMarks({{2027, false, CardKind::ShochuMimai}}), 2027));

    // 7 January is the last day for a 年賀状 in reply; from the 8th it becomes a 寒中見舞い.
    EXPECT_EQ(ReplyKindOn(1, 7), CardKind::Nengajo);
    EXPECT_EQ(ReplyKindOn(1, 8), CardKind::KanchuMimai);
    EXPECT_EQ(ReplyKindOn(2, 1), CardKind::KanchuMimai);

    // In December the kind decides the year. The mourning notice stays under 2026, where the
    // question about 2027 looks for it, while the 年賀状じまい goes under the coming year.
    EXPECT_EQ(ReceivedYearOn(CardKind::MochuHagaki, 2026, 12), 2026) << "mourning of 2026, about 2027";
    EXPECT_EQ(ReceivedYearOn(CardKind::NengajoJimai, 2026, 12), 2027);
    EXPECT_EQ(ReceivedYearOn(CardKind::Nengajo, 2027, 1), 2027);
}
