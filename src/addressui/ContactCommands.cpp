#include "addressui/ContactCommands.h"

#include <QString>

namespace {

QString NameOf(const Contact& contact)
{
    return QString::fromStdString(contact.FullName().empty() ? contact.company : contact.FullName());
}

}  // namespace

ContactPresenceCommand::ContactPresenceCommand(const QString& text, AddressStore& store, Contact contact,
                                               StoreChanged changed)
    : QUndoCommand(text), m_store(store), m_contact(std::move(contact)), m_changed(std::move(changed))
{
}

void ContactPresenceCommand::Put()
{
    const StoreStatus status = m_contact.id == 0 ? m_store.Add(m_contact) : m_store.Restore(m_contact);
    m_changed(status, m_contact.id);
}

void ContactPresenceCommand::Take()
{
    m_changed(m_store.Remove(m_contact.id), 0);
}

AddContactCommand::AddContactCommand(AddressStore& store, Contact contact, StoreChanged changed)
    : ContactPresenceCommand(QStringLiteral("%1 の追加").arg(NameOf(contact)), store, std::move(contact),
                             std::move(changed))
{
}

DeleteContactCommand::DeleteContactCommand(AddressStore& store, Contact contact, StoreChanged changed)
    : ContactPresenceCommand(QStringLiteral("%1 の削除").arg(NameOf(contact)), store, std::move(contact),
                             std::move(changed))
{
}

EditContactCommand::EditContactCommand(AddressStore& store, Contact before, Contact after, StoreChanged changed)
    : QUndoCommand(QStringLiteral("%1 の変更").arg(NameOf(after))), m_store(store), m_before(std::move(before)),
      m_after(std::move(after)), m_changed(std::move(changed))
{
}

void EditContactCommand::redo()
{
    m_changed(m_store.Update(m_after), m_after.id);
}

void EditContactCommand::undo()
{
    m_changed(m_store.Update(m_before), m_before.id);
}
