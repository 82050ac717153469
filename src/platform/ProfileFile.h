#pragma once
// A private profile (INI) file with the semantics programs expect of Windows profile functions:
// sections and keys match without regard to ASCII case, every write goes to the file at once,
// lines the program does not touch (comments, other sections, odd lines) are kept as they are,
// values and names are Shift-JIS bytes, lines end in CR LF.

#include <QString>

#include <optional>
#include <string>

class ProfileFile {
public:
    explicit ProfileFile(QString path) : m_path(std::move(path)) {}

    // $XDG_CONFIG_HOME/hagiro/HAGIRO.INI, ~/.config/hagiro/HAGIRO.INI without the variable.
    static QString DefaultPath();

    const QString& Path() const { return m_path; }

    // The value with surrounding blanks and one pair of matching quotes removed, or nothing when
    // the section or key is absent.
    std::optional<std::string> Read(const std::string& section, const std::string& key) const;
    std::string GetString(const std::string& section, const std::string& key, const std::string& def) const;
    // Leading decimal (or 0x hexadecimal) digits of the value; a present value without digits is 0.
    int GetInt(const std::string& section, const std::string& key, int def) const;

    // Replace the key's value, or add the key at the end of its section, or add the section at
    // the end of the file. False when the file cannot be written (the old file stays).
    bool WriteString(const std::string& section, const std::string& key, const std::string& value);
    bool WriteInt(const std::string& section, const std::string& key, int value);
    bool DeleteKey(const std::string& section, const std::string& key);
    bool DeleteSection(const std::string& section);

private:
    QString m_path;
};
