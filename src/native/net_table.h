// The synced table: named columns, rows counted from 1. It holds the player's data, reply rows and query results.
//
//     NetTable builds = NetTable::observable({"pos", "bid", textCol("name", 15)}, {"clientOnly"});
//     builds.upsert("pos", 101).set("bid", 1);
//     if (auto row = builds.findRow("pos", 101)) use(row["bid"], row.text("name"));
//     for (auto row : builds) ...
//     info["gold"]  // one-row tables
//
// A table is a value: a copy is deep and raises no events. One that has no columns is "unset": false, empty, and
// 0 or "" wherever it is read. In any other, a missing row or column reads the same but gives a diagnostic.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "native/field.h"

namespace qelt {

class NetTable;

// A bare name declares a column of longs.
struct TableColumn {
    std::string name;
    FieldKind kind = NET_LONG;
    int width = 0;

    TableColumn(const char* columnName) : name(columnName) {}
    TableColumn(std::string columnName, FieldKind columnKind = NET_LONG, int textWidth = 0)
        : name(std::move(columnName)), kind(columnKind), width(textWidth) {}
};
using TableColumns = std::vector<TableColumn>;

TableColumn textCol(std::string name, int width);
TableColumn superLongCol(std::string name);
TableColumn tableCol(std::string name);  // a nested table in each row; it never travels with its row

// A write through a setter, whether or not the value differs. The views last as long as the call.
struct FieldChange {
    const NetTable* table;
    std::string_view column;
    int row;
    Long oldValue = 0;
    Long newValue = 0;
    std::string_view oldText;
    std::string_view newText;

    bool in(const NetTable& other) const { return table == &other; }
};

struct RowDeletion {
    int tableId;
    Long key;
};

// A row by its number, so good only until an earlier row is deleted. One that was not found is false, and reads
// 0 and "" without complaint.
class ConstTableRow {
public:
    ConstTableRow() = default;
    ConstTableRow(const NetTable& table, int number) : _table(&table), _number(number) {}

    explicit operator bool() const { return _table != nullptr; }
    int number() const { return _number; }
    const NetTable* table() const { return _table; }

    Long operator[](std::string_view column) const;
    // An int or an enum. A number that the type cannot hold (an enum: its underlying type) reads as 0, with a
    // diagnostic, as a missing column does: the server's nonsense never wraps round into a number of this type.
    template <class T>
    T as(std::string_view column) const {
        return narrowed<T>((*this)[column], column);
    }
    // A cell of that column read as `as` reads it.
    template <class T>
    static T narrowed(Long value, std::string_view column) {
        if constexpr (std::is_enum_v<T>) {
            return fits<std::underlying_type_t<T>>(value, column) ? T(value) : T{};
        } else {
            return fits<T>(value, column) ? T(value) : T{};
        }
    }
    std::string text(std::string_view column) const;
    const NetTable& nested(std::string_view column) const;

private:
    template <class Number>
    static bool fits(Long value, std::string_view column) {
        if constexpr (!std::is_same_v<Number, bool> && sizeof(Number) < sizeof(Long)) {
            if (!std::in_range<Number>(value)) return diagnoseOutOfRange(column), false;
        }
        return true;
    }
    static void diagnoseOutOfRange(std::string_view column);

    const NetTable* _table = nullptr;
    int _number = 0;
};

// A number or an enum, as a cell holds it.
struct CellNumber {
    Long value;

    template <class Number>
    requires std::is_integral_v<Number> || std::is_enum_v<Number> CellNumber(Number number) : value(Long(number)) {}
    CellNumber(Code code) : value(code.value) {}
};

// A text for a cell. Unlike a string view, it is never made from a literal 0.
struct CellText {
    std::string_view value;

    template <class Text>
    requires std::is_convertible_v<const Text&, std::string_view> CellText(const Text& text) : value(text) {}
};

// Writes to a row that was not found do nothing.
class TableRow : public ConstTableRow {
public:
    TableRow() = default;
    TableRow(NetTable& table, int number) : ConstTableRow(table, number), _writable(&table) {}

    TableRow set(std::string_view column, CellNumber value) const;
    TableRow set(std::string_view column, CellText text) const;
    TableRow add(std::string_view column, Long amount) const;
    // Sets each column of `source` that this table has too, in the source's order.
    TableRow assign(ConstTableRow source) const;
    NetTable& nested(std::string_view column) const;  // throws when there is none

private:
    NetTable* _writable = nullptr;
};

class NetTable {
public:
    NetTable();
    NetTable(const NetTable&);
    NetTable(NetTable&&) noexcept;
    NetTable& operator=(const NetTable&);
    NetTable& operator=(NetTable&&) noexcept;
    virtual ~NetTable();

