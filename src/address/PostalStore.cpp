/*
 * Keeps postal codes and their addresses in an SQLite file and looks addresses up by code. Rows
 * come from two sources, the packaged dictionary and an imported Japan Post file, and each source
 * is replaced as a whole without touching the other. RefreshPackaged and ImportJapanPost read and
 * parse a file, then hand the records to Replace, which stores them with the file's stamp. Lookup
 * prefers the Japan Post rows for a code and falls back to the packaged ones.
 */
#include "address/PostalStore.h"

#include <algorithm>

#include "address/ContactText.h"
#include "model/FileBytes.h"

namespace {

// Must be the same number as the user_version set at the end of the schema; raise both together.
constexpr int kPostalSchemaVersion = 1;

// Run at each opening, so its statements must do no harm to a file that already has the tables.
// The index follows Lookup: by code, then source, then position.
constexpr const char* kPostalSchema = R"sql(
CREATE TABLE IF NOT EXISTS postal (
    source INTEGER NOT NULL,
    code TEXT NOT NULL,
    position INTEGER NOT NULL,
    address TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS postal_by_code ON postal (code, source, position);
CREATE TABLE IF NOT EXISTS postal_sources (
    source INTEGER PRIMARY KEY,
    stamp TEXT NOT NULL
);
PRAGMA user_version = 1;
)sql";

// These numbers are stored in the file, so they must not change. Japan Post must stay the higher
// one, because Lookup takes max(source), and RefreshPackaged has the 0 written into its query.
int64_t SourceNumber(PostalSource source)
{
    return source == PostalSource::Packaged ? 0 : 1;
}

// Size and modification time: enough to notice an updated package.
std::string FileStamp(const std::filesystem::path& path)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        return {};
    const auto time = std::filesystem::last_write_time(path, error);
    return std::to_string(size) + ":" + std::to_string(time.time_since_epoch().count());
}

bool ReadWhole(const std::filesystem::path& path, std::string& bytes)
{
    std::vector<uint8_t> data;
    std::string reason;
    // The limit is 256 << 20 = 268435456 bytes (256 MiB). bytes is changed only when the read
    // succeeds.
    if (ReadFileBytes(path.string(), 256u << 20, data, reason) != FileReadResult::Ok)
        return false;
    bytes.assign(data.begin(), data.end());
    return true;
}

}  // namespace

std::filesystem::path PostalStorePathFor(const std::filesystem::path& bookPath)
{
    return bookPath.parent_path() / "postal.sqlite3";
}

std::unique_ptr<PostalStore> PostalStore::Open(const std::filesystem::path& path, StoreStatus& status)
{
    std::error_code error;
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), error);
    auto db = std::make_unique<SqlDatabase>(path);
    if (!db->Valid()) {
        status = {StoreError::CannotOpen, path.string() + ": " + db->LastError()};
        return nullptr;
    }
    // SQLite gives 0 for a new file. The version is checked before the schema runs, so a file from
    // a newer program is refused before its tables are touched.
    const int64_t version = db->QueryInt("PRAGMA user_version", -1);
    if (version > kPostalSchemaVersion) {
        status = {StoreError::NewerVersion, path.string()};
        return nullptr;
    }
    if (version < 0 || db->QueryText("PRAGMA journal_mode = WAL") != "wal" || !db->Exec(kPostalSchema)) {
        status = {StoreError::CannotOpen, path.string() + ": " + db->LastError()};
        return nullptr;
    }
    status = {};
    return std::unique_ptr<PostalStore>(new PostalStore(std::move(db)));
}

