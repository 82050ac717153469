/*
 * Each command keeps whole contacts by value and writes them to the store through RetriedWhenBusy,
 * then hands the outcome to the StoreChanged callback with the id to focus, or 0 for none. A redo
 * that fails marks the add, delete, edit or merge command obsolete, while the import command keeps
 * a flag telling whether its contacts are in the book. The store is held by reference and must
 * outlive the commands.
 */
#include "addressui/ContactCommands.h"

#include <QCursor>
#include <QGuiApplication>
#include <QString>

namespace {

QString NameOf(const Contact& contact)
{
    return QString::fromStdString(contact.FullName().empty() ? contact.company : contact.FullName());
}

// A change that did not reach the book is no step to undo.
void DropWhenFailed(QUndoCommand& command, const StoreStatus& status)
{
    // QUndoStack deletes an obsolete command once its redo has returned, so the step does not show
    // up in the history.
    if (!status.Ok())
        command.setObsolete(true);
}

}  // namespace

StoreStatus RetriedWhenBusy(const std::function<StoreStatus()>& write)
{
    // The write may run twice, so it must be repeatable; an error other than Busy is returned at
    // once.
    StoreStatus status = write();
    if (status.error == StoreError::Busy) {
        // The second wait is as long as the first: the pointer says the program is waiting.
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        status = write();
        QGuiApplication::restoreOverrideCursor();
    }
    return status;
}

ContactPresenceCommand::ContactPresenceCommand(const QString& text, AddressStore& store, Contact contact,
                                               StoreChanged changed)
    : QUndoCommand(text), m_store(store), m_contact(std::move(contact)), m_changed(std::move(changed))
{}

StoreStatus ContactPresenceCommand::Put()
{
    // Id 0 means the contact was never stored. An added contact goes in through Add and gets, say,
    // id 7; undo removes 7, and the next redo finds the id set and restores it under 7, so later
    // steps that name 7 still fit.
    const StoreStatus status =
        RetriedWhenBusy([this] { return m_contact.id == 0 ? m_store.Add(m_contact) : m_store.Restore(m_contact); });
    // The id is read after the write, so a contact just added is focused under its new id.
    m_changed(status, m_contact.id);
    return status;
}

StoreStatus ContactPresenceCommand::Take()
{
    // Only the id is needed here; m_contact stays whole so that Put can bring it back.
    const StoreStatus status = RetriedWhenBusy([this] { return m_store.Remove(m_contact.id); });
    m_changed(status, 0);
    return status;
}

AddContactCommand::AddContactCommand(AddressStore& store, Contact contact, StoreChanged changed)
    : ContactPresenceCommand(QStringLiteral("%1 の追加").arg(NameOf(contact)), store, std::move(contact),
                             std::move(changed))
{}

void AddContactCommand::redo()
{
    DropWhenFailed(*this, Put());
}

void DeleteContactCommand::redo()
{
    DropWhenFailed(*this, Take());
}

DeleteContactCommand::DeleteContactCommand(AddressStore& store, Contact contact, StoreChanged changed)
    : ContactPresenceCommand(QStringLiteral("%1 の削除").arg(NameOf(contact)), store, std::move(contact),
                             std::move(changed))
{}

// The base class is built before the members, so the text is made from the contact before it is
// moved into m_after.
EditContactCommand::EditContactCommand(AddressStore& store, Contact before, Contact after, StoreChanged changed)
    : QUndoCommand(QStringLiteral("%1 の変更").arg(NameOf(after))), m_store(store), m_before(std::move(before)),
      m_after(std::move(after)), m_changed(std::move(changed))
{}

void EditContactCommand::redo()
{
    const StoreStatus status = RetriedWhenBusy([this] { return m_store.Update(m_after); });
    // Marking the command obsolete does not delete it yet, so its members can still be used for
    // the callback.
    DropWhenFailed(*this, status);
    m_changed(status, m_after.id);
}

void EditContactCommand::undo()
{
    m_changed(RetriedWhenBusy([this] { return m_store.Update(m_before); }), m_before.id);
}

MergeContactsCommand::MergeContactsCommand(AddressStore& store, Contact kept, Contact other, Contact merged,
                                           StoreChanged changed)
    : QUndoCommand(QStringLiteral("%1 と %2 をまとめる").arg(NameOf(kept), NameOf(other))), m_store(store),
      m_kept(std::move(kept)), m_other(std::move(other)), m_merged(std::move(merged)), m_changed(std::move(changed))
{}

void MergeContactsCommand::redo()
{
    // The merged contact has the kept one's id and overwrites it, so only the other one is taken
    // out. Both changes go in one Replace, so the book is not left with half a merge.
    const StoreStatus status = RetriedWhenBusy([this] { return m_store.Replace({m_other.id}, {m_merged}); });
    DropWhenFailed(*this, status);
    m_changed(status, m_merged.id);
}

void MergeContactsCommand::undo()
{
    // Nothing to remove: the kept contact overwrites the merged one under the shared id, and the
    // other returns under its own.
    m_changed(RetriedWhenBusy([this] { return m_store.Replace({}, {m_kept, m_other}); }), m_kept.id);
}

ImportContactsCommand::ImportContactsCommand(const QString& fileName, AddressStore& store, ImportChanges changes,
                                             StoreChanged changed)
    : QUndoCommand(QStringLiteral("%1 の読み込み").arg(fileName)), m_store(store), m_changes(std::move(changes)),
      m_changed(std::move(changed))
{}

void ImportContactsCommand::redo()
{
    // Pushing a command runs redo at once, but the import is already in the book, so this first
    // call neither writes nor reports.
    if (m_inBook)
        return;
    // With two contacts added and one merged into, redo puts three back; undo removes the two by
    // id and puts back the one as it was before.
    std::vector<Contact> put = m_changes.added;
    put.insert(put.end(), m_changes.mergedAfter.begin(), m_changes.mergedAfter.end());
    const StoreStatus status = RetriedWhenBusy([&] { return m_store.Replace({}, put); });
    m_inBook = status.Ok();
    m_changed(status, 0);
}

void ImportContactsCommand::undo()
{
    std::vector<ContactId> added;
    for (const Contact& contact : m_changes.added)
        added.push_back(contact.id);
    const StoreStatus status = RetriedWhenBusy([&] { return m_store.Replace(added, m_changes.mergedBefore); });
    // After a failed undo the import is still in the book, so the flag stays true and a following
    // redo writes nothing.
    m_inBook = !status.Ok();
    m_changed(status, 0);
}
