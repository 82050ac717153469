#pragma once
// What reading or writing a card file came to, as causes: the card layer decides nothing about
// words. The user's sentences are chosen in platform/CardFileMessages.

#include <cstddef>
#include <string>

enum class CardFileProblem {
    None,
    CannotOpen,  // the file could not be opened or read; reason says why
    NotWholeCard,  // it ended before the last record, or is far too large to be a card
    CannotSave,  // it could not be written; the old file is untouched; reason says why
};

struct CardFileResult {
    CardFileProblem problem = CardFileProblem::None;
    std::string path;  // the file as given (the file system's bytes)
    std::string reason;  // the system's reason (in Japanese for the common ones), or empty

    bool Ok() const { return problem == CardFileProblem::None; }
    explicit operator bool() const { return Ok(); }
};

// The pictures' edit block after the records, as a read found it.
enum class EditBlockStatus { Absent, Read, UnknownVersion, Damaged };

// What a whole read noticed. The card opens either way; the user is told.
struct CardReadFindings {
    size_t trailingBytes = 0;  // bytes left after the last record and our blocks
    bool valuesOutOfRange = false;  // an orientation or a slot state that no card holds
    // The pictures' edit block: of another version or damaged, the pictures show without it.
    EditBlockStatus editBlock = EditBlockStatus::Absent;
    // False when the further blocks ended in damage (those before it are kept).
    bool extensionBlocksWhole = true;

    // Such a file may not be a card file at all.
    bool MayNotBeCard() const { return trailingBytes != 0 || valuesOutOfRange; }
    // Something the card keeps beyond its records could not be used.
    bool BlocksLost() const
    {
        return editBlock == EditBlockStatus::UnknownVersion || editBlock == EditBlockStatus::Damaged ||
               !extensionBlocksWhole;
    }
};
