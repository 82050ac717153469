/*
 * Decides who a card is addressed to and sets that name block. ResolveRecipientNames chooses
 * between an organisation and people, settles the honorifics and returns the texts for the block
 * and for the columns beside it. A NameBlock then measures the people in ems of the name's size;
 * Fit finds a size and squeeze, Reach may stretch the result to a target length, and Place emits
 * the glyphs. Fit has to run before Reach and Place, which build on its size, squeeze and across
 * scale.
 */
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
// Spacing a name reaches for before it grows, and the most it takes once it may grow no more.
constexpr double kMaxTrackingEm = 0.5;
constexpr double kLastTrackingEm = 1.0;

// Titles that honour by themselves, so that 様 after them says it twice (社長様).
constexpr std::array<std::u32string_view, 22> kHonouringTitles = {
    U"社長", U"会長", U"副社長", U"部長", U"課長",   U"係長",   U"次長", U"専務", U"常務", U"取締役", U"院長",
    U"所長", U"校長", U"教授",   U"先生", U"理事長", U"支店長", U"局長", U"店長", U"署長", U"頭取",   U"監督"};

// Decodes and trims blanks at both ends, so a field of spaces alone counts as empty in the tests
// below.
std::u32string Text(const std::string& utf8)
{
    std::u32string text = DecodeUtf8(utf8);
    const auto notBlank = [](char32_t ch) { return !IsWhiteSpaceChar(ch); };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notBlank));
    // base() of the reverse iterator points just past the last character that is not blank, so the
    // erase removes only the tail; for an empty text both ends coincide.
    text.erase(std::find_if(text.rbegin(), text.rend(), notBlank).base(), text.end());
    return text;
}

NamedPerson Named(const AddressPerson& person)
{
    return {Text(person.family), Text(person.given), Text(person.honorific)};
}

// A joint entry counts as someone by its mere presence, even when its names are blank.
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

// The organisation with 御中: the department when there is one, the company beside it.
RecipientNames OrganisationNames(const AddressRecipient& recipient)
{
    const std::u32string company = Text(recipient.company);
    const std::u32string department = Text(recipient.department);
    RecipientNames names;
    // Reached when 御中 stands on a card with neither company nor department; the person fields then
    // supply the name.
    if (department.empty() && company.empty()) {
        // The organisation's name was written where a person's would be.
        NamedPerson organisation = Named(recipient.person);
        organisation.honorific = kOnchu;
        names.people.push_back(organisation);
        return names;
    }
    if (const std::u32string title = Text(recipient.title); !title.empty())
        names.beside.emplace_back(title, AddressPart::Title);
    // The company goes beside only when a department takes the main place; alone, it is the main
    // name itself and must not appear twice.
    if (!department.empty() && !company.empty())
        names.beside.emplace_back(company, AddressPart::Company);
    names.people.push_back({{}, department.empty() ? company : department, std::u32string(kOnchu)});
    return names;
}

// 様 after a name that is itself a title (田中社長, 代表取締役社長) honours twice: it is left off.
void DropDoubleHonorific(NamedPerson& person, std::u32string_view title, std::vector<AddressWarning>& warnings)
{
    // Only 様 and 殿 are dropped; other honorifics stay even after a title.
    if (person.honorific != kSama && person.honorific != U"殿")
        return;
    std::u32string before = person.family + person.given;
    if (before.empty())
        before = title;
    // Matches the end of the name and takes the first entry that fits, so 田中副社長 already matches 社長
    // and the warning reads 社長様.
    const auto word = std::find_if(kHonouringTitles.begin(), kHonouringTitles.end(),
                                   [&before](std::u32string_view title) { return before.ends_with(title); });
    if (word == kHonouringTitles.end())
        return;
    // The warning quotes the honorific, so it must be built before the honorific is cleared.
    warnings.push_back({AddressWarningKind::TitleWithSama, AddressPart::Honorific,
                        EncodeUtf8(std::u32string(*word) + person.honorific)});
    person.honorific.clear();
}

