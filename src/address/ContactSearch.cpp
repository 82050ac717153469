/*
 * Finds contacts by typed words, group and year. Reset folds each contact into one text and
 * Matches folds the query the same way, so matching is a plain substring search. m_texts runs
 * parallel to m_contacts by index, so after a change to the contacts Reset must run before
 * Matches, or the texts describe the old ones.
 */
#include "address/ContactSearch.h"

#include "address/CardYearRules.h"
#include "address/ContactFields.h"
#include "address/KanaFolding.h"

namespace {

// Runs of spaces give no empty words. A blank query gives no words at all, and Matches then keeps
// every contact that passes the group and year filters.
std::vector<std::string> Words(std::string_view folded)
{
    std::vector<std::string> words;
    size_t start = 0;
    while (start < folded.size()) {
        const size_t space = folded.find(' ', start);
        const size_t end = space == std::string_view::npos ? folded.size() : space;
        if (end > start)
            words.emplace_back(folded.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

}  // namespace

std::string SearchText(const Contact& c)
{
    std::string text;
    auto add = [&text](const std::string& field) {
        if (field.empty())
            return;
        text += FoldForSearch(field);
        // The line break ends each entry, so a word cannot match across the end of one field and
        // the start of the next.
        text += '\n';
    };
    for (const ContactFieldRow& field : ContactFields()) {
        if (!field.searched)
            continue;
        const std::string value = FieldText(c, field);
        add(value);
        // 1000001 goes in a second time as 100-0001, so either way of typing it matches.
        if (field.value == FieldValue::PostalCode && value.size() == 7)
            add(value.substr(0, 3) + "-" + value.substr(3));
    }
    // Names also joined without the space, so "山田太郎" finds 山田 太郎.
    add(c.familyName + c.givenName);
    add(c.familyReading + c.givenReading);
    for (const JointName& joint : c.jointNames)
        for (const std::string& field : {joint.familyName, joint.givenName, joint.familyReading, joint.givenReading})
            add(field);
    for (const std::string& group : c.groups)
        add(group);
    for (const auto* list : {&c.morePhones, &c.moreEmails})
        for (const LabeledValue& entry : *list)
            add(entry.value);
    for (const PostalAddress& address : c.moreAddresses)
        for (const std::string& part : {address.postalCode, address.address1, address.address2, address.country})
            add(part);
    return text;
}

bool PassesYearFilter(const Contact& contact, YearFilter filter, int year)
{
    switch (filter) {
    case YearFilter::All: return true;
    case YearFilter::Mourning: return InMourningFor(contact, year);
    case YearFilter::Sent: return contact.Year(year).sent.Any();
    case YearFilter::NotSent: return !contact.Year(year).sent.Any();
    case YearFilter::Received: return contact.Year(year).received.Any();
    case YearFilter::NeedsReply: return NeedsReply(contact, year);
    case YearFilter::SendKanchu: return SendKanchuMimaiTo(contact, year);
    }
    // Reached only by a value outside the enum, which filters nothing.
    return true;
}

void ContactSearch::Reset()
{
    m_texts.clear();
    m_texts.reserve(m_contacts.size());
    for (const Contact& contact : m_contacts)
        m_texts.push_back(SearchText(contact));
}

std::vector<size_t> ContactSearch::Matches(const ContactFilter& filter) const
{
    const std::vector<std::string> words = Words(FoldForSearch(filter.query));
    std::vector<size_t> matches;
    // The second bound keeps m_texts[i] in range when contacts were added since the last Reset;
    // those are not found until it runs again.
    for (size_t i = 0; i < m_contacts.size() && i < m_texts.size(); ++i) {
        const Contact& contact = m_contacts[i];
        if (!filter.group.empty() && !contact.InGroup(filter.group))
            continue;
        if (!PassesYearFilter(contact, filter.yearFilter, filter.year))
            continue;
        bool all = true;
        // Words are looked up independently, so they may stand in different fields and in any
        // order: a family name and a town together narrow the result.
        for (const std::string& word : words)
            if (m_texts[i].find(word) == std::string::npos) {
                all = false;
                break;
            }
        if (all)
            matches.push_back(i);
    }
    return matches;
}
