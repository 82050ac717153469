/*
 * Splits vCard text into properties and converts their values to and from plain text.
 * SplitVcardLines cuts the text into physical lines, joins folded lines and quoted-printable soft
 * breaks into logical ones, then divides each at its value colon into group, name, parameters and
 * value. That value is still encoded: where the parameters ask for it, it has to go through
 * DecodeQuotedPrintable before SplitVcardValue or UnescapeVcardText removes the backslashes. A
 * line without a value colon is reported and reading goes on.
 */
#include "address/VcardLines.h"

#include <algorithm>
#include <cctype>

namespace {

std::string Upper(std::string_view text)
{
    std::string out(text);
    // toupper is undefined for negative values other than EOF, so each byte passes through
    // unsigned char first; bytes beyond ASCII are negative where char is signed.
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

struct PhysicalLine {
    size_t number;
    std::string_view text;
};

std::vector<PhysicalLine> PhysicalLines(std::string_view text)
{
    std::vector<PhysicalLine> lines;
    size_t number = 1;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\r' && text[i] != '\n')
            continue;
        lines.push_back({number++, text.substr(start, i - start)});
        // Counted as two breaks, a CRLF would put an empty line between a property and its folded
        // continuation and so stop the joining.
        if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    return lines;
}

// Where the name and parameters end: the first colon outside a quoted parameter value.
size_t ValueColon(std::string_view line)
{
    // In X;P="a:b":1 the colon between a and b is skipped and the one after the closing quote is
    // returned.
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ':' && !quoted)
            return i;
    }
    return std::string_view::npos;
}

// Whether a logical line asks for quoted-printable, found as its physical lines are joined: the
// name and parameters are looked at once, when the value colon is reached, and a line without
// one yet is looked at only where it grew. A long run of soft line breaks so costs linear time.
class QuotedPrintableHead {
public:
    // Must be called with the same line, grown only at its end, since scanning resumes at
    // m_scanned. The caller removes a trailing "=" only after a true answer; by then the colon is
    // found and scanning is over, so no byte is missed.
    bool Asked(std::string_view line)
    {
        for (; !m_colonFound && m_scanned < line.size(); ++m_scanned) {
            if (line[m_scanned] == '"') {
                m_quoted = !m_quoted;
            } else if (line[m_scanned] == ':' && !m_quoted) {
                m_colonFound = true;
                m_asked = Upper(line.substr(0, m_scanned)).find("QUOTED-PRINTABLE") != std::string::npos;
            }
        }
        return m_asked;
    }

private:
    size_t m_scanned = 0;
    bool m_quoted = false;
    bool m_colonFound = false;
    bool m_asked = false;
};

// Splits at semicolons outside quotes: TYPE="a;b";pref gives ("TYPE", "a;b") and ("", "PREF"). A
// value after "=" keeps its case and loses its quotes, while a bare one is put in upper case so
// that it can be compared with an upper-case key.
void ParseParameters(std::string_view text, VcardProperty& property)
{
    while (!text.empty()) {
        size_t end = 0;
        bool quoted = false;
        for (; end < text.size(); ++end) {
            if (text[end] == '"')
                quoted = !quoted;
            else if (text[end] == ';' && !quoted)
                break;
        }
        const std::string_view parameter = text.substr(0, end);
        text = end < text.size() ? text.substr(end + 1) : std::string_view();
        const size_t equals = parameter.find('=');
        if (equals == std::string_view::npos) {
            property.parameters.emplace_back("", Upper(parameter));
            continue;
        }
        std::string value(parameter.substr(equals + 1));
        value.erase(std::remove(value.begin(), value.end(), '"'), value.end());
        property.parameters.emplace_back(Upper(parameter.substr(0, equals)), value);
    }
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

}  // namespace

// The first match wins, so of a parameter given twice only the first value is returned.
std::string VcardProperty::Parameter(std::string_view key) const
{
    for (const auto& [name, value] : parameters) {
        if (name == key)
            return value;
        if (name.empty() && value == key)
            return value;
    }
    return {};
}

bool VcardProperty::HasParameter(std::string_view key) const
{
    return std::any_of(parameters.begin(), parameters.end(),
                       [&](const auto& p) { return p.first == key || (p.first.empty() && p.second == key); });
}

