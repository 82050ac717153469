/*
 * Keeps contacts in an SQLite book, each as one row of contacts plus rows in six detail tables
 * that carry its id. Reading fetches the contact rows first and then hands the detail rows out
 * through a map from id to contact. A write calls PrepareWrite, opens a transaction, and reports
 * success only after the commit. A stored contact is changed by deleting its rows and inserting it
 * again under the same id, so Insert and WriteDetails serve new and changed contacts alike. Import
 * adds duplicate matching on top of these same steps.
 */
#include "address/AddressStore.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>
#include <utility>

#include "address/AddressSchema.h"
#include "address/ContactMerge.h"
#include "address/ContactRow.h"
#include "address/DuplicateCandidates.h"

namespace {

// Runs a detail query (contact id in column 0) and hands each row to the contact it belongs to.
template <typename Apply>
bool ReadDetails(SqlDatabase& db, const std::string& sql, std::unordered_map<ContactId, Contact*>& byId, Apply apply)
{
    // The map points at contacts owned by the caller, so they must stay where they are until the
    // query has ended.
    SqlStatement statement = db.Prepare(sql);
    if (!statement.Valid())
        return false;
    StepResult step;
    while ((step = statement.Step()) == StepResult::Row) {
        const auto found = byId.find(statement.Int(0));
        // A detail row whose contact is not in the map is passed over, not treated as an error.
        if (found != byId.end())
            apply(*found->second, statement);
    }
    // The loop also ends on an error, and only Done means that the last row was reached. On false,
    // some contacts may already have part of their details.
    return step == StepResult::Done;
}

// The kinds of contact_values: the lists of numbers and of e-mail addresses.
constexpr std::pair<const char*, std::vector<LabeledValue> Contact::*> kValueLists[] = {
    {"tel", &Contact::morePhones},
    {"email", &Contact::moreEmails},
};

std::vector<LabeledValue>* ValueList(Contact& contact, const std::string& kind)
{
    // The table pairs the stored kind with a member of Contact, and WriteDetails walks the same
    // table, so a kind added there is both written and read. A kind that is not listed gives null,
    // and its rows are then ignored.
    for (const auto& [name, list] : kValueLists)
        if (kind == name)
            return &(contact.*list);
    return nullptr;
}

bool ReadAllDetails(SqlDatabase& db, const std::string& where, std::unordered_map<ContactId, Contact*>& byId)
{
    // The same condition goes into each of the six queries: empty for the whole book, or a WHERE
    // on contact_id for one contact. Sorting by position brings the lists back in the order they
    // were written. The chain stops at the first query that fails.
    return ReadDetails(db,
                       "SELECT contact_id, family_name, given_name, family_reading, given_reading, honorific "
                       "FROM joint_names " +
                           where + " ORDER BY contact_id, position",
                       byId,
                       [](Contact& contact, const SqlStatement& row) {
                           // An honorific text that is not recognised falls back to Sama, which
                           // matches the column's default.
                           contact.jointNames.push_back({row.Text(1), row.Text(2), row.Text(3), row.Text(4),
                                                         HonorificFromText(row.Text(5)).value_or(Honorific::Sama)});
                       }) &&
           ReadDetails(db, "SELECT contact_id, name FROM contact_groups " + where + " ORDER BY contact_id, position",
                       byId,
                       [](Contact& contact, const SqlStatement& row) { contact.groups.push_back(row.Text(1)); }) &&
           ReadDetails(
               db, "SELECT contact_id, line FROM kept_properties " + where + " ORDER BY contact_id, position", byId,
               [](Contact& contact, const SqlStatement& row) { contact.keptProperties.push_back(row.Text(1)); }) &&
           ReadDetails(db,
                       "SELECT contact_id, kind, label, value FROM contact_values " + where +
                           " ORDER BY contact_id, kind, position",
                       byId,
                       [](Contact& contact, const SqlStatement& row) {
                           if (std::vector<LabeledValue>* list = ValueList(contact, row.Text(1)))
                               list->push_back({row.Text(2), row.Text(3)});
                       }) &&
           ReadDetails(
               db,
               "SELECT contact_id, label, postal_code, address1, address2, country FROM contact_addresses " + where +
                   " ORDER BY contact_id, position",
               byId,
               [](Contact& contact, const SqlStatement& row) {
                   contact.moreAddresses.push_back({row.Text(1), row.Text(2), row.Text(3), row.Text(4), row.Text(5)});
               }) &&
           ReadDetails(
               db, "SELECT contact_id, year, mourning, sent, received FROM history " + where, byId,
               [](Contact& contact, const SqlStatement& row) {
                   // History needs no ORDER BY, because the year itself is the key. A year that
                   // holds nothing is left out, just as WriteDetails writes no row for it.
                   YearRecord record{row.Int(2) != 0, CardSetFromText(row.Text(3)), CardSetFromText(row.Text(4))};
                   if (!record.Empty())
                       contact.history[static_cast<int>(row.Int(1))] = record;
               });
}

}  // namespace

