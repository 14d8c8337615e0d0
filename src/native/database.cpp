#include "native/database.h"

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <array>
#include <charconv>

#include "engine/base/diagnostics.h"

namespace qelt {
namespace {

constexpr int kBusyMillis = 1000;
constexpr int kFileCacheKiB = 256;

// A connection is used by one thread at a time (the client's on the main thread, the stand-in's under its lock), so
// SQLite needn't lock it on every call, which it would do for each cell read.
const int kOneThreadAtATime = SQLite::OPEN_NOMUTEX;

std::unique_ptr<SQLite::Database> openInMemory() {
    return std::make_unique<SQLite::Database>(":memory:", SQLite::OPEN_READWRITE | kOneThreadAtATime);
}

void bindAll(SQLite::Statement& statement, const SqlValues& values) {
    if (std::size_t(statement.getBindParameterCount()) != values.size()) {
        throw SQLite::Exception("wrong number of parameters");
    }
    int index = 0;
    for (const SqlValue& value : values) {
        value.text ? statement.bind(++index, *value.text) : statement.bind(++index, value.number);
    }
}

// Hands the prepared statement to `use`; an error names the statement, but not its values.
template <class Use>
auto withStatement(SQLite::Database& db, const std::string& sql, Use use) {
    try {
        SQLite::Statement statement(db, sql);
        return use(statement);
    } catch (const SQLite::Exception& error) {
        throw Error("{}: {}", error.what(), sql);
    }
}

// A cell as text, as SQLite writes a number. The config tables are read by the ten thousand cells at the start, most
// of them whole numbers, which SQLite would first write into a text of its own; written here they read the same.
std::string textOf(const SQLite::Statement& query, int column) {
    const SQLite::Column cell = query.getColumn(column);
    if (cell.isInteger()) {
        std::array<char, 24> digits{};
        const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), cell.getInt64());
        return std::string(digits.data(), written.ptr);
    }
    const char* text = cell.getText(nullptr);
    return text ? std::string(text, std::size_t(cell.getBytes())) : std::string();
}

std::string insertStatement(std::string_view table, const std::vector<TableColumn>& columns, bool replace) {
    std::vector<std::string> names;
    for (const TableColumn& column : columns) names.push_back(quoteSqlName(column.name));
    return fmt::format("insert or {} into {} ({}) values ({})", replace ? "replace" : "ignore", quoteSqlName(table),
                       fmt::join(names, ","), fmt::join(std::string(names.size(), '?'), ","));
}

}  // namespace

// Not double quotes: SQLite would take an unknown name in those for a text.
std::string quoteSqlName(std::string_view name) {
    std::string quoted = "`";
    for (const char letter : name) quoted.append(letter == '`' ? 2 : 1, letter);
    return quoted + '`';
}

Database::Database() = default;
Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&&) noexcept = default;
Database::~Database() = default;

bool Database::create(const Path& file, Mode mode) {
    close();
    try {
        const int flags =
            (mode == Mode::ReadWrite ? SQLite::OPEN_READWRITE : SQLite::OPEN_READONLY) | kOneThreadAtATime;
        auto opened = std::make_unique<SQLite::Database>(file.string(), flags, kBusyMillis);
        // Opening reads nothing, so only a query shows whether this is a database.
        if (opened->execAndGet("select count(*) from sqlite_master").getInt() == 0) return false;
        // Writes don't wait for the disk. A killed process still leaves each commit whole or undone, as the journal
        // is in the system's cache; only a crash of the system itself could lose the last ones, and what the client
        // keeps here the server or a download gives again.
        if (mode == Mode::ReadWrite) opened->exec("pragma synchronous = off");
        // The config database is read once, whole, into tables at the start, and SQLite would keep the pages of all
        // of it for the rest of the process; later look-ups go by index, and the system's own cache holds the file. A
        // copy in memory is all pages, and keeps them however small its cache.
        if (mode != Mode::Scratch) opened->exec(fmt::format("pragma cache_size = -{}", kFileCacheKiB));
        if (mode == Mode::Scratch) {
            auto copy = openInMemory();
            SQLite::Backup(*copy, *opened).executeStep();
            opened = std::move(copy);
        }
        _db = std::move(opened);
        if (mode != Mode::Scratch) _file = file;
        return true;
    } catch (const SQLite::Exception&) {
        return false;
    }
}

