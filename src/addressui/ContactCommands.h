#pragma once
// The address book's changes as undoable commands: each one changes the store in one
// transaction and tells the window the outcome, which shows the store again (or the failure;
// a failed change leaves the book as it was).

#include <QUndoCommand>

#include <functional>

#include "address/AddressStore.h"

// Told after every change (done or undone) with its outcome; the window reloads and reports.
using StoreChanged = std::function<void(const StoreStatus& status, ContactId focus)>;

// Runs a write, and once more when another program held the book past the busy timeout.
StoreStatus RetriedWhenBusy(const std::function<StoreStatus()>& write);

// A contact put into the book or taken out of it; Add and Delete are the two directions.
class ContactPresenceCommand : public QUndoCommand {
protected:
    ContactPresenceCommand(const QString& text, AddressStore& store, Contact contact, StoreChanged changed);
    // Stores the contact: new the first time (the store gives the id), under its id afterwards.
    StoreStatus Put();
    StoreStatus Take();

private:
    AddressStore& m_store;
    Contact m_contact;
    StoreChanged m_changed;
};

class AddContactCommand : public ContactPresenceCommand {
public:
    AddContactCommand(AddressStore& store, Contact contact, StoreChanged changed);
    void redo() override;
    void undo() override { Take(); }
};

class DeleteContactCommand : public ContactPresenceCommand {
public:
    DeleteContactCommand(AddressStore& store, Contact contact, StoreChanged changed);
    void redo() override;
    void undo() override { Put(); }
};

class EditContactCommand : public QUndoCommand {
public:
    EditContactCommand(AddressStore& store, Contact before, Contact after, StoreChanged changed);
    void redo() override;
    void undo() override;

private:
    AddressStore& m_store;
    Contact m_before;
    Contact m_after;
    StoreChanged m_changed;
};

// Two contacts made one (a duplicate merged): the merged contact under the kept one's id, the
// other taken out; undone by putting both back as they were.
class MergeContactsCommand : public QUndoCommand {
public:
    MergeContactsCommand(AddressStore& store, Contact kept, Contact other, Contact merged, StoreChanged changed);
    void redo() override;
    void undo() override;

private:
    AddressStore& m_store;
    Contact m_kept;
    Contact m_other;
    Contact m_merged;
    StoreChanged m_changed;
};

// A whole import as one step: done when it is pushed (the import wrote the book), undone by
// taking out what it added and putting back what it merged into.
class ImportContactsCommand : public QUndoCommand {
public:
    ImportContactsCommand(const QString& fileName, AddressStore& store, ImportChanges changes, StoreChanged changed);
    void redo() override;
    void undo() override;

private:
    AddressStore& m_store;
    ImportChanges m_changes;
    StoreChanged m_changed;
    bool m_inBook = true;
};
