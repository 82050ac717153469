// What two-way sync keeps in the book: the items the book and the server last agreed on, the
// sync's settings and the conflicts left for the user; and the book's side of a sync plan.
#include "address/AddressStore.h"

namespace {

// The UIDs of the book's contacts, as the sync writes their lines (ContactUid).
constexpr char kKeptUids[] = "SELECT substr(line, 5) FROM kept_properties WHERE line LIKE 'UID:%'";

// Runs one statement with its values bound to ?1, ?2 and so on in list order. Only a first Step
// that ends in Done counts as success, so this suits statements that yield no rows; a SELECT that
// found a row would be reported as a failure.
bool Run(SqlDatabase& db, const std::string& sql, std::initializer_list<std::string_view> values)
{
    SqlStatement statement = db.Prepare(sql);
    if (!statement.Valid())
        return false;
    int parameter = 1;
    for (const std::string_view value : values)
        statement.Bind(parameter++, value);
    return statement.Step() == StepResult::Done;
}

// Where the uid already has a row, the whole row is replaced, so href, etag and base must all be
// filled in: a field left empty overwrites the stored one.
bool PutItem(SqlDatabase& db, const SyncItem& item)
{
    return Run(db, "INSERT OR REPLACE INTO sync_items (uid, href, etag, base) VALUES (?1, ?2, ?3, ?4)",
               {item.uid, item.href, item.etag, item.base});
}

// Deleting a uid that has no row still ends in Done, so forgetting an item twice succeeds.
bool DropItem(SqlDatabase& db, const std::string& uid)
{
    return Run(db, "DELETE FROM sync_items WHERE uid = ?1", {uid});
}

}  // namespace

// On ReadFailed, items may already hold the rows read before the failure, so the status has to be
// checked before they are used.
StoreStatus AddressStore::ReadSyncItems(std::vector<SyncItem>& items)
{
    items.clear();
    SqlStatement statement = m_db->Prepare("SELECT uid, href, etag, base FROM sync_items ORDER BY uid");
    if (!statement.Valid())
        return Failure(StoreError::ReadFailed);
    StepResult step;
    // The loop ends on Done and on an error alike; step is declared outside it so that the return
    // can tell a complete list from one cut short.
    while ((step = statement.Step()) == StepResult::Row)
        items.push_back({statement.Text(0), statement.Text(1), statement.Text(2), statement.Text(3)});
    return step == StepResult::Done ? StoreStatus{} : Failure(StoreError::ReadFailed);
}

StoreStatus AddressStore::SetSyncItem(const SyncItem& item)
{
    // Runs before the change, so that a backup made by the first write of the day still holds the
    // old item.
    if (StoreStatus ready = PrepareWrite(); !ready.Ok())
        return ready;
    return PutItem(*m_db, item) ? StoreStatus{} : Failure(StoreError::WriteFailed);
}

StoreStatus AddressStore::ForgetSyncItem(const std::string& uid)
{
    if (StoreStatus ready = PrepareWrite(); !ready.Ok())
        return ready;
    return DropItem(*m_db, uid) ? StoreStatus{} : Failure(StoreError::WriteFailed);
}

StoreStatus AddressStore::ForgetSyncState()
{
    if (StoreStatus ready = PrepareWrite(); !ready.Ok())
        return ready;
    // Of the settings only the token goes; the others, such as server and user, stay for the next
    // sync.
    return m_db->Exec("DELETE FROM sync_items; DELETE FROM sync_settings WHERE key = 'token'")
               ? StoreStatus{}
               : Failure(StoreError::WriteFailed);
}