    // `stream` columns travel in messages, in this order; `client` columns never do.
    static NetTable plain(const TableColumns& stream, const TableColumns& client = {});
    // Raises events while it lies in a slot of `dd`. With a table id, keyed deletions are reported too.
    static NetTable observable(const TableColumns& stream, const TableColumns& client = {}, int tableId = 0);

    // Adding a column that exists does nothing.
    void addStreamCol(const TableColumn& column);
    void addCol(const TableColumn& column);
    int getColIndex(std::string_view name) const;  // from 1; 0 when there is none
    int colCount() const;
    const TableColumn& column(int index) const;
    bool isStreamCol(int index) const;

    explicit operator bool() const { return colCount() > 0; }
    int rowCount() const { return _rowCount; }
    bool empty() const { return _rowCount == 0; }
    NetTable copyTo() const { return *this; }
    void clear();  // back to unset

    int addRow();
    void delRow(int row);
    void delRow(int row, Long key);
    void delRows();
    // Deletes the first row with that key, under that key. False when there is none.
    bool removeRow(std::string_view column, CellNumber key);
    // Deletes every row that `matches(row)`.
    template <class Predicate>
    void removeRowsIf(Predicate matches) {
        for (int number = _rowCount; number >= 1; --number) {
            if (matches(ConstTableRow(*this, number))) delRow(number);
        }
    }

    // The number getters convert a text cell, and `getString` a number.
    Long getLong(int row, std::string_view column) const;
    Long getSuperLong(int row, std::string_view column) const { return getLong(row, column); }
    double getDouble(int row, std::string_view column) const;
    std::string getString(int row, std::string_view column) const;
    const NetTable& getNetTable(int row, std::string_view column) const;
    NetTable& getNetTable(int row, std::string_view column);  // throws when there is none

    // A value of the wrong kind for its column throws. A text is cut to the column's width.
    void setLong(int row, std::string_view column, Long value, bool raiseEvent = true);
    void setSuperLong(int row, std::string_view column, Long value) { setLong(row, column, value); }
    void setString(int row, std::string_view column, std::string_view text, bool raiseEvent = true);
    void setNetTable(int row, std::string_view column, NetTable table);

    TableRow row(int number) { return {*this, number}; }
    ConstTableRow row(int number) const { return {*this, number}; }
    // The first row with that key.
    TableRow findRow(std::string_view column, CellNumber key);
    ConstTableRow findRow(std::string_view column, CellNumber key) const;
    // The same, appended with its key set when there is none. An unset table stays so, and gives no row.
    TableRow upsert(std::string_view column, CellNumber key);
    TableRow append();
    Long sum(std::string_view column) const;
    // A number column's cells, row 1 first, for a pass over every row that would look the column up in each. Empty,
    // with a diagnostic, when there is no such column or it holds texts or tables.
    std::span<const Long> numbersOf(std::string_view column) const;

    // Row 1, for the one-row tables.
    Long operator[](std::string_view column) const { return getLong(1, column); }
    std::string text(std::string_view column) const { return getString(1, column); }
    template <class T>
    T as(std::string_view column) const {
        return row(1).as<T>(column);
    }
    TableRow set(std::string_view column, CellNumber value) { return row(1).set(column, value); }
    TableRow set(std::string_view column, CellText text) { return row(1).set(column, text); }
    TableRow add(std::string_view column, Long amount) { return row(1).add(column, amount); }

    struct End {};
    template <class Table>
    struct Iterator {
        Table* table;
        int number = 1;

        auto operator*() const { return table->row(number); }
        void operator++() { ++number; }
        bool operator==(End) const { return number > table->rowCount(); }
    };
    Iterator<NetTable> begin() { return {this}; }
    Iterator<const NetTable> begin() const { return {this}; }
    End end() const { return {}; }

protected:
    // Where an observable table's events go. Only the client's own slots listen, so a server's tables are silent.
    virtual void raise(const FieldChange&) {}
    virtual void raise(const RowDeletion&) {}

private:
    struct Cells;

    void declare(const TableColumn& column, bool stream);
    // The slot of `_byName` that holds the column of that name, or the free one where it would go.
    std::size_t slotOf(std::string_view name) const;
    void rehash();
    const Cells* readable(int row, std::string_view column) const;
    Cells* writable(int row, std::string_view column, FieldKind kind);

    std::vector<Cells> _columns;
    // The columns by the hash of their name, open-addressed: each slot holds a place in `_columns` plus one, or 0
    // when it is free. Tables are read by name many times a second, and copied whole.
    std::vector<int> _byName;
    int _rowCount = 0;
    int _tableId = 0;
    bool _observable = false;
};

}  // namespace qelt