// The delete, the inserts and the stamp share one transaction, and Commit is reached only when all
// of them have worked.
StoreStatus PostalStore::Replace(PostalSource source, const std::vector<PostalRecord>& records,
                                 const std::string& stamp)
{
    const std::string number = std::to_string(SourceNumber(source));
    SqlTransaction transaction(*m_db);
    SqlStatement insert = m_db->Prepare("INSERT INTO postal (source, code, position, address) VALUES (?1, ?2, ?3, ?4)");
    SqlStatement mark = m_db->Prepare("INSERT OR REPLACE INTO postal_sources (source, stamp) VALUES (?1, ?2)");
    // The delete comes last in this chain, so nothing is removed unless the transaction has begun
    // and both statements are ready.
    if (!transaction.Begun() || !insert.Valid() || !mark.Valid() ||
        !m_db->Exec("DELETE FROM postal WHERE source = " + number))
        return {StoreError::WriteFailed, m_db->LastError()};
    // Numbers the records from 0 in the order given, which is the order Lookup returns them in.
    int64_t position = 0;
    for (const PostalRecord& record : records) {
        // SQLite refuses new values on a statement that has been stepped and not reset.
        insert.Reset();
        insert.Bind(1, SourceNumber(source));
        insert.Bind(2, record.code);
        insert.Bind(3, position++);
        insert.Bind(4, record.address);
        if (insert.Step() != StepResult::Done)
            return {StoreError::WriteFailed, m_db->LastError()};
    }
    mark.Bind(1, SourceNumber(source));
    mark.Bind(2, stamp);
    if (mark.Step() != StepResult::Done || !transaction.Commit())
        return {StoreError::WriteFailed, m_db->LastError()};
    return {};
}

StoreStatus PostalStore::RefreshPackaged(const std::filesystem::path& dictionary, ImportProblems& problems)
{
    const std::string stamp = FileStamp(dictionary);
    if (stamp.empty())
        return {StoreError::NotFound, dictionary.string()};
    // An equal stamp means the dictionary was already stored, so the costly read and parse are
    // skipped.
    if (m_db->QueryText("SELECT stamp FROM postal_sources WHERE source = 0") == stamp)
        return {};
    std::string bytes;
    if (!ReadWhole(dictionary, bytes))
        return {StoreError::ReadFailed, dictionary.string()};
    // The stamp was taken before the read. If the file changes in between, the stored stamp no
    // longer fits it and the next refresh reads it again.
    return Replace(PostalSource::Packaged, ParseSkkPostalDictionary(bytes, problems), stamp);
}

StoreStatus PostalStore::ImportJapanPost(const std::filesystem::path& file, size_t& count, ImportProblems& problems)
{
    // Set first, so that each failing return leaves 0.
    count = 0;
    std::string bytes;
    if (!ReadWhole(file, bytes))
        return {StoreError::ReadFailed, file.string()};
    const std::vector<PostalRecord> records = ParseJapanPostFile(bytes, problems);
    // Stops before Replace, so a file with no usable record does not wipe out an earlier import.
    if (records.empty())
        return {StoreError::NotFound, file.string()};
    StoreStatus status = Replace(PostalSource::JapanPost, records, FileStamp(file));
    if (status.Ok())
        count = records.size();
    return status;
}

StoreStatus PostalStore::Lookup(std::string_view code, std::vector<std::string>& addresses)
{
    addresses.clear();
    const std::string digits = PostalCodeDigits(code);
    if (digits.size() != 7)
        return {StoreError::NotFound, std::string(code)};
    // Prepared at the first lookup and kept for later ones. The inner query picks the source for
    // this one code, so a code found only in the packaged data is still answered.
    if (!m_lookup)
        m_lookup = std::make_unique<SqlStatement>(
            m_db->Prepare("SELECT address FROM postal WHERE code = ?1 AND source = "
                          "(SELECT max(source) FROM postal WHERE code = ?1) ORDER BY position"));
    if (!m_lookup->Valid())
        return {StoreError::ReadFailed, m_db->LastError()};
    m_lookup->Reset();
    m_lookup->Bind(1, digits);
    StepResult step;
    while ((step = m_lookup->Step()) == StepResult::Row) {
        std::string address = m_lookup->Text(0);
        // Records can share an address once their bracketed notes are cut: "大通（１丁目）" and "大通（２丁目）"
        // are both stored as "大通". The first one keeps its place.
        if (std::find(addresses.begin(), addresses.end(), address) == addresses.end())
            addresses.push_back(std::move(address));
    }
    // Reset on the failing path too, so the kept statement does not hold a read open between
    // lookups.
    m_lookup->Reset();
    // The loop also ends on an error, and addresses may then hold the rows read so far.
    if (step != StepResult::Done)
        return {StoreError::ReadFailed, m_db->LastError()};
    if (addresses.empty())
        return {StoreError::NotFound, digits};
    return {};
}
