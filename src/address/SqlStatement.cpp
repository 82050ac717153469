/*
 * Runs one prepared statement: bind parameters, step through rows, read columns, then reset to use
 * it again. The statement is owned here and finalized with the object.
 */
#include "address/SqlStatement.h"

#include <sqlite3.h>

void SqlStatement::Finalizer::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

SqlStatement::SqlStatement(sqlite3_stmt* statement) : m_statement(statement)
{}

void SqlStatement::Bind(int parameter, std::string_view text)
{
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go away before Step.
    sqlite3_bind_text(m_statement.get(), parameter, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void SqlStatement::Bind(int parameter, int64_t value)
{
    sqlite3_bind_int64(m_statement.get(), parameter, value);
}

StepResult SqlStatement::Step()
{
    switch (sqlite3_step(m_statement.get())) {
    case SQLITE_ROW: return StepResult::Row;
    case SQLITE_DONE: return StepResult::Done;
    default: return StepResult::Error;
    }
}

void SqlStatement::Reset()
{
    sqlite3_reset(m_statement.get());
    // sqlite3_reset alone keeps the old bindings; this sets them to NULL.
    sqlite3_clear_bindings(m_statement.get());
}

std::string SqlStatement::Text(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement.get(), column));
    // Asked after the text call, which may convert the value and so change its length.
    const int bytes = sqlite3_column_bytes(m_statement.get(), column);
    return text ? std::string(text, static_cast<size_t>(bytes)) : std::string();
}

int64_t SqlStatement::Int(int column) const
{
    return sqlite3_column_int64(m_statement.get(), column);
}
