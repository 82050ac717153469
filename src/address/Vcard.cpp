#include "address/Vcard.h"

#include <algorithm>
#include <cctype>

#include "address/ContactText.h"
#include "address/HistoryText.h"
#include "address/TextEncoding.h"
#include "address/Utf8.h"
#include "address/VcardLines.h"

namespace {

std::string Upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The iconv name for a CHARSET parameter.
std::string CharsetName(const std::string& charset)
{
    const std::string upper = Upper(charset);
    if (upper == "SHIFT_JIS" || upper == "SHIFT-JIS" || upper == "SJIS" || upper == "WINDOWS-31J" ||
        upper == "CP932" || upper == "MS_KANJI")
        return IconvName(TextEncoding::Cp932);
    return upper;
}

// The text of a property's value as UTF-8, before vCard unescaping.
std::string DecodedValue(const VcardProperty& property, ImportProblems& problems)
{
    const bool quotedPrintable = property.HasParameter("QUOTED-PRINTABLE") ||
                                 Upper(property.Parameter("ENCODING")) == "QUOTED-PRINTABLE";
    if (!quotedPrintable)
        return property.value;
    std::string bytes = DecodeQuotedPrintable(property.value, property.line, problems);
    const std::string charset = property.Parameter("CHARSET");
    if (charset.empty()) {
        if (IsValidUtf8(bytes))
            return bytes;
        const auto guessed = DetectEncoding(bytes);
        if (auto text = guessed ? ToUtf8(bytes, *guessed) : std::nullopt)
            return *text;
    } else {
        const std::string name = CharsetName(charset);
        if (name == "UTF-8" && IsValidUtf8(bytes))
            return bytes;
        for (TextEncoding encoding : {TextEncoding::Cp932, TextEncoding::EucJp})
            if (name == IconvName(encoding))
                if (auto text = ToUtf8(bytes, encoding))
                    return *text;
    }
    problems.push_back({property.line, ImportIssue::UnknownCharset, charset});
    return EncodeUtf8(DecodeUtf8(bytes));
}

std::string Part(const std::vector<std::string>& parts, size_t index)
{
    return index < parts.size() ? parts[index] : std::string();
}

void SetIfEmpty(std::string& field, const std::string& value)
{
    if (field.empty())
        field = value;
}

// One card being read: the contact and what only the end of the card decides.
struct CardInProgress {
    Contact contact;
    std::string fullName;
    bool haveAddress = false;
    size_t line = 0;
};

void ApplyProperty(CardInProgress& card, const VcardProperty& property, const std::string& value,
                   ImportProblems& problems)
{
    Contact& c = card.contact;
    const std::string& name = property.name;
    if (name == "N") {
        const auto parts = SplitVcardValue(value, ';');
        c.familyName = Part(parts, 0);
        c.givenName = Part(parts, 1);
        const std::string sortAs = property.Parameter("SORT-AS");
        if (!sortAs.empty()) {
            const auto readings = SplitVcardValue(sortAs, ',');
            SetIfEmpty(c.familyReading, Part(readings, 0));
            SetIfEmpty(c.givenReading, Part(readings, 1));
        }
    } else if (name == "FN") {
        card.fullName = UnescapeVcardText(value);
    } else if (name == "SOUND" && property.HasParameter("X-IRMC-N")) {
        const auto parts = SplitVcardValue(value, ';');
        SetIfEmpty(c.familyReading, Part(parts, 0));
        SetIfEmpty(c.givenReading, Part(parts, 1));
    } else if (name == "X-PHONETIC-LAST-NAME") {
        c.familyReading = UnescapeVcardText(value);
    } else if (name == "X-PHONETIC-FIRST-NAME") {
        c.givenReading = UnescapeVcardText(value);
    } else if (name == "ADR" && !card.haveAddress) {
        // post office box; extended address; street; locality; region; postal code; country
        const auto parts = SplitVcardValue(value, ';');
        c.address1 = Part(parts, 4) + Part(parts, 3) + Part(parts, 2);
        c.address2 = Part(parts, 1).empty() ? Part(parts, 0) : Part(parts, 1);
        c.postalCode = PostalCodeDigits(Part(parts, 5));
        card.haveAddress = true;
    } else if (name == "ORG") {
        const auto parts = SplitVcardValue(value, ';');
        c.company = Part(parts, 0);
        for (size_t i = 1; i < parts.size(); ++i)
            c.department += (c.department.empty() || parts[i].empty() ? "" : " ") + parts[i];
    } else if (name == "TITLE") {
        c.title = UnescapeVcardText(value);
    } else if (name == "TEL") {
        SetIfEmpty(c.telephone, UnescapeVcardText(value));
    } else if (name == "EMAIL") {
        SetIfEmpty(c.email, UnescapeVcardText(value));
    } else if (name == "NOTE") {
        c.memo = UnescapeVcardText(value);
    } else if (name == "CATEGORIES") {
        for (std::string& group : SplitVcardValue(value, ','))
            if (!group.empty() && !c.InGroup(group))
                c.groups.push_back(std::move(group));
    } else if (name == "X-HAGIRO-HONORIFIC") {
        if (const auto honorific = HonorificFromText(UnescapeVcardText(value)))
            c.honorific = *honorific;
        else
            problems.push_back({property.line, ImportIssue::BadValue, value});
    } else if (name == "X-HAGIRO-JOINT") {
        const auto parts = SplitVcardValue(value, ';');
        const auto honorific = HonorificFromText(Part(parts, 4));
        if (!honorific)
            problems.push_back({property.line, ImportIssue::BadValue, value});
        c.jointNames.push_back({Part(parts, 0), Part(parts, 1), Part(parts, 2), Part(parts, 3),
                                honorific.value_or(Honorific::Sama)});
    } else if (name == "X-HAGIRO-YEAR") {
        const auto year = YearFromText(UnescapeVcardText(value));
        if (year && !year->second.Empty())
            c.history[year->first] = year->second;
        else
            problems.push_back({property.line, ImportIssue::BadValue, value});
    }
}

void FinishCard(CardInProgress& card, std::vector<Contact>& contacts, ImportProblems& problems)
{
    Contact& c = card.contact;
    if (c.familyName.empty() && c.givenName.empty() && !card.fullName.empty() && card.fullName != c.company) {
        auto [family, given] = SplitFullName(card.fullName);
        c.familyName = family;
        c.givenName = given;
    }
    if (c.familyName.empty() && c.givenName.empty() && c.company.empty() && c.address1.empty()) {
        problems.push_back({card.line, ImportIssue::EmptyContact, {}});
        return;
    }
    contacts.push_back(std::move(c));
}

// Text of the whole file as UTF-8; raw Shift-JIS would hide backslashes and semicolons in its
// second bytes, so the file is converted before its lines are split.
std::optional<std::string> FileText(std::string_view bytes, ImportProblems& problems)
{
    const auto encoding = DetectEncoding(bytes);
    std::optional<std::string> text = encoding ? ToUtf8(bytes, *encoding) : std::nullopt;
    if (!text)
        problems.push_back({1, ImportIssue::UnknownEncoding, {}});
    return text;
}

// Appends "NAME:value" folded at 75 bytes without splitting a character.
void AppendFolded(std::string& out, const std::string& line)
{
    size_t start = 0;
    size_t limit = 75;
    while (line.size() - start > limit) {
        size_t end = start + limit;
        while (end > start && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80)
            --end;
        out.append(line, start, end - start);
        out += "\r\n ";
        start = end;
        limit = 74;
    }
    out.append(line, start, std::string::npos);
    out += "\r\n";
}

std::string WithoutQuotes(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '"'), text.end());
    return text;
}

