#include "address/AddressSchema.h"

#include <iterator>
#include <string>

#include "address/ContactFields.h"

namespace {

// PRAGMA application_id of a copy kept before a migration that has not succeeded (yet).
constexpr int kFailedTryMark = 0x68677472;

// Version 1: the first schema.
constexpr const char* kSchema1 = R"sql(
CREATE TABLE contacts (
    id INTEGER PRIMARY KEY,
    family_name TEXT NOT NULL DEFAULT '',
    given_name TEXT NOT NULL DEFAULT '',
    family_reading TEXT NOT NULL DEFAULT '',
    given_reading TEXT NOT NULL DEFAULT '',
    honorific TEXT NOT NULL DEFAULT '様',
    postal_code TEXT NOT NULL DEFAULT '',
    address1 TEXT NOT NULL DEFAULT '',
    address2 TEXT NOT NULL DEFAULT '',
    company TEXT NOT NULL DEFAULT '',
    department TEXT NOT NULL DEFAULT '',
    title TEXT NOT NULL DEFAULT '',
    telephone TEXT NOT NULL DEFAULT '',
    email TEXT NOT NULL DEFAULT '',
    memo TEXT NOT NULL DEFAULT ''
);
CREATE TABLE joint_names (
    contact_id INTEGER NOT NULL REFERENCES contacts(id) ON DELETE CASCADE,
    position INTEGER NOT NULL,
    family_name TEXT NOT NULL DEFAULT '',
    given_name TEXT NOT NULL DEFAULT '',
    family_reading TEXT NOT NULL DEFAULT '',
    given_reading TEXT NOT NULL DEFAULT '',
    honorific TEXT NOT NULL DEFAULT '様',
    PRIMARY KEY (contact_id, position)
);
CREATE TABLE contact_groups (
    contact_id INTEGER NOT NULL REFERENCES contacts(id) ON DELETE CASCADE,
    position INTEGER NOT NULL,
    name TEXT NOT NULL,
    PRIMARY KEY (contact_id, position)
);
CREATE TABLE history (
    contact_id INTEGER NOT NULL REFERENCES contacts(id) ON DELETE CASCADE,
    year INTEGER NOT NULL,
    mourning INTEGER NOT NULL DEFAULT 0,
    sent TEXT NOT NULL DEFAULT '',
    received TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (contact_id, year)
);
)sql";

// Version 2: the gojūon sort key kept in the row, so the book is read in order through an
// index, and an index for finding duplicates on import.
constexpr const char* kSchema2 = R"sql(
ALTER TABLE contacts ADD COLUMN sort_key TEXT NOT NULL DEFAULT '';
CREATE INDEX contacts_by_sort_key ON contacts (sort_key, id);
CREATE INDEX contacts_by_name_and_code ON contacts (family_name, given_name, postal_code);
)sql";

// Version 5: the vCard properties of other programs, kept as they came.
constexpr const char* kSchema5 = R"sql(
CREATE TABLE kept_properties (
    contact_id INTEGER NOT NULL REFERENCES contacts(id) ON DELETE CASCADE,
    position INTEGER NOT NULL,
    line TEXT NOT NULL,
    PRIMARY KEY (contact_id, position)
);
)sql";

// Version 6: the numbers, e-mail addresses and postal addresses after the first (whose labels
// are columns of the contact).
constexpr const char* kSchema6 = R"sql(
CREATE TABLE contact_values (
    contact_id INTEGER NOT NULL REFERENCES contacts(id) ON DELETE CASCADE,
    kind TEXT NOT NULL,
    position INTEGER NOT NULL,
    label TEXT NOT NULL DEFAULT '',
    value TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (contact_id, kind, position)
);
CREATE TABLE contact_addresses (
    contact_id INTEGER NOT NULL REFERENCES contacts(id) ON DELETE CASCADE,
    position INTEGER NOT NULL,
    label TEXT NOT NULL DEFAULT '',
    postal_code TEXT NOT NULL DEFAULT '',
    address1 TEXT NOT NULL DEFAULT '',
    address2 TEXT NOT NULL DEFAULT '',
    country TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (contact_id, position)
);
)sql";

// Version 8: what two-way sync with a CardDAV server keeps: each card the book and the server
// last agreed on (by the contact's UID, which the contact keeps itself), the server and the
// state of the last sync, and the contacts kept twice after a conflict.
constexpr const char* kSchema8 = R"sql(
CREATE TABLE sync_items (
    uid TEXT PRIMARY KEY,
    href TEXT NOT NULL,
    etag TEXT NOT NULL DEFAULT '',
    base TEXT NOT NULL DEFAULT ''
);
CREATE TABLE sync_settings (
    key TEXT PRIMARY KEY,
    value TEXT NOT NULL DEFAULT ''
);
CREATE TABLE sync_conflicts (
    uid TEXT NOT NULL,
    copy_uid TEXT NOT NULL,
    name TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (uid, copy_uid)
);
)sql";

// The changes of each version after the first, in order: the version is the place in this list
// plus two. The columns of the field table's rows of that version are added by the step itself.
struct SchemaStep {
    const char* sql;
    bool fillSortKeys = false;
};
constexpr SchemaStep kLaterSteps[] = {
    {kSchema2, true},
    {""},  // 3: the country
    {""},  // 4: the birthday
    {kSchema5},
    {kSchema6},
    {""},  // 7: the nickname and the web address
    {kSchema8},
};

