#pragma once
// The names on the card: who is named with which honorific after the conventions of Japanese
// mail, and the block they make, laid out so that for joint names the family name is written
// once, the given names start level and the honorifics line up with each other.

#include <string>
#include <vector>

#include "address/AddressCells.h"

struct NamedPerson {
    std::u32string family;
    std::u32string given;
    std::u32string honorific;
};

// The recipient's names once the conventions are applied: 御中 addresses the organisation alone
// (the department when there is one, else the company) and is never combined with 様; the
// company and department otherwise stand beside the name, in that order.
struct RecipientNames {
    std::vector<NamedPerson> people;
    std::u32string title;
    std::vector<std::pair<std::u32string, AddressPart>> beside;
};

RecipientNames ResolveRecipientNames(const AddressRecipient& recipient, std::vector<AddressWarning>& warnings);

struct NameBlockParts {
    AddressPart title = AddressPart::Title;
    AddressPart name = AddressPart::Name;
    AddressPart honorific = AddressPart::Honorific;
};

class NameBlock {
public:
    NameBlock(const std::vector<NamedPerson>& people, std::u32string_view title, AddressDirection direction);

    // Compresses, then shrinks the block to fit availableAlong along the lines and maxAcross
    // across them (one line per person, pitchFactor sizes apart).
    void Fit(double nominal, double availableAlong, double maxAcross, double pitchFactor);

    double Size() const { return m_size; }
    double LengthMm() const { return m_lengthEm * m_size * m_squeeze; }
    double AcrossMm() const;
    double Pitch() const { return m_size * m_pitchFactor; }

    // Each person's line from alongStart; the first centred across at firstAcross, the next ones
    // acrossStep further (negative: columns going left).
    void Place(double alongStart, double firstAcross, double acrossStep, const NameBlockParts& parts,
               std::vector<AddressGlyph>& out) const;

private:
    struct PersonCells {
        CellRun family;
        CellRun given;
        CellRun honorific;
    };

    AddressDirection m_direction;
    std::vector<PersonCells> m_people;
    CellRun m_title;
    double m_titleEm = 0;
    double m_familyEm = 0;
    double m_givenEm = 0;
    double m_lengthEm = 0;
    double m_size = 0;
    double m_squeeze = 1;
    double m_pitchFactor = 1;
};