void Database::createInMemory() {
    close();
    _db = openInMemory();
}

void Database::close() {
    _db.reset();
    _file.reset();
}

SQLite::Database& Database::handle() const {
    if (!_db) throw Error("the database is not open");
    return *_db;
}

bool Database::hasTable(std::string_view name) const {
    return _db && _db->tableExists(std::string(name));
}

NetTable Database::sql_fetch_rows(const std::string& statement, const SqlValues& values) const {
    return withStatement(handle(), statement, [&](SQLite::Statement& query) {
        bindAll(query, values);
        TableColumns columns;
        for (int i = 0; i < query.getColumnCount(); ++i) columns.push_back(textCol(query.getColumnName(i), kAnyWidth));
        NetTable rows = NetTable::plain({}, columns);
        while (query.executeStep()) {
            const int row = rows.addRow();
            for (int i = 0; i < int(columns.size()); ++i) {
                rows.setString(row, columns[i].name, textOf(query, i));
            }
        }
        return rows;
    });
}

int SqlTexts::columnOf(std::string_view name) const {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : int(found - names.begin());
}

SqlTexts Database::sql_fetch_texts(const std::string& statement, const SqlValues& values) const {
    return withStatement(handle(), statement, [&](SQLite::Statement& query) {
        bindAll(query, values);
        SqlTexts rows;
        const int columns = query.getColumnCount();
        for (int i = 0; i < columns; ++i) rows.names.emplace_back(query.getColumnName(i));
        while (query.executeStep()) {
            for (int i = 0; i < columns; ++i) rows.cells.push_back(textOf(query, i));
        }
        return rows;
    });
}

std::optional<std::string> Database::sql_fetch_one_cell(const std::string& statement, const SqlValues& values) const {
    return withStatement(handle(), statement, [&](SQLite::Statement& query) -> std::optional<std::string> {
        bindAll(query, values);
        if (!query.executeStep()) return std::nullopt;
        return query.getColumn(0).getString();
    });
}

std::optional<Long> Database::fetchLong(const std::string& statement, const SqlValues& values) const {
    return withStatement(handle(), statement, [&](SQLite::Statement& query) -> std::optional<Long> {
        bindAll(query, values);
        if (!query.executeStep() || query.isColumnNull(0)) return std::nullopt;
        return query.getColumn(0).getInt64();
    });
}

void Database::sql_query(const std::string& statement, const SqlValues& values) {
    withStatement(handle(), statement, [&](SQLite::Statement& query) {
        bindAll(query, values);
        query.exec();
    });
}

void Database::sql_nettable(const NetTable& rows, std::string_view table, bool replace) {
    if (rows.empty()) return;
    TableColumns shared;
    for (const auto stored : sql_fetch_rows("select name from pragma_table_info(?)", {table})) {
        if (const int index = rows.getColIndex(stored.text("name"))) shared.push_back(rows.column(index));
    }
    if (shared.empty()) throw Error("table {} has none of the columns to store", table);

    const auto insertAll = [&](SQLite::Statement& insert) {
        for (const auto row : rows) {
            SqlValues values;
            for (const TableColumn& column : shared) {
                values.push_back(column.kind == NET_STRING ? SqlValue(row.text(column.name)) : row[column.name]);
            }
            bindAll(insert, values);
            insert.exec();
            insert.reset();
        }
    };
    transaction([&] { withStatement(handle(), insertStatement(table, shared, replace), insertAll); });
}

void Database::runScript(const std::string& statements) {
    try {
        handle().exec(statements);
    } catch (const SQLite::Exception& error) {
        throw Error("SQL script: {}", error.what());
    }
}

void Database::transaction(const std::function<void()>& body) {
    runScript("savepoint step");
    try {
        body();
        runScript("release step");
    } catch (...) {
        handle().tryExec("rollback to step; release step");
        throw;
    }
}

}  // namespace qelt
