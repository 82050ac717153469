#include "address/AddressNames.h"

#include <algorithm>
#include <array>

#include "address/AddressFit.h"
#include "address/AddressText.h"
#include "address/Utf8.h"

namespace {

constexpr std::u32string_view kOnchu = U"御中";
constexpr std::u32string_view kSama = U"様";
// Between family and given name, and before the honorific.
constexpr double kGapEm = 0.5;
constexpr double kTitleScale = 0.5;

// Titles that honour by themselves, so that 様 after them says it twice (社長様).
constexpr std::array<std::u32string_view, 22> kHonouringTitles = {
    U"社長", U"会長", U"副社長", U"部長", U"課長", U"係長", U"次長", U"専務", U"常務", U"取締役", U"院長",
    U"所長", U"校長", U"教授", U"先生", U"理事長", U"支店長", U"局長", U"店長", U"署長", U"頭取", U"監督"};

std::u32string Text(const std::string& utf8)
{
    std::u32string text = DecodeUtf8(utf8);
    const auto notBlank = [](char32_t ch) { return !IsWhiteSpaceChar(ch); };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notBlank));
    text.erase(std::find_if(text.rbegin(), text.rend(), notBlank).base(), text.end());
    return text;
}

NamedPerson Named(const AddressPerson& person)
{
    return {Text(person.family), Text(person.given), Text(person.honorific)};
}

bool NamesSomeone(const AddressRecipient& recipient)
{
    return !Text(recipient.person.family).empty() || !Text(recipient.person.given).empty() || !recipient.joint.empty();
}

std::u32string AllNames(const AddressRecipient& recipient)
{
    std::u32string names = Text(recipient.person.family) + Text(recipient.person.given);
    for (const AddressPerson& joint : recipient.joint)
        names += U"、" + Text(joint.family) + Text(joint.given);
    return names;
}

RecipientNames OrganisationNames(const AddressRecipient& recipient, std::vector<AddressWarning>& warnings)
{
    const std::u32string company = Text(recipient.company);
    const std::u32string department = Text(recipient.department);
    RecipientNames names;
    if (department.empty() && company.empty()) {
        // The organisation's name was written where a person's would be.
        NamedPerson organisation = Named(recipient.person);
        organisation.honorific = kOnchu;
        names.people.push_back(organisation);
        return names;
    }
    names.people.push_back({{}, department.empty() ? company : department, std::u32string(kOnchu)});
    if (!department.empty() && !company.empty())
        names.beside.emplace_back(company, AddressPart::Company);
    if (NamesSomeone(recipient))
        warnings.push_back({AddressWarningKind::OnchuWithPerson, AddressPart::Name, EncodeUtf8(AllNames(recipient))});
    return names;
}

void FlagTitleWithSama(const NamedPerson& person, std::u32string_view title, std::vector<AddressWarning>& warnings)
{
    if (person.honorific != kSama && person.honorific != U"殿")
        return;
    std::u32string before = person.family + person.given;
    if (before.empty())
        before = title;
    for (const std::u32string_view word : kHonouringTitles) {
        if (before.ends_with(word)) {
            warnings.push_back({AddressWarningKind::TitleWithSama, AddressPart::Honorific,
                                EncodeUtf8(std::u32string(word) + person.honorific)});
            return;
        }
    }
}

} // namespace

RecipientNames ResolveRecipientNames(const AddressRecipient& recipient, std::vector<AddressWarning>& warnings)
{
    if (Text(recipient.person.honorific) == kOnchu)
        return OrganisationNames(recipient, warnings);
    RecipientNames names;
    names.title = Text(recipient.title);
    names.people.push_back(Named(recipient.person));
    for (const AddressPerson& joint : recipient.joint) {
        NamedPerson person = Named(joint);
        if (person.honorific == kOnchu) {
            warnings.push_back({AddressWarningKind::OnchuWithPerson, AddressPart::Honorific,
                                EncodeUtf8(person.family + person.given)});
            person.honorific = kSama;
        }
        names.people.push_back(person);
    }
    for (size_t i = 0; i < names.people.size(); ++i)
        FlagTitleWithSama(names.people[i], i == 0 ? std::u32string_view(names.title) : std::u32string_view(),
                          warnings);
    for (const auto& [text, part] : {std::pair{Text(recipient.company), AddressPart::Company},
                                     std::pair{Text(recipient.department), AddressPart::Department}}) {
        if (!text.empty())
            names.beside.emplace_back(text, part);
    }
    return names;
}

NameBlock::NameBlock(const std::vector<NamedPerson>& people, std::u32string_view title, AddressDirection direction)
    : m_direction(direction), m_title(PlainCells(title, direction))
{
    double honorificEm = 0;
    for (const NamedPerson& person : people) {
        m_people.push_back({PlainCells(person.family, direction), PlainCells(person.given, direction),
                            PlainCells(person.honorific, direction)});
        m_familyEm = std::max(m_familyEm, LengthEm(m_people.back().family));
        m_givenEm = std::max(m_givenEm, LengthEm(m_people.back().given));
        honorificEm = std::max(honorificEm, LengthEm(m_people.back().honorific));
    }
    m_titleEm = m_title.empty() ? 0 : LengthEm(m_title) * kTitleScale + kGapEm;
    const double familyGap = m_familyEm > 0 && m_givenEm > 0 ? kGapEm : 0;
    const double honorificGap = honorificEm > 0 ? kGapEm : 0;
    m_familyEm += familyGap;
    m_givenEm += honorificGap;
    m_lengthEm = m_titleEm + m_familyEm + m_givenEm + honorificEm;
}

void NameBlock::Fit(double nominal, double availableAlong, double maxAcross, double pitchFactor)
{
    m_pitchFactor = pitchFactor;
    const RunFit fit = FitRun(m_lengthEm, availableAlong, nominal);
    m_squeeze = fit.squeeze;
    const double lines = static_cast<double>(std::max<size_t>(m_people.size(), 1));
    m_size = std::min(fit.size, maxAcross / ((lines - 1) * pitchFactor + 1));
}

double NameBlock::AcrossMm() const
{
    return (static_cast<double>(std::max<size_t>(m_people.size(), 1)) - 1) * Pitch() + m_size;
}

void NameBlock::Place(double alongStart, double firstAcross, double acrossStep, const NameBlockParts& parts,
                      std::vector<AddressGlyph>& out) const
{
    const double em = m_size * m_squeeze;
    if (!m_title.empty())
        PlaceRun(m_title, m_direction, alongStart, firstAcross, m_size * kTitleScale, m_squeeze, parts.title, out);
    const double familyStart = alongStart + m_titleEm * em;
    const double givenStart = familyStart + m_familyEm * em;
    const double honorificStart = givenStart + m_givenEm * em;
    double across = firstAcross;
    for (const PersonCells& person : m_people) {
        PlaceRun(person.family, m_direction, familyStart, across, m_size, m_squeeze, parts.name, out);
        PlaceRun(person.given, m_direction, givenStart, across, m_size, m_squeeze, parts.name, out);
        PlaceRun(person.honorific, m_direction, honorificStart, across, m_size, m_squeeze, parts.honorific, out);
        across += acrossStep;
    }
}
