/*
 * Keeps settings in an INI file that is handled as a list of byte lines. Each read loads the file
 * afresh, finds the section, then the key inside it. Each write loads it too, changes a copy of
 * the lines and saves the whole list if it differs, so comments, order and blank lines elsewhere
 * survive. Section and key names are compared without regard to ASCII case, in a way that respects
 * Shift-JIS double-byte characters.
 */
#include "platform/ProfileFile.h"

#include <QDir>
#include <QFileInfo>

#include <cstdlib>
#include <filesystem>
#include <span>
#include <vector>

#include "model/FileBytes.h"
#include "platform/SafeFileWrite.h"

namespace {

using Lines = std::vector<std::string>;

// The first byte of a Shift-JIS double-byte character. Its second byte may have the value of an
// ASCII letter.
bool IsSjisLead(unsigned char c)
{
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// ASCII letters folded to upper case; the trail bytes of double-byte characters are left alone.
std::string FoldCase(const std::string& text)
{
    std::string folded = text;
    for (size_t i = 0; i < folded.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(folded[i]);
        if (IsSjisLead(c)) {
            // Steps over the trail byte as well: in 0x83 0x61 the 0x61 is not the letter a, and
            // folding it would make two different characters compare equal.
            ++i;
            continue;
        }
        if (c >= 'a' && c <= 'z')
            folded[i] = static_cast<char>(c - 'a' + 'A');
    }
    return folded;
}

std::string Trim(const std::string& text)
{
    const char* blanks = " \t";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// A settings file far larger than any the program writes is not one.
constexpr size_t kMaxProfileBytes = 16u << 20;

// The file's lines; nothing when it is not there. False when it is there but cannot be read
// whole: then it must not be written either, or the lines not read would be lost.
bool LoadLines(const QString& path, Lines& lines)
{
    lines.clear();
    const std::string file = FilePathBytes(path);
    std::vector<uint8_t> bytes;
    std::string reason;
    if (ReadFileBytes(file, kMaxProfileBytes, bytes, reason) != FileReadResult::Ok) {
        std::error_code ec;
        // Being absent is the one read failure that counts as success, with no lines. If even the
        // existence check fails, ec is set and the answer is false; exists() must run first, since
        // it is what sets ec.
        return !std::filesystem::exists(file, ec) && !ec;
    }
    const std::string all(bytes.begin(), bytes.end());
    size_t start = 0;
    // Takes both LF and CRLF endings. A line break at the very end adds no empty line, but blank
    // lines in between are kept.
    while (start < all.size()) {
        size_t end = all.find('\n', start);
        std::string line = all.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return true;
}

// For reading, a file that cannot be read is treated like a missing one, so callers get their
// defaults.
Lines LoadLines(const QString& path)
{
    Lines lines;
    LoadLines(path, lines);
    return lines;
}

// Written whole through the one safe write, and only when it differs from what is there: a
// full disk then never costs the settings, and starting and quitting writes nothing new.
bool SaveLines(const QString& path, const Lines& before, const Lines& lines)
{
    if (lines == before)
        return true;
    // The folder may not exist yet at the first save.
    QDir().mkpath(QFileInfo(path).absolutePath());
    std::string text;
    // Every line is written with CRLF, so a file with bare LF endings is converted at its first
    // real change.
    for (const std::string& line : lines)
        text.append(line).append("\r\n");
    std::string reason;
    const auto* data = reinterpret_cast<const uint8_t*>(text.data());
    return WriteFileBytesAtomically(FilePathBytes(path), std::span<const uint8_t>(data, text.size()), reason);
}

// The section name when the line is a section header.
std::optional<std::string> SectionOf(const std::string& line)
{
    // Blanks around the brackets and the name are dropped, and text after the bracket is ignored:
    // "[ Main ] x" gives "Main". A missing closing bracket is accepted, so "[Main" gives the same.
    std::string trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() != '[')
        return std::nullopt;
    size_t close = trimmed.find(']');
    return Trim(trimmed.substr(1, close == std::string::npos ? std::string::npos : close - 1));
}

std::optional<std::string> KeyOf(const std::string& line)
{
    // A line such as ";a=1" has the key ";a", so an entry commented out this way is not found as
    // "a".
    size_t eq = line.find('=');
    if (eq == std::string::npos)
        return std::nullopt;
    return Trim(line.substr(0, eq));
}

// Where a section lies: its header line and one past its last line.
struct SectionSpan {
    size_t header;
    size_t end;
};

// The first section of that name wins; a later one with the same name is not looked at. For the
// lines "[A]", "x=1", "", "[B]" section A is {0, 3}, its trailing blank line included.
std::optional<SectionSpan> FindSection(const Lines& lines, const std::string& section)
{
    const std::string wanted = FoldCase(Trim(section));
    for (size_t i = 0; i < lines.size(); ++i) {
        auto name = SectionOf(lines[i]);
        if (!name || FoldCase(*name) != wanted)
            continue;
        size_t end = i + 1;
        while (end < lines.size() && !SectionOf(lines[end]))
            ++end;
        return SectionSpan{i, end};
    }
    return std::nullopt;
}

// As with sections, the first match counts. The search stays inside the span, so the same key in
// another section is not touched.
std::optional<size_t> FindKey(const Lines& lines, const SectionSpan& span, const std::string& key)
{
    const std::string wanted = FoldCase(Trim(key));
    for (size_t i = span.header + 1; i < span.end; ++i) {
        auto name = KeyOf(lines[i]);
        if (name && FoldCase(*name) == wanted)
            return i;
    }
    return std::nullopt;
}

std::string Unquote(const std::string& value)
{
    // The length check keeps a lone quote mark from counting as both ends. One matching pair is
    // removed, no more.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

}  // namespace

QString ProfileFile::DefaultPath()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/hagiro/HAGIRO.INI");
}

// Empty when the section or key is missing; a key with nothing after the equals sign gives an
// empty string instead, so GetString then returns that and not def.
std::optional<std::string> ProfileFile::Read(const std::string& section, const std::string& key) const
{
    const Lines lines = LoadLines(m_path);
    auto span = FindSection(lines, section);
    if (!span)
        return std::nullopt;
    auto at = FindKey(lines, *span, key);
    if (!at)
        return std::nullopt;
    const std::string& line = lines[*at];
    // FindKey accepts only lines with an equals sign, so find succeeds here. The first one splits
    // the line and the value may contain others. Trimming comes before unquoting, so blanks inside
    // the quotes survive.
    return Unquote(Trim(line.substr(line.find('=') + 1)));
}

std::string ProfileFile::GetString(const std::string& section, const std::string& key, const std::string& def) const
{
    return Read(section, key).value_or(def);
}

// def is used just when the key is missing. Reading stops at the first character that is no digit:
// "12abc" gives 12, "abc" gives 0, and "0x1F" gives 1 * 16 + 15 = 31.
int ProfileFile::GetInt(const std::string& section, const std::string& key, int def) const
{
    auto value = Read(section, key);
    if (!value)
        return def;
    const char* text = value->c_str();
    bool negative = *text == '-';
    if (negative)
        ++text;
    int base = 10;
    if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text += 2;
    }
    long long result = 0;
    for (; *text; ++text) {
        int digit = (*text >= '0' && *text <= '9')                                 ? *text - '0'
                    : base == 16 && (*text | 0x20) >= 'a' && (*text | 0x20) <= 'f' ? (*text | 0x20) - 'a' + 10
                                                                                   : -1;
        if (digit < 0)
            break;
        result = result * base + digit;
        // Stops before a long run of digits could overflow the long long. Values up to 0xFFFFFFFF
        // pass whole and wrap in the cast, so "0xFFFFFFFF" gives -1.
        if (result > 0xFFFFFFFFLL)
            break;
    }
    return static_cast<int>(negative ? -result : result);
}

// Returns false without writing when the existing file could not be read. The value is stored as
// given; one whose outer blanks matter has to come with quotes around it, since Read trims.
bool ProfileFile::WriteString(const std::string& section, const std::string& key, const std::string& value)
{
    Lines before;
    if (!LoadLines(m_path, before))
        return false;
    Lines lines = before;
    const std::string entry = Trim(key) + "=" + value;
    auto span = FindSection(lines, section);
    if (!span) {
        lines.push_back("[" + Trim(section) + "]");
        lines.push_back(entry);
        return SaveLines(m_path, before, lines);
    }
    if (auto at = FindKey(lines, *span, key)) {
        // The whole line is replaced, so the key takes on the caller's spelling.
        lines[*at] = entry;
        return SaveLines(m_path, before, lines);
    }
    // After the section's last non-blank line, so a blank line before the next section stays there.
    size_t insertAt = span->end;
    // For "[A]", "x=1", "", "[B]" the end 3 moves back to 2, and the entry lands right below
    // "x=1". The bound keeps it from moving above the header.
    while (insertAt > span->header + 1 && Trim(lines[insertAt - 1]).empty())
        --insertAt;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), entry);
    return SaveLines(m_path, before, lines);
}

bool ProfileFile::WriteInt(const std::string& section, const std::string& key, int value)
{
    return WriteString(section, key, std::to_string(value));
}

// A key or section that is not there counts as deleted: true, and the file is not written.
bool ProfileFile::DeleteKey(const std::string& section, const std::string& key)
{
    Lines before;
    if (!LoadLines(m_path, before))
        return false;
    Lines lines = before;
    auto span = FindSection(lines, section);
    if (!span)
        return true;
    auto at = FindKey(lines, *span, key);
    if (!at)
        return true;
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(*at));
    return SaveLines(m_path, before, lines);
}

bool ProfileFile::DeleteSection(const std::string& section)
{
    Lines before;
    if (!LoadLines(m_path, before))
        return false;
    Lines lines = before;
    auto span = FindSection(lines, section);
    if (!span)
        return true;
    // Takes the header and everything up to the next header, blank lines and comments included.
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(span->header),
                lines.begin() + static_cast<std::ptrdiff_t>(span->end));
    return SaveLines(m_path, before, lines);
}