void AppendCard(std::string& out, const Contact& c)
{
    auto line = [&out](const std::string& text) { AppendFolded(out, text); };
    auto text = [&line](const char* name, const std::string& value) {
        if (!value.empty())
            line(std::string(name) + ":" + EscapeVcardText(value));
    };
    line("BEGIN:VCARD");
    line("VERSION:4.0");
    line("FN:" + EscapeVcardText(c.FullName().empty() ? c.company : c.FullName()));
    std::string n = "N";
    if (!c.familyReading.empty() || !c.givenReading.empty())
        n += ";SORT-AS=\"" + WithoutQuotes(c.familyReading) + "," + WithoutQuotes(c.givenReading) + "\"";
    line(n + ":" + EscapeVcardText(c.familyName) + ";" + EscapeVcardText(c.givenName) + ";;;");
    // Both, whenever there is a reading: they carry it exactly where SORT-AS cannot (commas).
    if (!c.familyReading.empty() || !c.givenReading.empty()) {
        line("X-PHONETIC-LAST-NAME:" + EscapeVcardText(c.familyReading));
        line("X-PHONETIC-FIRST-NAME:" + EscapeVcardText(c.givenReading));
    }
    line("X-HAGIRO-HONORIFIC:" + EscapeVcardText(HonorificCell(c.honorific)));
    for (const JointName& joint : c.jointNames)
        line("X-HAGIRO-JOINT:" + EscapeVcardText(joint.familyName) + ";" + EscapeVcardText(joint.givenName) + ";" +
             EscapeVcardText(joint.familyReading) + ";" + EscapeVcardText(joint.givenReading) + ";" +
             EscapeVcardText(HonorificCell(joint.honorific)));
    if (!c.postalCode.empty() || !c.address1.empty() || !c.address2.empty())
        line("ADR:;" + EscapeVcardText(c.address2) + ";" + EscapeVcardText(c.address1) + ";;;" +
             EscapeVcardText(c.postalCode) + ";");
    if (!c.company.empty() || !c.department.empty())
        line("ORG:" + EscapeVcardText(c.company) + ";" + EscapeVcardText(c.department));
    text("TITLE", c.title);
    text("TEL", c.telephone);
    text("EMAIL", c.email);
    text("NOTE", c.memo);
    if (!c.groups.empty()) {
        std::string categories;
        for (const std::string& group : c.groups)
            categories += (categories.empty() ? "" : ",") + EscapeVcardText(group);
        line("CATEGORIES:" + categories);
    }
    for (const auto& [year, record] : c.history)
        if (!record.Empty())
            text("X-HAGIRO-YEAR", YearText(year, record));
    line("END:VCARD");
}

}  // namespace

