// The address book window's year ledger: received cards recorded by typing, and a new contact
// for a sender not in the book.
#include "addressui/AddressBookWindow.h"

#include "address/ContactMerge.h"
#include "addressui/AddressTableModel.h"
#include "addressui/ContactCommands.h"
#include "addressui/ContactForm.h"
#include "addressui/DuplicatesDialog.h"
#include "addressui/ReceivedCardsDialog.h"
#include "output/AddressRunTexts.h"

// The id is cleared after the copy, so the form does not carry the id of the contact the values
// were taken from.
void AddressBookWindow::NewContactFrom(const Contact& prefilled)
{
    NewContact();
    Contact contact = prefilled;
    contact.id = 0;
    m_form->SetContact(contact);
    // Nothing is stored yet; the flag is what makes MarkReceived and MergeDuplicates save these
    // values before they read the book.
    m_formDirty = true;
}

ReceivedCardsDialog* AddressBookWindow::OpenReceivedCards()
{
    if (!m_received) {
        m_received = new ReceivedCardsDialog(
            [this](ContactId id, int year, CardKind kind) { return MarkReceived(id, year, kind); },
            [this](const Contact& prefilled) { NewContactFrom(prefilled); }, this);
        m_received->setObjectName(QStringLiteral("receivedCards"));
        // Filled here only on creation; from then on ShowBookInLedger hands over the contacts
        // again.
        m_received->SetContacts(m_model->Contacts());
    }
    m_received->show();
    m_received->raise();
    m_received->activateWindow();
    return m_received;
}

QString AddressBookWindow::MarkReceived(ContactId id, int year, CardKind kind)
{
    // The contact is read from the store below, so an edit still in the form has to be saved
    // first, or the undo step would be built from old values.
    if (m_formDirty)
        SaveForm();
    Contact before;
    if (!m_store || !m_store->Read(id, before).Ok())
        return QStringLiteral("住所録から読めませんでした。");
    const std::string_view kindText = CardKindText(kind);
    const QString what = QStringLiteral("「%1」からの%2（%3年）")
                             .arg(ContactLabel(before), QString::fromUtf8(kindText.data(), kindText.size()))
                             .arg(year);
    // A second card of the same kind in the same year changes nothing, so it is answered in words
    // without adding an empty undo step.
    if (before.Year(year).received.Has(kind))
        return what + QStringLiteral("はもう記録してあります。");
    Contact after = before;
    after.history[year].received.Set(kind, true);
    // QUndoStack::push runs the command's redo at once, so the change is made within this call.
    m_undo->push(new EditContactCommand(*m_store, before, after, [this](const StoreStatus& status, ContactId focus) {
        OnStoreChanged(status, focus);
    }));
    return what + QStringLiteral("を記録しました。");
}

void AddressBookWindow::ShowBookInLedger()
{
    // Each dialog is null until first opened and gets the contacts then, so before that there is
    // nothing to refresh.
    if (m_received)
        m_received->SetContacts(m_model->Contacts());
    if (m_duplicates)
        m_duplicates->SetContacts(m_model->Contacts());
}

DuplicatesDialog* AddressBookWindow::OpenDuplicates()
{
    if (!m_duplicates) {
        m_duplicates = new DuplicatesDialog(
            [this](ContactId kept, ContactId other, const std::set<std::string>& fromOther) {
                MergeDuplicates(kept, other, fromOther);
            },
            this);
        m_duplicates->setObjectName(QStringLiteral("duplicates"));
    }
    m_duplicates->SetContacts(m_model->Contacts());
    m_duplicates->show();
    m_duplicates->raise();
    return m_duplicates;
}

void AddressBookWindow::MergeDuplicates(ContactId kept, ContactId other, const std::set<std::string>& fromOther)
{
    if (m_formDirty)
        SaveForm();
    Contact first;
    Contact second;
    // Both contacts must be read before a step is pushed; with no open book or a failed read, no
    // merge reaches the undo stack.
    if (!m_store || !m_store->Read(kept, first).Ok() || !m_store->Read(other, second).Ok())
        return;
    // Merged while both are still whole, because the command below takes them over by move.
    Contact merged = MergedPair(first, second, fromOther);
    m_undo->push(new MergeContactsCommand(
        *m_store, std::move(first), std::move(second), std::move(merged),
        [this](const StoreStatus& status, ContactId focus) { OnStoreChanged(status, focus); }));
}