std::filesystem::path DefaultAddressBookPath()
{
    // XDG_DATA_HOME comes first, then .local/share under HOME, then the current directory. A
    // variable that is set but empty counts as unset. With HOME=/home/u alone the result is
    // /home/u/.local/share/hagiro/addresses.sqlite3.
    std::filesystem::path base;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        base = data;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".local" / "share";
    else
        base = ".";
    return base / "hagiro" / "addresses.sqlite3";
}

// Follows the list of schema steps: seven later steps plus the first make 8. That list is a
// compile-time constant, so the order in which source files are initialised does not matter here.
const int AddressStore::kSchemaVersion = AddressSchemaVersion();

// The store takes over the database handle.
AddressStore::AddressStore(std::filesystem::path path, std::unique_ptr<SqlDatabase> db)
    : m_path(std::move(path)), m_db(std::move(db))
{}

StoreStatus AddressStore::ReadAll(std::vector<Contact>& contacts)
{
    contacts.clear();
    // The sort key is stored in the row, so SQLite can read in order through its index on
    // (sort_key, id). The id settles the order of contacts with equal keys.
    SqlStatement statement = m_db->Prepare("SELECT " + ContactColumns() + " FROM contacts ORDER BY sort_key, id");
    if (!statement.Valid())
        return Failure(StoreError::ReadFailed);
    StepResult step;
    while ((step = statement.Step()) == StepResult::Row)
        contacts.push_back(ContactFromRow(statement));
    if (step != StepResult::Done)
        return Failure(StoreError::ReadFailed);

    // Filled only once the vector is complete: a later push_back could move the contacts and leave
    // these pointers dangling.
    std::unordered_map<ContactId, Contact*> byId;
    byId.reserve(contacts.size());
    for (Contact& contact : contacts)
        byId[contact.id] = &contact;
    // Six queries cover the details of the whole book, however many contacts it has.
    if (!ReadAllDetails(*m_db, "", byId))
        return Failure(StoreError::ReadFailed);
    return {};
}

StoreStatus AddressStore::Read(ContactId id, Contact& contact)
{
    SqlStatement statement = m_db->Prepare("SELECT " + ContactColumns() + " FROM contacts WHERE id = ?1");
    if (!statement.Valid())
        return Failure(StoreError::ReadFailed);
    statement.Bind(1, id);
    const StepResult step = statement.Step();
    // The id is the primary key, so there is one row or none, and Done on the first step means no
    // such contact. In that case the caller's contact is left untouched.
    if (step == StepResult::Done)
        return {StoreError::NotFound, std::to_string(id)};
    if (step != StepResult::Row)
        return Failure(StoreError::ReadFailed);
    contact = ContactFromRow(statement);
    std::unordered_map<ContactId, Contact*> byId{{id, &contact}};
    // The condition is pasted into the SQL as text, which works without binding because the id is
    // a number.
    if (!ReadAllDetails(*m_db, "WHERE contact_id = " + std::to_string(id), byId))
        return Failure(StoreError::ReadFailed);
    return {};
}