// A missing key is no failure: Step gives Done, value stays cleared and the status is Ok. A caller
// therefore cannot tell a setting that was never written from one stored as an empty string.
StoreStatus AddressStore::ReadSyncSetting(const std::string& key, std::string& value)
{
    value.clear();
    SqlStatement statement = m_db->Prepare("SELECT value FROM sync_settings WHERE key = ?1");
    if (!statement.Valid())
        return Failure(StoreError::ReadFailed);
    statement.Bind(1, key);
    const StepResult step = statement.Step();
    if (step == StepResult::Row)
        value = statement.Text(0);
    return step == StepResult::Row || step == StepResult::Done ? StoreStatus{} : Failure(StoreError::ReadFailed);
}

StoreStatus AddressStore::WriteSyncSetting(const std::string& key, const std::string& value)
{
    if (StoreStatus ready = PrepareWrite(); !ready.Ok())
        return ready;
    return Run(*m_db, "INSERT OR REPLACE INTO sync_settings (key, value) VALUES (?1, ?2)", {key, value})
               ? StoreStatus{}
               : Failure(StoreError::WriteFailed);
}

// Each failing step returns before Commit. Failure reads the connection's last error while the
// return value is being built, which is before the destructor of transaction runs. The contacts
// are written before the conflicts are swept, because the sweep looks at the UID lines the book
// holds by then.
StoreStatus AddressStore::ApplySyncPlan(SyncPlan& plan)
{
    if (StoreStatus ready = PrepareWrite(); !ready.Ok())
        return ready;
    SqlTransaction transaction(*m_db);
    if (!transaction.Begun())
        return Failure(StoreError::WriteFailed);
    for (const ContactId id : plan.removeLocal)
        if (!TakeOut(id))
            return Failure(StoreError::WriteFailed);
    // An update is a removal followed by an insert under the same id. Insert takes a Contact it
    // may change, so it gets a copy and the plan's own contact stays as it was.
    for (const Contact& contact : plan.updateLocal) {
        Contact copy = contact;
        if (!TakeOut(contact.id) || !Insert(copy, true))
            return Failure(StoreError::WriteFailed);
    }
    // Inserted in place rather than from a copy, so that the new ids reach the caller through
    // plan. They count only if the whole plan returns Ok.
    for (Contact& contact : plan.addLocal)
        if (!Insert(contact, false))
            return Failure(StoreError::WriteFailed);
    for (const std::string& uid : plan.forgetItems)
        if (!DropItem(*m_db, uid))
            return Failure(StoreError::WriteFailed);
    for (const SyncItem& item : plan.setItems)
        if (!PutItem(*m_db, item))
            return Failure(StoreError::WriteFailed);
    // A conflict recorded here outlasts the sweep below only if both its uids have a UID line in
    // the book, including lines written earlier in this transaction.
    for (const SyncConflict& conflict : plan.conflicts)
        if (!Run(*m_db, "INSERT OR REPLACE INTO sync_conflicts (uid, copy_uid, name) VALUES (?1, ?2, ?3)",
                 {conflict.uid, conflict.copyUid, conflict.name}))
            return Failure(StoreError::WriteFailed);
    // A conflict whose two contacts are no longer both in the book was settled by the user.
    if (!m_db->Exec("DELETE FROM sync_conflicts WHERE uid NOT IN (" + std::string(kKeptUids) +
                    ") OR copy_uid NOT IN (" + kKeptUids + ")"))
        return Failure(StoreError::WriteFailed);
    return transaction.Commit() ? StoreStatus{} : Failure(StoreError::WriteFailed);
}

StoreStatus AddressStore::ReadSyncConflicts(std::vector<SyncConflict>& conflicts)
{
    conflicts.clear();
    SqlStatement statement = m_db->Prepare("SELECT uid, copy_uid, name FROM sync_conflicts ORDER BY name, uid");
    if (!statement.Valid())
        return Failure(StoreError::ReadFailed);
    StepResult step;
    while ((step = statement.Step()) == StepResult::Row)
        conflicts.push_back({statement.Text(0), statement.Text(1), statement.Text(2)});
    return step == StepResult::Done ? StoreStatus{} : Failure(StoreError::ReadFailed);
}
