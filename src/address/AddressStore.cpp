#include "address/AddressStore.h"

#include <cstdlib>
#include <unordered_map>
#include <utility>

#include "address/AddressSchema.h"
#include "address/ContactMerge.h"
#include "address/ContactRow.h"

namespace {

// Runs a detail query (contact id in column 0) and hands each row to the contact it belongs to.
template <typename Apply>
bool ReadDetails(SqlDatabase& db, const std::string& sql, std::unordered_map<ContactId, Contact*>& byId,
                 Apply apply)
{
    SqlStatement statement = db.Prepare(sql);
    if (!statement.Valid())
        return false;
    StepResult step;
    while ((step = statement.Step()) == StepResult::Row) {
        const auto found = byId.find(statement.Int(0));
        if (found != byId.end())
            apply(*found->second, statement);
    }
    return step == StepResult::Done;
}

bool ReadAllDetails(SqlDatabase& db, const std::string& where, std::unordered_map<ContactId, Contact*>& byId)
{
    return ReadDetails(db,
                       "SELECT contact_id, family_name, given_name, family_reading, given_reading, honorific "
                       "FROM joint_names " + where + " ORDER BY contact_id, position",
                       byId,
                       [](Contact& contact, const SqlStatement& row) {
                           contact.jointNames.push_back({row.Text(1), row.Text(2), row.Text(3), row.Text(4),
                                                         HonorificFromText(row.Text(5)).value_or(Honorific::Sama)});
                       }) &&
           ReadDetails(db, "SELECT contact_id, name FROM contact_groups " + where + " ORDER BY contact_id, position",
                       byId,
                       [](Contact& contact, const SqlStatement& row) { contact.groups.push_back(row.Text(1)); }) &&
           ReadDetails(db, "SELECT contact_id, year, mourning, sent, received FROM history " + where, byId,
                       [](Contact& contact, const SqlStatement& row) {
                           YearRecord record{row.Int(2) != 0, CardSetFromText(row.Text(3)),
                                             CardSetFromText(row.Text(4))};
                           if (!record.Empty())
                               contact.history[static_cast<int>(row.Int(1))] = record;
                       });
}

}  // namespace

std::filesystem::path DefaultAddressBookPath()
{
    std::filesystem::path base;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        base = data;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".local" / "share";
    else
        base = ".";
    return base / "hagiro" / "addresses.sqlite3";
}

AddressStore::AddressStore(std::filesystem::path path, std::unique_ptr<SqlDatabase> db)
    : m_path(std::move(path)), m_db(std::move(db))
{
}

std::unique_ptr<AddressStore> AddressStore::Open(const std::filesystem::path& path, StoreStatus& status)
{
    std::error_code error;
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), error);
    auto db = std::make_unique<SqlDatabase>(path);
    if (!db->Valid()) {
        status = {StoreError::CannotOpen, path.string() + ": " + db->LastError()};
        return nullptr;
    }
    status = MigrateAddressBook(*db, path);
    if (!status.Ok())
        return nullptr;
    // The write-ahead log keeps the book whole when the program is killed part way through a
    // change; NORMAL synchronisation is safe with it.
    if (db->QueryText("PRAGMA journal_mode = WAL") != "wal" ||
        !db->Exec("PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON")) {
        status = {StoreError::CannotOpen, path.string() + ": " + db->LastError()};
        return nullptr;
    }
    return std::unique_ptr<AddressStore>(new AddressStore(path, std::move(db)));
}

StoreStatus AddressStore::Failure(StoreError error)
{
    return {error, m_db->LastError()};
}

StoreStatus AddressStore::ReadAll(std::vector<Contact>& contacts)
{
    contacts.clear();
    SqlStatement statement =
        m_db->Prepare("SELECT " + ContactColumns() + " FROM contacts ORDER BY sort_key, id");
    if (!statement.Valid())
        return Failure(StoreError::ReadFailed);
    StepResult step;
    while ((step = statement.Step()) == StepResult::Row)
        contacts.push_back(ContactFromRow(statement));
    if (step != StepResult::Done)
        return Failure(StoreError::ReadFailed);

    std::unordered_map<ContactId, Contact*> byId;
    byId.reserve(contacts.size());
    for (Contact& contact : contacts)
        byId[contact.id] = &contact;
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
    if (step == StepResult::Done)
        return {StoreError::NotFound, std::to_string(id)};
    if (step != StepResult::Row)
        return Failure(StoreError::ReadFailed);
    contact = ContactFromRow(statement);
    std::unordered_map<ContactId, Contact*> byId{{id, &contact}};
    if (!ReadAllDetails(*m_db, "WHERE contact_id = " + std::to_string(id), byId))
        return Failure(StoreError::ReadFailed);
    return {};
}

StoreStatus AddressStore::ReadGroups(std::vector<std::string>& groups)
{
    groups.clear();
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
    if (keepId)
        statement.Bind(1, contact.id);
    statement.Bind(2, contact.SortKey());
    int parameter = 3;
    for (const ContactFieldRow& field : ContactFields())
        statement.Bind(parameter++, StoredFieldText(contact, field));
    if (statement.Step() != StepResult::Done)
        return false;
    contact.id = m_db->LastInsertId();
    return WriteDetails(contact);
}

