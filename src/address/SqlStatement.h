#pragma once
// A prepared SQLite statement that finalizes itself. Columns and parameters count from 0 and 1
// as in SQLite's own interface.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3_stmt;

enum class StepResult { Row, Done, Error };

class SqlStatement {
public:
    SqlStatement() = default;
    explicit SqlStatement(sqlite3_stmt* statement);

    bool Valid() const { return m_statement != nullptr; }

    void Bind(int parameter, std::string_view text);
    void Bind(int parameter, int64_t value);
    StepResult Step();
    // Clears the bindings and makes the statement ready to run again.
    void Reset();

    std::string Text(int column) const;
    int64_t Int(int column) const;

private:
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    std::unique_ptr<sqlite3_stmt, Finalizer> m_statement;
};
