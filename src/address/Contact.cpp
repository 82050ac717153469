/*
 * Converts honorifics, card kinds and card sets to text and back, and derives names, sort keys and
 * year records from a contact's fields. Two constant tables pair enum values with their words and
 * serve both directions, through TextOf and ValueOf. Card sets build on the card kind table, one
 * word for each card present.
 */
#include "address/Contact.h"

#include <algorithm>
#include <array>
#include <utility>

#include "address/KanaFolding.h"

namespace {

// The empty word belongs to None, so ValueOf reads an empty text as None and not as an unknown
// word.
constexpr std::array<std::pair<Honorific, std::string_view>, 9> kHonorifics{{
    {Honorific::Sama, "様"},
    {Honorific::Dono, "殿"},
    {Honorific::Onchu, "御中"},
    {Honorific::Sensei, "先生"},
    {Honorific::Kun, "くん"},
    {Honorific::Chan, "ちゃん"},
    {Honorific::Kakui, "各位"},
    {Honorific::Yuki, "行"},
    {Honorific::None, ""},
}};

constexpr std::array<std::pair<CardKind, std::string_view>, 5> kCardKindTexts{{
    {CardKind::Nengajo, "年賀状"},
    {CardKind::ShochuMimai, "暑中見舞い"},
    {CardKind::KanchuMimai, "寒中見舞い"},
    {CardKind::MochuHagaki, "喪中はがき"},
    {CardKind::NengajoJimai, "年賀状じまい"},
}};

// The returned view points at a string literal of the table, so it stays valid after the call. A
// value without a row gives an empty view.
template <typename Table, typename Value>
std::string_view TextOf(const Table& table, Value value)
{
    for (const auto& [entry, text] : table)
        if (entry == value)
            return text;
    return {};
}

template <typename Table>
auto ValueOf(const Table& table, std::string_view text) -> std::optional<typename Table::value_type::first_type>
{
    for (const auto& [entry, word] : table)
        if (word == text)
            return entry;
    return std::nullopt;
}

std::string JoinedBySpace(const std::string& first, const std::string& second)
{
    // With one part empty the sum is just the other part, without a stray space at either end.
    if (first.empty() || second.empty())
        return first + second;
    return first + " " + second;
}

}  // namespace

std::string_view HonorificText(Honorific honorific)
{
    return TextOf(kHonorifics, honorific);
}

std::optional<Honorific> HonorificFromText(std::string_view text)
{
    if (const auto value = ValueOf(kHonorifics, text))
        return value;
    // Spellings people type for the same honorific.
    if (text == "さま" || text == "サマ")
        return Honorific::Sama;
    if (text == "君" || text == "クン")
        return Honorific::Kun;
    if (text == "チャン")
        return Honorific::Chan;
    if (text == kNoHonorificWord)
        return Honorific::None;
    return std::nullopt;
}

std::string_view HonorificCell(Honorific honorific)
{
    return honorific == Honorific::None ? kNoHonorificWord : HonorificText(honorific);
}

std::string_view CardKindText(CardKind kind)
{
    return TextOf(kCardKindTexts, kind);
}

std::optional<CardKind> CardKindFromText(std::string_view text)
{
    return ValueOf(kCardKindTexts, text);
}

bool CardSet::Has(CardKind kind) const
{
    // There is no default case: for a kind not listed here Has answers false, and Set likewise
    // changes nothing, so a new CardKind needs a case in both.
    switch (kind) {
    case CardKind::Nengajo: return nengajo;
    case CardKind::ShochuMimai: return shochuMimai;
    case CardKind::KanchuMimai: return kanchuMimai;
    case CardKind::MochuHagaki: return mochuHagaki;
    case CardKind::NengajoJimai: return nengajoJimai;
    }
    return false;
}

void CardSet::Set(CardKind kind, bool present)
{
    switch (kind) {
    case CardKind::Nengajo: nengajo = present; break;
    case CardKind::ShochuMimai: shochuMimai = present; break;
    case CardKind::KanchuMimai: kanchuMimai = present; break;
    case CardKind::MochuHagaki: mochuHagaki = present; break;
    case CardKind::NengajoJimai: nengajoJimai = present; break;
    }
}

std::string CardSetText(const CardSet& cards)
{
    std::string text;
    // Words come out in the order of kCardKinds, not the order they were set in, so equal sets
    // give equal text.
    for (CardKind kind : kCardKinds) {
        if (!cards.Has(kind))
            continue;
        if (!text.empty())
            text += ',';
        text += CardKindText(kind);
    }
    return text;
}

CardSet CardSetFromText(std::string_view text)
{
    CardSet cards;
    while (!text.empty()) {
        const size_t comma = text.find(',');
        // Without a comma, find gives npos and substr takes all that is left, the last word. Words
        // must match exactly: one with a space after the comma counts as unknown.
        if (const auto kind = CardKindFromText(text.substr(0, comma)))
            cards.Set(*kind, true);
        // A trailing comma leaves an empty view, which ends the loop.
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    return cards;
}

std::string Contact::FullName() const
{
    return JoinedBySpace(familyName, givenName);
}

std::string Contact::FullReading() const
{
    return JoinedBySpace(familyReading, givenReading);
}

std::string Contact::SortKey() const
{
    // One half of the reading is enough: a contact with only familyReading sorts by that alone,
    // and the written name plays no part.
    if (!familyReading.empty() || !givenReading.empty())
        return GojuonSortKey(FullReading());
    if (!familyName.empty() || !givenName.empty())
        return GojuonSortKey(FullName());
    return GojuonSortKey(company);
}

YearRecord Contact::Year(int year) const
{
    const auto found = history.find(year);
    // Looking up with find leaves the history as it is when the year is absent. The caller gets a
    // copy, so changing it does not change the contact.
    return found == history.end() ? YearRecord{} : found->second;
}

bool Contact::InGroup(std::string_view group) const
{
    return std::find(groups.begin(), groups.end(), group) != groups.end();
}