StoreStatus AddressStore::ReadGroups(std::vector<std::string>& groups)
{
    groups.clear();
    // A group exists only as a name on its contacts, so it drops out of this list with its last
    // member. The order is SQLite's default comparison by bytes, not by reading.
    SqlStatement statement = m_db->Prepare("SELECT DISTINCT name FROM contact_groups ORDER BY name");
    if (!statement.Valid())
        return Failure(StoreError::ReadFailed);
    StepResult step;
    while ((step = statement.Step()) == StepResult::Row)
        groups.push_back(statement.Text(0));
    return step == StepResult::Done ? StoreStatus{} : Failure(StoreError::ReadFailed);
}

bool AddressStore::Insert(Contact& contact, bool keepId)
{
    // Built once from the field table and reused. Parameters 1 and 2 are the id and the sort key,
    // and the fields follow from 3; the binding loop below must walk the same table in the same
    // order.
    static const std::string sql = [] {
        std::string columns = "id, sort_key";
        std::string values = "?1, ?2";
        int parameter = 3;
        for (const ContactFieldRow& field : ContactFields()) {
            columns += ", " + std::string(field.column);
            values += ", ?" + std::to_string(parameter++);
        }
        return "INSERT INTO contacts (" + columns + ") VALUES (" + values + ")";
    }();
    SqlStatement statement = m_db->Prepare(sql);
    if (!statement.Valid())
        return false;
    // An unbound parameter is NULL, and SQLite then picks a new id for an INTEGER PRIMARY KEY.
    // With keepId the id must be free, or the insert fails.
    if (keepId)
        statement.Bind(1, contact.id);
    // Worked out afresh on each write, so the stored key follows the names.
    statement.Bind(2, contact.SortKey());
    int parameter = 3;
    for (const ContactFieldRow& field : ContactFields())
        statement.Bind(parameter++, StoredFieldText(contact, field));
    if (statement.Step() != StepResult::Done)
        return false;
    // The caller's contact gets its id here, before the details are written and the transaction is
    // committed. After a failure it may therefore hold an id that is not in the book.
    contact.id = m_db->LastInsertId();
    return WriteDetails(contact);
}