// A contact from a row selected with the columns the book had at version.
Contact ContactAtVersion(const SqlStatement& row, int version)
{
    Contact contact;
    int column = 1;
    for (const ContactFieldRow& field : ContactFields())
        if (field.schemaVersion <= version)
            KeepFieldText(contact, field, row.Text(column++));
    return contact;
}

bool FillSortKeys(SqlDatabase& db, int version)
{
    std::string columns = "id";
    for (const ContactFieldRow& field : ContactFields())
        if (field.schemaVersion <= version)
            columns += ", " + std::string(field.column);
    SqlStatement select = db.Prepare("SELECT " + columns + " FROM contacts");
    SqlStatement update = db.Prepare("UPDATE contacts SET sort_key = ?1 WHERE id = ?2");
    if (!select.Valid() || !update.Valid())
        return false;
    StepResult step;
    while ((step = select.Step()) == StepResult::Row) {
        update.Bind(1, ContactAtVersion(select, version).SortKey());
        update.Bind(2, select.Int(0));
        if (update.Step() != StepResult::Done)
            return false;
        update.Reset();
    }
    return step == StepResult::Done;
}

bool AddFieldColumns(SqlDatabase& db, int version)
{
    for (const ContactFieldRow& field : ContactFields())
        if (field.schemaVersion == version &&
            !db.Exec("ALTER TABLE contacts ADD COLUMN " + std::string(field.column) + " TEXT NOT NULL DEFAULT ''"))
            return false;
    return true;
}

bool RunStep(SqlDatabase& db, int version)
{
    if (version == 1)
        return db.Exec(kSchema1);
    const size_t index = static_cast<size_t>(version - 2);
    if (version < 2 || index >= std::size(kLaterSteps))
        return false;
    const SchemaStep& step = kLaterSteps[index];
    return db.Exec(step.sql) && AddFieldColumns(db, version) && (!step.fillSortKeys || FillSortKeys(db, version));
}

// One copy per old version: a migration that failed left the book as it was, so trying again
// replaces that copy instead of adding a full copy per try. A book migrated before and then
// replaced by another old book gets a copy of its own beside the first.
std::filesystem::path CopyPathFor(const std::filesystem::path& path, int version)
{
    const std::string base = path.string() + ".v" + std::to_string(version) + "-backup";
    std::filesystem::path candidate = base;
    std::error_code error;
    for (int n = 2; std::filesystem::exists(candidate, error); ++n) {
        SqlDatabase existing(candidate, SqlOpenMode::Immutable);
        if (existing.QueryText("PRAGMA application_id") == std::to_string(kFailedTryMark))
            return candidate;
        candidate = base + "-" + std::to_string(n);
    }
    return candidate;
}

StoreStatus KeepCopy(SqlDatabase& db, const std::filesystem::path& path, int version, std::filesystem::path& backup)
{
    backup = CopyPathFor(path, version);
    const std::filesystem::path partial = backup.string() + ".partial";
    std::error_code error;
    std::filesystem::remove(partial, error);
    SqlStatement vacuum = db.Prepare("VACUUM INTO ?1");
    if (!vacuum.Valid())
        return {StoreError::BackupFailed, db.LastError()};
    vacuum.Bind(1, partial.string());
    if (vacuum.Step() != StepResult::Done) {
        std::filesystem::remove(partial, error);
        return {StoreError::BackupFailed, backup.string() + ": " + db.LastError()};
    }
    {
        // Marked until the migration succeeds, so that the next try reuses this copy.
        SqlDatabase copy(partial, SqlOpenMode::ReadWrite);
        copy.Exec("PRAGMA application_id = " + std::to_string(kFailedTryMark));
    }
    std::filesystem::rename(partial, backup, error);
    if (error)
        return {StoreError::BackupFailed, backup.string() + ": " + error.message()};
    return {};
}

}  // namespace

int AddressSchemaVersion()
{
    return static_cast<int>(std::size(kLaterSteps)) + 1;
}

StoreStatus MigrateAddressBook(SqlDatabase& db, const std::filesystem::path& path)
{
    return MigrateAddressBook(db, path, AddressSchemaVersion());
}

StoreStatus MigrateAddressBook(SqlDatabase& db, const std::filesystem::path& path, int targetVersion)
{
    const int64_t version = db.QueryInt("PRAGMA user_version", -1);
    if (version < 0)
        return {StoreError::CannotOpen, path.string() + ": " + db.LastError()};
    if (version > AddressSchemaVersion())
        return {StoreError::NewerVersion, path.string()};
    if (version >= targetVersion)
        return {};
    std::filesystem::path copy;
    if (version > 0) {
        StoreStatus copied = KeepCopy(db, path, static_cast<int>(version), copy);
        if (!copied.Ok())
            return copied;
    }
    SqlTransaction transaction(db);
    if (!transaction.Begun())
        return {StoreError::MigrationFailed, db.LastError()};
    for (int step = static_cast<int>(version) + 1; step <= targetVersion; ++step) {
        if (!RunStep(db, step))
            return {StoreError::MigrationFailed, db.LastError()};
    }
    if (!db.Exec("PRAGMA user_version = " + std::to_string(targetVersion)) || !transaction.Commit())
        return {StoreError::MigrationFailed, db.LastError()};
    if (!copy.empty())
        SqlDatabase(copy, SqlOpenMode::ReadWrite).Exec("PRAGMA application_id = 0");
    return {};
}
