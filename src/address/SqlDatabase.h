#pragma once
// An open SQLite database that closes itself, with the few calls the address book needs.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "address/SqlStatement.h"

struct sqlite3;

// How a database file is opened. ReadOnly never writes the file or anything beside it, so it
// also serves a file in a folder the user may not write; Immutable goes further and reads a
// file whose write-ahead log cannot be shared (no -shm beside it and no right to make one).
enum class SqlOpenMode { CreateIfMissing, ReadWrite, ReadOnly, Immutable };

class SqlDatabase {
public:
    // Opens the file; check Valid() and LastError() afterwards.
    explicit SqlDatabase(const std::filesystem::path& path, SqlOpenMode mode = SqlOpenMode::CreateIfMissing);

    bool Valid() const { return m_db != nullptr; }
    // Runs one or more statements that return no rows.
    bool Exec(std::string_view sql);
    // An invalid statement when the text does not compile.
    SqlStatement Prepare(std::string_view sql);
    // The single integer the query returns (PRAGMA user_version and the like); fallback on failure.
    int64_t QueryInt(std::string_view sql, int64_t fallback);
    // The single text the query returns; empty on failure.
    std::string QueryText(std::string_view sql);
    int64_t LastInsertId() const;
    // SQLite's own description of the last failure (or of the failure to open).
    std::string LastError() const;
    // SQLite's primary result code of the last failure (SQLITE_CORRUPT, SQLITE_BUSY, ...).
    int LastErrorCode() const;
    sqlite3* Handle() const { return m_db.get(); }

private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    std::unique_ptr<sqlite3, Closer> m_db;
    std::string m_openError;
    int m_openCode = 0;
};

// Begins a transaction and rolls it back unless Commit() succeeded, so an early return or a
// failure part way leaves the book as it was.
class SqlTransaction {
public:
    explicit SqlTransaction(SqlDatabase& db);
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;

    bool Begun() const { return m_begun; }
    bool Commit();

private:
    SqlDatabase& m_db;
    bool m_begun = false;
    bool m_done = false;
};
