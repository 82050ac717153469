#pragma once
// What a store of the address book (or of the postal codes) reports: done, or why not.

#include <string>

enum class StoreError {
    None,
    CannotOpen,  // the file cannot be opened or created, or is not a database
    NoBook,  // there is no book at the path, and nothing was created
    EmptyFile,  // the file is empty: no book, and it is left empty
    Damaged,  // SQLite finds the book damaged; it is not written
    ReadOnly,  // the book may only be read (file or folder not writable)
    Busy,  // another program held the book longer than the busy timeout
    NewerVersion,  // written by a newer hagiro; left untouched
    BackupFailed,  // the copy kept before a migration could not be written; nothing migrated
    MigrationFailed,
    ReadFailed,
    WriteFailed,  // the change was rolled back
    NotFound,
};

struct StoreStatus {
    StoreError error = StoreError::None;
    std::string detail;  // SQLite's or the system's own words, or the path concerned

    bool Ok() const { return error == StoreError::None; }
};
