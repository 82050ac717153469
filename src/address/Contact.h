#pragma once
// One entry of the address book: a person or a company the user writes to, with the people who
// share the card (joint names) and the history of cards by year. All text is UTF-8.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using ContactId = int64_t;

// The honorific printed after a name; Sama unless the user chose another.
// 各位 addresses all the people of a group; 行 goes on a return address the user prints for
// someone to answer (it is the sender's own, written in place of 様).
enum class Honorific { Sama, Dono, Onchu, Sensei, Kun, Chan, Kakui, Yuki, None };

// "様", "殿", "御中", "先生", "くん", "ちゃん", "各位", "行", or "" for None.
std::string_view HonorificText(Honorific honorific);
// The honorific written as text (the forms above, "" or "なし" for None, and a few spellings
// people type); nullopt for an unknown word.
std::optional<Honorific> HonorificFromText(std::string_view text);
// The honorific as exports write it: the word, or "なし" for None (an empty cell would read
// back as the default 様).
inline constexpr std::string_view kNoHonorificWord = "なし";
std::string_view HonorificCell(Honorific honorific);

// Someone else on the same card: a spouse, a child. The family name is empty when it is the
// contact's own.
struct JointName {
    std::string familyName;
    std::string givenName;
    std::string familyReading;
    std::string givenReading;
    Honorific honorific = Honorific::Sama;

    bool operator==(const JointName&) const = default;
};

// The seasonal cards a household exchanges, and the card that ends the 年賀状 (年賀状じまい).
enum class CardKind { Nengajo, ShochuMimai, KanchuMimai, MochuHagaki, NengajoJimai };
inline constexpr CardKind kCardKinds[] = {CardKind::Nengajo, CardKind::ShochuMimai, CardKind::KanchuMimai,
                                          CardKind::MochuHagaki, CardKind::NengajoJimai};
// "年賀状", "暑中見舞い", "寒中見舞い", "喪中はがき", "年賀状じまい".
std::string_view CardKindText(CardKind kind);
std::optional<CardKind> CardKindFromText(std::string_view text);

// Which of the seasonal cards went one way in one year.
struct CardSet {
    bool nengajo = false;
    bool shochuMimai = false;
    bool kanchuMimai = false;
    bool mochuHagaki = false;
    bool nengajoJimai = false;

    bool Has(CardKind kind) const;
    void Set(CardKind kind, bool present);
    bool Any() const { return nengajo || shochuMimai || kanchuMimai || mochuHagaki || nengajoJimai; }
    bool operator==(const CardSet&) const = default;
};

// The cards as their words joined by commas ("年賀状,寒中見舞い"), as the book stores them and
// exports write them; unknown words are ignored when reading.
std::string CardSetText(const CardSet& cards);
CardSet CardSetFromText(std::string_view text);

// One year of one contact: the household in mourning that year (no 年賀状 for the New Year that
// follows, see CardYearRules), cards sent and received.
struct YearRecord {
    bool mourning = false;
    CardSet sent;
    CardSet received;

    bool Empty() const { return !mourning && !sent.Any() && !received.Any(); }
    bool operator==(const YearRecord&) const = default;
};

// A telephone number or an e-mail address besides the first, with what the user calls it.
struct LabeledValue {
    std::string label;  // 自宅, 勤務先, 携帯, その他, the file's own word, or empty
    std::string value;

    bool operator==(const LabeledValue&) const = default;
};

// A postal address besides the one the cards go to.
struct PostalAddress {
    std::string label;
    std::string postalCode;
    std::string address1;
    std::string address2;
    std::string country;

    bool operator==(const PostalAddress&) const = default;
};

struct Contact {
    ContactId id = 0;  // 0 until the store has given it one

    std::string familyName;
    std::string givenName;
    std::string familyReading;  // フリガナ, as the user wrote it (katakana or hiragana)
    std::string givenReading;
    Honorific honorific = Honorific::Sama;
    std::vector<JointName> jointNames;

    std::string postalCode;  // seven digits, no hyphen, when the user gave one
    std::string address1;  // prefecture to block number
    std::string address2;  // building and room
    std::string country;  // empty for Japan

    std::string company;
    std::string department;
    std::string title;

    std::string telephone;
    std::string email;
    std::string memo;

    // The numbers, addresses and postal addresses after the first (whose labels are the fields
    // telephoneLabel, emailLabel and addressLabel of the field table).
    std::vector<LabeledValue> morePhones;
    std::vector<LabeledValue> moreEmails;
    std::vector<PostalAddress> moreAddresses;
    // The fields of the field table that no code reads by name, by their key (ContactFields).
    std::map<std::string, std::string, std::less<>> fields;

    // The vCard lines of other programs' properties the book does not model, as they came.
    std::vector<std::string> keptProperties;

    std::vector<std::string> groups;  // the user's own groups (家族, 友人, 仕事 ...), in the user's order
    std::map<int, YearRecord> history;  // by year (western calendar); years with nothing are left out

    // Family and given name with a space between them when both are there.
    std::string FullName() const;
    // Family and given reading, the same way.
    std::string FullReading() const;
    // The key that sorts contacts in gojūon order: of the reading, or of the name (then the
    // company) where no reading was given.
    std::string SortKey() const;
    // The record of one year (an empty one when nothing was kept).
    YearRecord Year(int year) const;
    bool InGroup(std::string_view group) const;

    bool operator==(const Contact&) const = default;
};