RecipientNames PersonNames(const AddressRecipient& recipient, std::vector<AddressWarning>& warnings)
{
    RecipientNames names;
    names.title = Text(recipient.title);
    NamedPerson first = Named(recipient.person);
    // No warning here: a main person with 御中 gets this far only through ResolveRecipientNames,
    // which has already given one. Joint names are not checked there, so the loop below warns for
    // each of them.
    if (first.honorific == kOnchu)
        first.honorific = kSama;
    if (first.family.empty() && first.given.empty() && !names.title.empty()) {
        // A title alone stands where the name would (ご担当者様); one that honours by itself
        // loses its 様 below.
        first.given = names.title;
        names.title.clear();
    }
    names.people.push_back(first);
    for (const AddressPerson& joint : recipient.joint) {
        NamedPerson person = Named(joint);
        if (person.honorific == kOnchu) {
            warnings.push_back({AddressWarningKind::OnchuWithPerson, AddressPart::Honorific,
                                EncodeUtf8(person.family + person.given)});
            person.honorific = kSama;
        }
        names.people.push_back(person);
    }
    // Runs after 御中 has been replaced, so a 様 put in its place is also dropped behind an honouring
    // title.
    for (size_t i = 0; i < names.people.size(); ++i)
        DropDoubleHonorific(names.people[i], i == 0 ? std::u32string_view(names.title) : std::u32string_view(),
                            warnings);
    for (const auto& [text, part] : {std::pair{Text(recipient.company), AddressPart::Company},
                                     std::pair{Text(recipient.department), AddressPart::Department}}) {
        if (!text.empty())
            names.beside.emplace_back(text, part);
    }
    return names;
}

}  // namespace

// A company or department without any name gets 御中 whatever honorific was entered. Without 御中 the
// people are addressed. With 御中 the organisation is, unless people are named as well: then the
// card is contradictory, a warning lists the names, and `choice` decides.
RecipientNames ResolveRecipientNames(const AddressRecipient& recipient, OnchuChoice choice,
                                     std::vector<AddressWarning>& warnings)
{
    const bool organisation = !Text(recipient.company).empty() || !Text(recipient.department).empty();
    const bool onchu = Text(recipient.person.honorific) == kOnchu;
    if (!NamesSomeone(recipient) && organisation)
        return OrganisationNames(recipient);
    if (!onchu)
        return PersonNames(recipient, warnings);
    if (!organisation || !NamesSomeone(recipient))
        return OrganisationNames(recipient);
    warnings.push_back({AddressWarningKind::OnchuWithPerson, AddressPart::Name, EncodeUtf8(AllNames(recipient))});
    return choice == OnchuChoice::Person ? PersonNames(recipient, warnings) : OrganisationNames(recipient);
}

// Takes the longest family name, given name and honorific over all people, so that joint names
// share the same starting points. For 田中 太郎 様 without a title the length is 2 + 0.5 + 2 + 0.5 + 1
// = 6 em.
NameBlock::NameBlock(const std::vector<NamedPerson>& people, std::u32string_view title, AddressDirection direction)
    : m_direction(direction), m_title(PlainCells(title, direction))
{
    double honorificEm = 0;
    for (const NamedPerson& person : people) {
        m_people.push_back({PlainCells(person.family, direction), PlainCells(person.given, direction),
                            PlainCells(person.honorific, direction)});
        const PersonCells& cells = m_people.back();
        m_familyEm = std::max(m_familyEm, LengthEm(cells.family));
        m_givenEm = std::max(m_givenEm, LengthEm(cells.given));
        honorificEm = std::max(honorificEm, LengthEm(cells.honorific));
        m_hasHonorific = m_hasHonorific || !cells.honorific.empty();
        m_familyChars = std::max(m_familyChars, cells.family.size());
        m_givenChars = std::max(m_givenChars, cells.given.size());
    }
    // The title is set at half size, so in ems of the name it counts half: 部長 takes 2 × 0.5 + 0.5
    // = 1.5 em.
    m_titleEm = m_title.empty() ? 0 : LengthEm(m_title) * kTitleScale + kGapEm;
    const double familyGap = m_familyEm > 0 && m_givenEm > 0 ? kGapEm : 0;
    const double honorificGap = honorificEm > 0 ? kGapEm : 0;
    // From here on both widths include the gap that follows them; Place relies on this and adds no
    // gap of its own.
    m_familyEm += familyGap;
    m_givenEm += honorificGap;
    m_lengthEm = m_titleEm + m_familyEm + m_givenEm + honorificEm;
}