std::vector<Contact> ContactsFromVcard(std::string_view bytes, ImportProblems& problems)
{
    std::vector<Contact> contacts;
    const std::optional<std::string> text = FileText(bytes, problems);
    if (!text)
        return contacts;
    std::optional<CardInProgress> card;
    for (const VcardProperty& property : SplitVcardLines(*text, problems)) {
        const std::string value = property.name == "BEGIN" || property.name == "END" ? Upper(property.value) : "";
        if (property.name == "BEGIN" && value == "VCARD") {
            if (card) {
                problems.push_back({card->line, ImportIssue::UnclosedCard, {}});
                FinishCard(*card, contacts, problems);
            }
            card = CardInProgress{};
            card->line = property.line;
        } else if (property.name == "END" && value == "VCARD" && card) {
            FinishCard(*card, contacts, problems);
            card.reset();
        } else if (!card) {
            problems.push_back({property.line, ImportIssue::OutsideCard, property.name});
        } else {
            ApplyProperty(*card, property, WithLfBreaks(DecodedValue(property, problems)), problems);
        }
    }
    if (card) {
        problems.push_back({card->line, ImportIssue::UnclosedCard, {}});
        FinishCard(*card, contacts, problems);
    }
    return contacts;
}

std::string VcardFromContacts(const std::vector<Contact>& contacts)
{
    std::string out;
    for (const Contact& contact : contacts)
        AppendCard(out, contact);
    return out;
}

bool LooksLikeVcard(std::string_view bytes)
{
    if (HasUtf8Bom(bytes))
        bytes.remove_prefix(kUtf8Bom.size());
    while (!bytes.empty() && std::isspace(static_cast<unsigned char>(bytes.front())))
        bytes.remove_prefix(1);
    return Upper(std::string(bytes.substr(0, 11))) == "BEGIN:VCARD";
}