bool AddressStore::WriteDetails(const Contact& contact)
{
    SqlStatement joint = m_db->Prepare(
        "INSERT INTO joint_names (contact_id, position, family_name, given_name, family_reading, given_reading, "
        "honorific) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    SqlStatement group = m_db->Prepare("INSERT INTO contact_groups (contact_id, position, name) VALUES (?1, ?2, ?3)");
    SqlStatement year = m_db->Prepare(
        "INSERT INTO history (contact_id, year, mourning, sent, received) VALUES (?1, ?2, ?3, ?4, ?5)");
    if (!joint.Valid() || !group.Valid() || !year.Valid())
        return false;
    int64_t position = 0;
    for (const JointName& name : contact.jointNames) {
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

bool AddressStore::DeleteDetails(ContactId id)
{
    const std::string where = " WHERE contact_id = " + std::to_string(id);
    return m_db->Exec("DELETE FROM joint_names" + where + "; DELETE FROM contact_groups" + where +
                      "; DELETE FROM history" + where);
}

StoreStatus AddressStore::Add(Contact& contact)
{
    SqlTransaction transaction(*m_db);
    if (!transaction.Begun() || !Insert(contact, false) || !transaction.Commit())
        return Failure(StoreError::WriteFailed);
    return {};
}

StoreStatus AddressStore::Restore(const Contact& contact)
{
    Contact copy = contact;
    SqlTransaction transaction(*m_db);
    if (!transaction.Begun() || !Insert(copy, true) || !transaction.Commit())
        return Failure(StoreError::WriteFailed);
    return {};
}

StoreStatus AddressStore::Update(const Contact& contact)
{
    SqlTransaction transaction(*m_db);
    if (!transaction.Begun())
        return Failure(StoreError::WriteFailed);
    if (m_db->QueryInt("SELECT count(*) FROM contacts WHERE id = " + std::to_string(contact.id), 0) == 0)
        return {StoreError::NotFound, std::to_string(contact.id)};
    Contact copy = contact;
    if (!m_db->Exec("DELETE FROM contacts WHERE id = " + std::to_string(contact.id)) || !DeleteDetails(contact.id) ||
        !Insert(copy, true) || !transaction.Commit())
        return Failure(StoreError::WriteFailed);
    return {};
}

StoreStatus AddressStore::Remove(ContactId id)
{
    SqlTransaction transaction(*m_db);
    if (!transaction.Begun())
        return Failure(StoreError::WriteFailed);
    if (m_db->QueryInt("SELECT count(*) FROM contacts WHERE id = " + std::to_string(id), 0) == 0)
        return {StoreError::NotFound, std::to_string(id)};
    if (!DeleteDetails(id) || !m_db->Exec("DELETE FROM contacts WHERE id = " + std::to_string(id)) ||
        !transaction.Commit())
        return Failure(StoreError::WriteFailed);
    return {};
}

std::optional<ContactId> AddressStore::FindDuplicate(const Contact& contact)
{
    SqlStatement statement = m_db->Prepare(
        "SELECT id FROM contacts WHERE family_name = ?1 AND given_name = ?2 AND postal_code = ?3 ORDER BY id LIMIT 1");
    if (!statement.Valid())
        return std::nullopt;
    statement.Bind(1, contact.familyName);
    statement.Bind(2, contact.givenName);
    statement.Bind(3, contact.postalCode);
    if (statement.Step() != StepResult::Row)
        return std::nullopt;
    return statement.Int(0);
}

StoreStatus AddressStore::Import(std::vector<Contact>& contacts, DuplicatePolicy policy, ImportCounts& counts,
                                 const ImportProgress& progress)
{
    counts = {};
    ImportCounts done;
    SqlTransaction transaction(*m_db);
    if (!transaction.Begun())
        return Failure(StoreError::WriteFailed);
    for (size_t i = 0; i < contacts.size(); ++i) {
        Contact& contact = contacts[i];
        const std::optional<ContactId> existing =
            policy == DuplicatePolicy::KeepBoth ? std::nullopt : FindDuplicate(contact);
        if (!existing) {
            if (!Insert(contact, false))
                return Failure(StoreError::WriteFailed);
            ++done.added;
        } else if (policy == DuplicatePolicy::Skip) {
            contact.id = *existing;
            ++done.skipped;
        } else {
            Contact merged;
            if (!Read(*existing, merged).Ok())
                return Failure(StoreError::WriteFailed);
            MergeContact(merged, contact);
            if (!m_db->Exec("DELETE FROM contacts WHERE id = " + std::to_string(merged.id)) ||
                !DeleteDetails(merged.id) || !Insert(merged, true))
                return Failure(StoreError::WriteFailed);
            contact.id = merged.id;
            ++done.merged;
        }
        if (progress)
            progress(i + 1, contacts.size());
    }
    if (!transaction.Commit())
        return Failure(StoreError::WriteFailed);
    counts = done;
    return {};
}
