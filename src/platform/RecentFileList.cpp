/*
 * Keeps an ordered list of paths in memory and moves it to and from numbered keys of one profile
 * section. Add and Remove change memory only, so WriteList has to follow before a change reaches
 * the profile.
 */
#include "platform/RecentFileList.h"

#include "model/ShiftJis.h"
#include "platform/ProfileFile.h"

namespace {
const std::string kSection = "Recent File List";

std::string EntryKey(int index)
{
    return "File" + std::to_string(index + 1);
}
}  // namespace

void RecentFileList::Add(const QString& path)
{
    // Removing first prevents duplicates: with A, B, C, adding C gives C, A, B.
    m_entries.removeAll(path);
    m_entries.prepend(path);
    while (m_entries.size() > m_size)
        m_entries.removeLast();
}

void RecentFileList::Remove(int index)
{
    if (index >= 0 && index < m_entries.size())
        m_entries.removeAt(index);
}

void RecentFileList::ReadList(const ProfileFile& profile)
{
    m_entries.clear();
    for (int i = 0; i < m_size; ++i) {
        const std::string value = profile.GetString(kSection, EntryKey(i), "");
        if (!value.empty())
            m_entries << QString::fromStdString(ShiftJisToUtf8Lossy(value));
    }
}

void RecentFileList::WriteList(ProfileFile& profile) const
{
    // Clears keys left from a longer list, which ReadList would otherwise bring back.
    profile.DeleteSection(kSection);
    for (int i = 0; i < m_entries.size(); ++i) {
        // A path the profile's code page cannot hold is left out rather than stored garbled.
        auto bytes = Utf8ToShiftJis(m_entries[i].toStdString());
        // A skipped path leaves a gap in the numbering, which ReadList passes over.
        if (bytes)
            profile.WriteString(kSection, EntryKey(i), *bytes);
    }
}
