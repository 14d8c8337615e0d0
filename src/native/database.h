// The local SQL database: the config tables and the client's own. Values go in as bound parameters only.
//
//     db.sql_fetch_rows("select * from cfg_vip where vip = ?", {level})
//
// A statement that fails throws, and so does any statement while no file is open.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/files.h"
#include "native/net_table.h"

namespace SQLite {
class Database;
}

namespace qelt {

struct SqlValue {
    Long number = 0;
    std::optional<std::string> text;

    template <class Number>
    requires std::is_integral_v<Number> || std::is_enum_v<Number> SqlValue(Number value) : number(Long(value)) {}
    SqlValue(const char* value) : text(value) {}
    SqlValue(std::string value) : text(std::move(value)) {}
    SqlValue(std::string_view value) : text(value) {}
};
using SqlValues = std::vector<SqlValue>;

// A table or column name as it may stand in a statement, also when it is a keyword such as `order`.
std::string quoteSqlName(std::string_view name);

// The rows of a query as they came, every cell a text: for reading a whole table once, without a table's upkeep.
struct SqlTexts {
    std::vector<std::string> names;
    std::vector<std::string> cells;  // row after row

    int rowCount() const { return names.empty() ? 0 : int(cells.size() / names.size()); }
    // From 0; -1 when there is none.
    int columnOf(std::string_view name) const;
    const std::string& at(int row, int column) const { return cells[std::size_t(row) * names.size() + column]; }
};

class Database {
public:
    enum class Mode {
        ReadWrite,
        ReadOnly,
        Scratch,  // a copy in memory; the file stays as it is
    };

    Database();
    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;
    ~Database();

    // Opens the file in place of the one that was open. False when it is missing or is no database.
    bool create(const Path& file, Mode mode = Mode::ReadWrite);
    void createInMemory();
    void close();
    bool isOpen() const { return bool(_db); }
    // The file that is read and written in place; none for a copy in memory.
    const std::optional<Path>& file() const { return _file; }
    bool hasTable(std::string_view name) const;

    // Every column is text, and null is ""; the number getters convert.
    NetTable sql_fetch_rows(const std::string& statement, const SqlValues& values = {}) const;
    SqlTexts sql_fetch_texts(const std::string& statement, const SqlValues& values = {}) const;
    std::optional<std::string> sql_fetch_one_cell(const std::string& statement, const SqlValues& values = {}) const;
    std::optional<Long> fetchLong(const std::string& statement, const SqlValues& values = {}) const;
    void sql_query(const std::string& statement, const SqlValues& values = {});
    // Inserts every row, or none, in the columns that both tables have. A row whose key is taken replaces the
    // stored one if `replace` is set, and is left out otherwise.
    void sql_nettable(const NetTable& rows, std::string_view table, bool replace = false);

    // Several statements of our own, with no parameters.
    void runScript(const std::string& statements);
    // Undone if `body` throws. May be nested.
    void transaction(const std::function<void()>& body);

private:
    SQLite::Database& handle() const;

    std::unique_ptr<SQLite::Database> _db;
    std::optional<Path> _file;
};

}  // namespace qelt