// At least one, so that Lines() - 1 cannot go negative for a block without people.
double NameBlock::Lines() const
{
    return static_cast<double>(std::max<size_t>(m_people.size(), 1));
}

void NameBlock::Fit(double nominal, double availableAlong, double maxAcross, double pitchFactor, double minSize)
{
    m_pitchFactor = pitchFactor;
    const RunFit fit = FitRun(m_lengthEm, availableAlong, nominal);
    m_squeeze = fit.squeeze;
    const double acrossEm = (Lines() - 1) * pitchFactor + 1;
    m_acrossScale = 1;
    m_size = std::min(fit.size, maxAcross / acrossEm);
    if (m_size < minSize && fit.size > minSize) {
        m_acrossScale = std::max(kMinSqueeze, m_size / minSize);
        m_size = std::min(fit.size, maxAcross / (acrossEm * m_acrossScale));
    }
}

// Fills the target length by spacing first, then by size, then by more spacing, and never shrinks
// the name. Take 6 em and four characters at 10.5 mm: a target of 80 needs 0.40 em of tracking and
// keeps the size, while 100 would need 0.88, so the size grows to 100 / (6 + 4 × 0.5) = 12.5 with
// 0.5 em.
void NameBlock::Reach(double targetAlong, double maxSize, double maxAcross)
{
    const double chars = static_cast<double>(m_familyChars + m_givenChars);
    // Leaving when there are no characters also guards the division in trackingFor.
    if (chars == 0 || LengthMm() >= targetAlong)
        return;
    const auto trackingFor = [&](double size) { return (targetAlong / (size * m_squeeze) - m_lengthEm) / chars; };
    if (trackingFor(m_size) <= kMaxTrackingEm) {
        m_tracking = trackingFor(m_size);
        return;
    }
    const double acrossEm = ((Lines() - 1) * m_pitchFactor + 1) * m_acrossScale;
    const double grown = targetAlong / ((m_lengthEm + kMaxTrackingEm * chars) * m_squeeze);
    m_size = std::max(m_size, std::min({grown, maxSize, maxAcross / acrossEm}));
    // Recomputed for the new size: when maxSize or the width stopped the growth, the tracking may
    // now pass 0.5 em, up to kLastTrackingEm.
    m_tracking = std::min(kLastTrackingEm, trackingFor(m_size));
    // What spacing cannot fill stands before the honorifics, which end level with the address.
    if (m_hasHonorific)
        m_honorificGapEm = std::max(0.0, targetAlong / (m_size * m_squeeze) - SpacedEm());
}

double NameBlock::AcrossMm() const
{
    return (Lines() - 1) * Pitch() + m_size * m_acrossScale;
}

void NameBlock::Place(double alongStart, double firstAcross, double acrossStep, const NameBlockParts& parts,
                      std::vector<AddressGlyph>& out) const
{
    // An em along the line is shortened by the squeeze; every offset below, and the tracking in
    // millimetres, is measured in it.
    const double em = m_size * m_squeeze;
    const RunStyle style{m_size, m_squeeze, m_tracking * em, m_acrossScale};
    // The title is placed once, on the first person's line, and without tracking.
    if (!m_title.empty())
        PlaceRun(m_title, m_direction, alongStart, firstAcross, {m_size * kTitleScale, m_squeeze, 0, m_acrossScale},
                 parts.title, out);
    const double familyStart = alongStart + m_titleEm * em;
    // Uses the longest family name's character count, not each person's own, so with 田中 and 佐々木
    // both given names start after 3.5 em and three trackings.
    const double givenStart = familyStart + (m_familyEm + m_tracking * static_cast<double>(m_familyChars)) * em;
    const double honorificStart =
        givenStart + (m_givenEm + m_tracking * static_cast<double>(m_givenChars) + m_honorificGapEm) * em;
    double across = firstAcross;
    for (const PersonCells& person : m_people) {
        PlaceRun(person.family, m_direction, familyStart, across, style, parts.name, out);
        PlaceRun(person.given, m_direction, givenStart, across, style, parts.name, out);
        PlaceRun(person.honorific, m_direction, honorificStart, across, {m_size, m_squeeze, 0, m_acrossScale},
                 parts.honorific, out);
        across += acrossStep;
    }
}