bool AddressStore::WriteDetails(const Contact& contact)
{
    // Expects that the contact has no detail rows yet: old ones would clash with the primary keys
    // on contact_id and position. The six statements are prepared up front, so one that is invalid
    // stops the work before any detail is written.
    SqlStatement joint = m_db->Prepare(
        "INSERT INTO joint_names (contact_id, position, family_name, given_name, family_reading, given_reading, "
        "honorific) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    SqlStatement group = m_db->Prepare("INSERT INTO contact_groups (contact_id, position, name) VALUES (?1, ?2, ?3)");
    SqlStatement kept = m_db->Prepare("INSERT INTO kept_properties (contact_id, position, line) VALUES (?1, ?2, ?3)");
    SqlStatement value = m_db->Prepare(
        "INSERT INTO contact_values (contact_id, kind, position, label, value) VALUES (?1, ?2, ?3, ?4, ?5)");
    SqlStatement address = m_db->Prepare(
        "INSERT INTO contact_addresses (contact_id, position, label, postal_code, address1, address2, country) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    SqlStatement year =
        m_db->Prepare("INSERT INTO history (contact_id, year, mourning, sent, received) VALUES (?1, ?2, ?3, ?4, ?5)");
    if (!joint.Valid() || !group.Valid() || !kept.Valid() || !value.Valid() || !address.Valid() || !year.Valid())
        return false;
    // Position is the index in the list and starts at 0 again for each list.
    int64_t position = 0;
    for (const JointName& name : contact.jointNames) {
        // A statement that has been stepped must be reset before it can be bound and run again.
        // The old bindings survive the reset, but each one is overwritten below.
        joint.Reset();
        joint.Bind(1, contact.id);
        joint.Bind(2, position++);
        joint.Bind(3, name.familyName);
        joint.Bind(4, name.givenName);
        joint.Bind(5, name.familyReading);
        joint.Bind(6, name.givenReading);
        joint.Bind(7, HonorificText(name.honorific));
        if (joint.Step() != StepResult::Done)
            return false;
    }
    position = 0;
    for (const std::string& name : contact.groups) {
        group.Reset();
        group.Bind(1, contact.id);
        group.Bind(2, position++);
        group.Bind(3, name);
        if (group.Step() != StepResult::Done)
            return false;
    }
    position = 0;
    for (const std::string& line : contact.keptProperties) {
        kept.Reset();
        kept.Bind(1, contact.id);
        kept.Bind(2, position++);
        kept.Bind(3, line);
        if (kept.Step() != StepResult::Done)
            return false;
    }
    for (const auto& [kind, list] : kValueLists) {
        // Kind is part of the primary key, so each kind counts for itself: two numbers and one
        // e-mail address become tel 0, tel 1 and email 0.
        position = 0;
        for (const LabeledValue& entry : contact.*list) {
            value.Reset();
            value.Bind(1, contact.id);
            value.Bind(2, kind);
            value.Bind(3, position++);
            value.Bind(4, entry.label);
            value.Bind(5, entry.value);
            if (value.Step() != StepResult::Done)
                return false;
        }
    }
    position = 0;
    for (const PostalAddress& other : contact.moreAddresses) {
        address.Reset();
        address.Bind(1, contact.id);
        address.Bind(2, position++);
        // Parameters 3 to 7 take the texts in the order of the columns in the INSERT, so the two
        // lists must be changed together.
        int column = 3;
        for (const std::string* text :
             {&other.label, &other.postalCode, &other.address1, &other.address2, &other.country})
            address.Bind(column++, *text);
        if (address.Step() != StepResult::Done)
            return false;
    }
    for (const auto& [number, record] : contact.history) {
        if (record.Empty())
            continue;
        year.Reset();
        year.Bind(1, contact.id);
        year.Bind(2, int64_t{number});
        year.Bind(3, int64_t{record.mourning ? 1 : 0});
        year.Bind(4, CardSetText(record.sent));
        year.Bind(5, CardSetText(record.received));
        if (year.Step() != StepResult::Done)
            return false;
    }
    return true;
}

bool AddressStore::TakeOut(ContactId id)
{
    // Deleting an id that is not in the book removes nothing and still succeeds. Replace relies on
    // this when it puts a contact that is not there yet.
    return DeleteDetails(id) && m_db->Exec("DELETE FROM contacts WHERE id = " + std::to_string(id));
}

bool AddressStore::DeleteDetails(ContactId id)
{
    // The tables declare ON DELETE CASCADE, but SQLite acts on that only while foreign keys are
    // switched on for the connection. Deleting by name works either way. A new detail table has to
    // be added here as well as in ReadAllDetails and WriteDetails.
    const std::string where = " WHERE contact_id = " + std::to_string(id);
    return m_db->Exec("DELETE FROM joint_names" + where + "; DELETE FROM contact_groups" + where +
                      "; DELETE FROM history" + where + "; DELETE FROM kept_properties" + where +
                      "; DELETE FROM contact_values" + where + "; DELETE FROM contact_addresses" + where);
}

StoreStatus AddressStore::Add(Contact& contact)
{
    if (StoreStatus ready = PrepareWrite(); !ready.Ok())
        return ready;
    SqlTransaction transaction(*m_db);
    // The order matters: && stops at the first failure, so nothing is committed after a failed
    // insert.
    if (!transaction.Begun() || !Insert(contact, false) || !transaction.Commit())
        return Failure(StoreError::WriteFailed);
    return {};
}

StoreStatus AddressStore::Restore(const Contact& contact)
{
    if (StoreStatus ready = PrepareWrite(); !ready.Ok())
        return ready;
    // Insert writes the id into its argument, so a const contact needs a copy. Unlike Add, this
    // keeps the contact's own id and fails if that id is taken.
    Contact copy = contact;
    SqlTransaction transaction(*m_db);
    if (!transaction.Begun() || !Insert(copy, true) || !transaction.Commit())
        return Failure(StoreError::WriteFailed);
    return {};
}

StoreStatus AddressStore::Update(const Contact& contact)
{
    if (StoreStatus ready = PrepareWrite(); !ready.Ok())
        return ready;
    SqlTransaction transaction(*m_db);
    if (!transaction.Begun())
        return Failure(StoreError::WriteFailed);
    // Without this check the delete would remove nothing and the insert would then create the
    // contact, so an update of a missing contact would pass as a success.
    if (m_db->QueryInt("SELECT count(*) FROM contacts WHERE id = " + std::to_string(contact.id), 0) == 0)
        return {StoreError::NotFound, std::to_string(contact.id)};
    Contact copy = contact;
    // The old row has to go first, because the new one uses the same id.
    if (!m_db->Exec("DELETE FROM contacts WHERE id = " + std::to_string(contact.id)) || !DeleteDetails(contact.id) ||
        !Insert(copy, true) || !transaction.Commit())
        return Failure(StoreError::WriteFailed);
    return {};
}

StoreStatus AddressStore::Remove(ContactId id)
{
    if (StoreStatus ready = PrepareWrite(); !ready.Ok())
        return ready;
    SqlTransaction transaction(*m_db);
    if (!transaction.Begun())
        return Failure(StoreError::WriteFailed);
    // A DELETE that matches no row is not an error in SQLite, so a missing contact has to be found
    // by counting.
    if (m_db->QueryInt("SELECT count(*) FROM contacts WHERE id = " + std::to_string(id), 0) == 0)
        return {StoreError::NotFound, std::to_string(id)};
    if (!DeleteDetails(id) || !m_db->Exec("DELETE FROM contacts WHERE id = " + std::to_string(id)) ||
        !transaction.Commit())
        return Failure(StoreError::WriteFailed);
    return {};
}

StoreStatus AddressStore::Import(std::vector<Contact>& contacts, DuplicatePolicy policy, ImportCounts& counts,
                                 const ImportProgress& progress, ImportChanges* changes)
{
    counts = {};
    if (StoreStatus ready = PrepareWrite(); !ready.Ok())
        return ready;
    // Counted locally and handed over only after the commit, so a failed import reports zeros.
    ImportCounts done;
    std::vector<ContactId> added;
    std::unordered_map<ContactId, Contact> before;  // each contact merged into that was there before
    SqlTransaction transaction(*m_db);
    if (!transaction.Begun())
        return Failure(StoreError::WriteFailed);
    // The book's duplicate candidates, the ones the import adds among them.
    std::vector<Contact> book;
    // KeepBoth never looks for duplicates, so the book need not be read. The read happens inside
    // the transaction and sees the state that the import builds on.
    if (policy != DuplicatePolicy::KeepBoth && !ReadAll(book).Ok())
        return Failure(StoreError::WriteFailed);
    // The index answers with a position, and ids turns that into a contact id, so the two must
    // grow in step: each index.Add below is paired with a push_back. With ids 4, 9, 12 in the
    // book, a contact added as 13 gets position 3.
    DuplicateIndex index(book);
    std::vector<ContactId> ids;
    for (const Contact& contact : book)
        ids.push_back(contact.id);
    book.clear();
    auto findDuplicate = [&](const Contact& contact) -> std::optional<ContactId> {
        if (policy == DuplicatePolicy::KeepBoth)
            return std::nullopt;
        const auto candidate = index.CandidateFor(contact);
        return candidate ? std::optional<ContactId>(ids[candidate->first]) : std::nullopt;
    };
    // Contacts are taken in order, and each one stored joins the index, so a later contact can
    // match one added earlier in the same import.
    for (size_t i = 0; i < contacts.size(); ++i) {
        Contact& contact = contacts[i];
        const std::optional<ContactId> existing = findDuplicate(contact);
        if (!existing) {
            if (!Insert(contact, false))
                return Failure(StoreError::WriteFailed);
            added.push_back(contact.id);
            index.Add(contact);
            ids.push_back(contact.id);
            ++done.added;
        } else if (policy == DuplicatePolicy::Skip) {
            // The caller's contact takes the id of the one already in the book, although nothing
            // is written for it.
            contact.id = *existing;
            ++done.skipped;
        } else {
            Contact merged;
            if (!Read(*existing, merged).Ok())
                return Failure(StoreError::WriteFailed);
            // Must come before the merge alters the contact. Contacts added by this import are
            // left out, since they are reported as added. try_emplace keeps the first state, so
            // when two imported contacts merge into id 4, the one kept is from before both.
            if (changes && std::find(added.begin(), added.end(), merged.id) == added.end())
                before.try_emplace(merged.id, merged);
            MergeContact(merged, contact);
            if (!m_db->Exec("DELETE FROM contacts WHERE id = " + std::to_string(merged.id)) ||
                !DeleteDetails(merged.id) || !Insert(merged, true))
                return Failure(StoreError::WriteFailed);
            // The merged contact joins the index again under its old id, as its fields may now
            // match differently. Its earlier entry stays: merging into 4 turns ids 4, 9 into 4, 9,
            // 4, and both positions lead to 4.
            index.Add(merged);
            ids.push_back(merged.id);
            contact.id = merged.id;
            ++done.merged;
        }
        if (progress)
            progress(i + 1, contacts.size());
    }
    // Read back while the transaction is still open, so a failed read ends the import without a
    // commit. The contacts come back in their final state, later merges included.
    ImportChanges made;
    if (changes && !ReadImportChanges(added, before, made))
        return Failure(StoreError::WriteFailed);
    if (!transaction.Commit())
        return Failure(StoreError::WriteFailed);
    // The outputs are set only now that the commit has succeeded. The ids in contacts were already
    // changed along the way, even if the import failed.
    counts = done;
    if (changes)
        *changes = std::move(made);
    return {};
}

bool AddressStore::ReadImportChanges(const std::vector<ContactId>& added,
                                     const std::unordered_map<ContactId, Contact>& before, ImportChanges& changes)
{
    for (const ContactId id : added) {
        Contact contact;
        if (!Read(id, contact).Ok())
            return false;
        changes.added.push_back(std::move(contact));
    }
    // One entry goes into each list per pass, so mergedBefore and mergedAfter match by index. The
    // order of the pairs is that of an unordered map and means nothing.
    for (const auto& [id, contact] : before) {
        Contact after;
        if (!Read(id, after).Ok())
            return false;
        changes.mergedBefore.push_back(contact);
        changes.mergedAfter.push_back(std::move(after));
    }
    return true;
}

StoreStatus AddressStore::Replace(const std::vector<ContactId>& remove, const std::vector<Contact>& put)
{
    if (StoreStatus ready = PrepareWrite(); !ready.Ok())
        return ready;
    SqlTransaction transaction(*m_db);
    if (!transaction.Begun())
        return Failure(StoreError::WriteFailed);
    // Removals come first, so an id that is in both lists ends up in the book as given in put.
    for (const ContactId id : remove)
        if (!TakeOut(id))
            return Failure(StoreError::WriteFailed);
    for (const Contact& contact : put) {
        Contact copy = contact;
        // Replaces the contact if its id is in the book and adds it under that id if not. If put
        // holds an id twice, the later one stays.
        if (!TakeOut(contact.id) || !Insert(copy, true))
            return Failure(StoreError::WriteFailed);
    }
    if (!transaction.Commit())
        return Failure(StoreError::WriteFailed);
    return {};
}
