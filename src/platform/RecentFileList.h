#pragma once
// The most recently opened documents, newest first, kept in the profile's "Recent File List"
// section as File1 to File8.

#include <QString>
#include <QStringList>

class ProfileFile;

class RecentFileList {
public:
    explicit RecentFileList(int size) : m_size(size) {}

    // Moves the path to the top (paths compare exactly, as the file system does).
    void Add(const QString& path);
    void Remove(int index);
    const QStringList& Entries() const { return m_entries; }

    void ReadList(const ProfileFile& profile);
    void WriteList(ProfileFile& profile) const;

private:
    int m_size;
    QStringList m_entries;
};
