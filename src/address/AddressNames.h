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
// (the department when there is one, else the company) and is never combined with 様; a company
// with no person named is addressed 御中; a title never takes 様 without a name between them,
// and a name that ends in an honouring title (田中社長) takes no 様 after it; the company and
// department otherwise stand beside the name, in that order. When 御中 meets a person, the
// choice says who the card is addressed to, and a warning says so.
struct RecipientNames {
    std::vector<NamedPerson> people;
    std::u32string title;
    std::vector<std::pair<std::u32string, AddressPart>> beside;
};

RecipientNames ResolveRecipientNames(const AddressRecipient& recipient, OnchuChoice choice,
                                     std::vector<AddressWarning>& warnings);

struct NameBlockParts {
    AddressPart title = AddressPart::Title;
    AddressPart name = AddressPart::Name;
    AddressPart honorific = AddressPart::Honorific;
};

class NameBlock {
public:
    NameBlock(const std::vector<NamedPerson>& people, std::u32string_view title, AddressDirection direction);

    // Compresses, then shrinks the block to fit availableAlong along the lines and maxAcross
    // across them (one line per person, pitchFactor sizes apart); many names are condensed
    // across (長体 / 平体) before they are set smaller than minSize.
    void Fit(double nominal, double availableAlong, double maxAcross, double pitchFactor, double minSize = 0);
    // Spaces the characters (均等割り), within limits, then grows them up to maxSize and maxAcross,
    // so that the block reaches targetAlong.
    void Reach(double targetAlong, double maxSize, double maxAcross);

    double Size() const { return m_size; }
    double LengthMm() const { return SpacedEm() * m_size * m_squeeze; }
    double AcrossMm() const;
    double LineWidth() const { return m_size * m_acrossScale; }  // across one person's line
    double Pitch() const { return m_size * m_pitchFactor * m_acrossScale; }

    // Each person's line from alongStart; the first centred across at firstAcross, the next ones
    // acrossStep further (negative: columns going left).
    void Place(double alongStart, double firstAcross, double acrossStep, const NameBlockParts& parts,
               std::vector<AddressGlyph>& out) const;

private:
    double SpacedEm() const
    {
        return m_lengthEm + m_tracking * static_cast<double>(m_familyChars + m_givenChars) + m_honorificGapEm;
    }
    double Lines() const;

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
    double m_acrossScale = 1;  // below 1: condensed across the lines
    double m_tracking = 0;  // ems added after each character of the names
    size_t m_familyChars = 0;  // the most characters of one person's family name
    size_t m_givenChars = 0;
    bool m_hasHonorific = false;
    double m_honorificGapEm = 0;  // added before the honorifics
};