std::vector<VcardProperty> SplitVcardLines(std::string_view text, ImportProblems& problems)
{
    const std::vector<PhysicalLine> lines = PhysicalLines(text);
    std::vector<VcardProperty> properties;
    for (size_t i = 0; i < lines.size();) {
        const size_t number = lines[i].number;
        std::string logical(lines[i++].text);
        QuotedPrintableHead quotedPrintable;
        for (;;) {
            if (i < lines.size() && !lines[i].text.empty() && (lines[i].text[0] == ' ' || lines[i].text[0] == '\t')) {
                // A fold takes away exactly one blank; a second one belongs to the value, so "a"
                // followed by "  b" becomes "a b".
                logical.append(lines[i++].text.substr(1));
            } else if (i < lines.size() && !logical.empty() && logical.back() == '=' &&
                       quotedPrintable.Asked(logical)) {
                logical.pop_back();  // a quoted-printable soft line break
                std::string_view next = lines[i++].text;
                while (!next.empty() && (next.front() == ' ' || next.front() == '\t'))
                    next.remove_prefix(1);
                logical.append(next);
            } else {
                break;
            }
        }
        if (logical.empty())
            continue;
        const size_t colon = ValueColon(logical);
        if (colon == std::string::npos) {
            problems.push_back({number, ImportIssue::MissingColon, logical.substr(0, 40)});
            continue;
        }
        VcardProperty property;
        property.line = number;
        std::string_view head = std::string_view(logical).substr(0, colon);
        const size_t semicolon = head.find(';');
        std::string_view name = head.substr(0, semicolon);
        // A line folded onto an empty one begins with blanks: it is the property it names.
        name.remove_prefix(std::min(name.size(), name.find_first_not_of(" \t")));
        // The last dot divides, so "item1.TEL" gives the group "item1" and the name "TEL".
        if (const size_t dot = name.rfind('.'); dot != std::string_view::npos) {
            property.group = std::string(name.substr(0, dot));
            name.remove_prefix(dot + 1);
        }
        property.name = Upper(name);
        if (semicolon != std::string_view::npos)
            ParseParameters(head.substr(semicolon + 1), property);
        property.value = logical.substr(colon + 1);
        // Moved only now, because head and name are views into logical and the value is copied out
        // of it.
        property.raw = std::move(logical);
        properties.push_back(std::move(property));
    }
    return properties;
}

// "=3D" becomes 3 * 16 + 13 = 61, the character "=". In "=4G" the "=" is kept and reading goes on
// with "4", so the text comes out unchanged. Only the first broken escape of a value is reported.
std::string DecodeQuotedPrintable(std::string_view value, size_t line, ImportProblems& problems)
{
    std::string out;
    out.reserve(value.size());
    bool reported = false;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '=') {
            out.push_back(value[i]);
            continue;
        }
        const int high = i + 1 < value.size() ? HexDigit(value[i + 1]) : -1;
        const int low = i + 2 < value.size() ? HexDigit(value[i + 2]) : -1;
        if (high < 0 || low < 0) {
            if (!reported)
                problems.push_back({line, ImportIssue::BadQuotedPrintable, std::string(value.substr(i, 3))});
            reported = true;
            out.push_back('=');
            continue;
        }
        out.push_back(static_cast<char>(high * 16 + low));
        i += 2;
    }
    return out;
}

// A backslash and the character after it are copied as a pair, so an escaped separator does not
// split: "a\;b;c" at ";" gives "a;b" and "c". Unescaping waits until a part is complete. An empty
// value gives one empty part.
std::vector<std::string> SplitVcardValue(std::string_view value, char separator)
{
    std::vector<std::string> parts;
    std::string current;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) {
            current.push_back(value[i]);
            current.push_back(value[++i]);
        } else if (value[i] == separator) {
            parts.push_back(UnescapeVcardText(current));
            current.clear();
        } else {
            current.push_back(value[i]);
        }
    }
    parts.push_back(UnescapeVcardText(current));
    return parts;
}

// A backslash before a character other than n or N just disappears, and one at the very end is
// kept.
std::string UnescapeVcardText(std::string_view value)
{
    std::string out;
    out.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            out.push_back(value[i]);
            continue;
        }
        const char next = value[++i];
        out.push_back(next == 'n' || next == 'N' ? '\n' : next);
    }
    return out;
}

// A raw line feed would end the physical line, so it is written as a backslash and "n". Commas and
// semicolons are escaped too, which lets the result stand as one component of a structured value.
std::string EscapeVcardText(std::string_view value)
{
    std::string out;
    out.reserve(value.size());
    for (char c : value) {
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        if (c == '\\' || c == ',' || c == ';')
            out.push_back('\\');
        out.push_back(c);
    }
    return out;
}
