/*
 * Wraps one SQLite connection: opens it in a chosen mode, runs SQL on it and scopes transactions.
 * The constructor does not throw on an SQLite failure; it leaves the handle null and keeps the
 * code and message, which LastError and LastErrorCode return for as long as no connection exists.
 * QueryInt and QueryText go through Prepare and read one row, folding each failure into a fallback
 * value. SqlTransaction borrows the database, so the database must outlive it.
 */
#include "address/SqlDatabase.h"

#include <sqlite3.h>

void SqlDatabase::Closer::operator()(sqlite3* db) const
{
    sqlite3_close_v2(db);
}

namespace {

int OpenFlags(SqlOpenMode mode)
{
    switch (mode) {
    case SqlOpenMode::CreateIfMissing: return SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    case SqlOpenMode::ReadWrite: return SQLITE_OPEN_READWRITE;
    case SqlOpenMode::ReadOnly: return SQLITE_OPEN_READONLY;
    case SqlOpenMode::Immutable: return SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    }
    return SQLITE_OPEN_READONLY;
}

// A file: URI for the immutable mode, with the characters a URI gives a meaning escaped.
std::string ImmutableUri(const std::filesystem::path& path)
{
    std::string uri = "file:";
    for (const unsigned char c : std::filesystem::absolute(path).string()) {
        if (c == '%' || c == '?' || c == '#' || c < 0x20) {
            static const char digits[] = "0123456789ABCDEF";
            uri += '%';
            // Percent-encodes the byte as two hex digits, high half first: '#' is 0x23, so it
            // becomes "%23" and does not start a URI fragment.
            uri += digits[c >> 4];
            uri += digits[c & 15];
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri + "?immutable=1";
}

}  // namespace

SqlDatabase::SqlDatabase(const std::filesystem::path& path, SqlOpenMode mode)
{
    sqlite3* db = nullptr;
    const std::string name = mode == SqlOpenMode::Immutable ? ImmutableUri(path) : path.string();
    const int rc = sqlite3_open_v2(name.c_str(), &db, OpenFlags(mode), nullptr);
    if (rc != SQLITE_OK) {
        // The low byte holds the primary code: SQLITE_CANTOPEN_ISDIR, 526, becomes 14,
        // SQLITE_CANTOPEN.
        m_openCode = rc & 0xff;
        m_openError = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        // SQLite usually hands back a handle even when opening fails. It must still be closed, and
        // only after its message has been copied.
        sqlite3_close_v2(db);
        return;
    }
    m_db.reset(db);
    // Another process (the batch tool, a second window) may hold the book for a moment.
    sqlite3_busy_timeout(db, 5000);
}

bool SqlDatabase::Exec(std::string_view sql)
{
    // The copy supplies the terminating zero that sqlite3_exec needs and a string_view does not
    // promise.
    return sqlite3_exec(m_db.get(), std::string(sql).c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

SqlStatement SqlDatabase::Prepare(std::string_view sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_db.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return SqlStatement();
    }
    return SqlStatement(statement);
}

int64_t SqlDatabase::QueryInt(std::string_view sql, int64_t fallback)
{
    SqlStatement statement = Prepare(sql);
    if (!statement.Valid() || statement.Step() != StepResult::Row)
        return fallback;
    return statement.Int(0);
}

std::string SqlDatabase::QueryText(std::string_view sql)
{
    SqlStatement statement = Prepare(sql);
    if (!statement.Valid() || statement.Step() != StepResult::Row)
        return {};
    return statement.Text(0);
}

int64_t SqlDatabase::LastInsertId() const
{
    return sqlite3_last_insert_rowid(m_db.get());
}

std::string SqlDatabase::LastError() const
{
    return m_db ? sqlite3_errmsg(m_db.get()) : m_openError;
}

int SqlDatabase::LastErrorCode() const
{
    return m_db ? sqlite3_errcode(m_db.get()) & 0xff : m_openCode;
}

SqlTransaction::SqlTransaction(SqlDatabase& db) : m_db(db)
{
    // IMMEDIATE takes the write lock now, so a busy book is reported before any work is done.
    m_begun = m_db.Exec("BEGIN IMMEDIATE");
}

SqlTransaction::~SqlTransaction()
{
    if (m_begun && !m_done)
        m_db.Exec("ROLLBACK");
}

bool SqlTransaction::Commit()
{
    if (!m_begun || m_done)
        return false;
    // Stays false when COMMIT fails, for instance on a busy file, so the destructor still rolls
    // back.
    m_done = m_db.Exec("COMMIT");
    return m_done;
}
