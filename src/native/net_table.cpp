/*
 * Stores a table column by column: each `Cells` keeps one column's values in the list for its
 * kind, and all those lists are `_rowCount` long. Callers number rows and columns from 1, so list
 * accesses subtract 1. A name is looked up in the hash index `_byName`, which gives the column's
 * place; cell reads then pass through `readable` and writes through `writable`, which check the
 * row, the column and the kind. A missing cell mostly reads as 0 or empty, while a value of the
 * wrong kind throws. In an observable table the setters raise a `FieldChange` once the new value
 * is stored.
 */
#include "native/net_table.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <numeric>
#include <utility>

#include "engine/base/diagnostics.h"

namespace qelt {
namespace {

// Both kinds share the `numbers` list, so within a table they can be read and written alike; only
// a message tells them apart.
bool holdsNumbers(FieldKind kind) {
    return kind == NET_LONG || kind == NET_SUPER_LONG;
}

// As much of the text as reads as a number, so "1.5" is 1 as a whole number; 0 when none does.
template <class Number>
Number leadingNumber(const std::string& text) {
    // `from_chars` leaves this 0 untouched when it fails, which covers a number too large for the
    // type. It skips no leading space or plus sign.
    Number number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

// Cheap rather than thorough: a table has a few dozen columns at most, whose names mostly differ in their length or
// at their ends, and a search compares the names anyway.
std::size_t hashOf(std::string_view name) {
    if (name.empty()) return 0;
    const auto at = [&](std::size_t i) { return std::size_t(static_cast<unsigned char>(name[i])); };
    // For "uid" this packs the length 3, then 'u', 'i' and 'd'. The product mixes best in its
    // upper bits, and the shift brings those down to where the mask in `slotOf` looks.
    const std::uint64_t mixed =
        (name.size() << 24 | at(0) << 16 | at(name.size() / 2) << 8 | at(name.size() - 1)) * 0x9E3779B97F4A7C15;
    return std::size_t(mixed >> 32);
}

// Something to refer to when a nested table is asked for and there is none. It is shared by all
// such reads, hence const.
const NetTable& unsetTable() {
    static const NetTable unset;
    return unset;
}

}  // namespace

// One column with its cells, in the one list that suits its kind.
struct NetTable::Cells : TableColumn {
    bool stream = false;
    std::vector<Long> numbers;
    std::vector<std::string> texts;
    std::vector<NetTable> tables;

    // Calls `apply` with the one list in use. It must accept any of the three list types, so
    // callers pass a generic lambda.
    template <class Change>
    void change(Change apply) {
        if (kind == NET_STRING) return apply(texts);
        if (kind == NET_TABLE) return apply(tables);
        apply(numbers);
    }
    // New cells are 0, an empty text or an unset table.
    void resize(int rows) {
        change([rows](auto& cells) { cells.resize(rows); });
    }
};

TableColumn textCol(std::string name, int width) {
    return {std::move(name), NET_STRING, width};
}

TableColumn superLongCol(std::string name) {
    return {std::move(name), NET_SUPER_LONG};
}

TableColumn tableCol(std::string name) {
    return {std::move(name), NET_TABLE};
}

// A row that was not found reads as 0, so the result of `findRow` can be read without a check.
Long ConstTableRow::operator[](std::string_view column) const {
    return _table ? _table->getLong(_number, column) : 0;
}

std::string ConstTableRow::text(std::string_view column) const {
    return _table ? _table->getString(_number, column) : std::string();
}

const NetTable& ConstTableRow::nested(std::string_view column) const {
    return _table ? _table->getNetTable(_number, column) : unsetTable();
}

// On a row that was not found this does nothing, and the chain of calls goes on.
TableRow TableRow::set(std::string_view column, CellNumber value) const {
    if (_writable) _writable->setLong(number(), column, value.value);
    return *this;
}

TableRow TableRow::set(std::string_view column, CellText text) const {
    if (_writable) _writable->setString(number(), column, text.value);
    return *this;
}

TableRow TableRow::add(std::string_view column, Long amount) const {
    return set(column, (*this)[column] + amount);
}

// Like the message's errors, it names the place and not the number.
void ConstTableRow::diagnoseOutOfRange(std::string_view column) {
    diagnose("column {} holds a number out of range where it is read", column);
}

// Copies the columns that both tables have, matched by name, and leaves the others alone. The kind
// of the column here decides how the source is read: a 7 goes into a text column as "7", and "7"
// into a number column as 7.
TableRow TableRow::assign(ConstTableRow source) const {
    if (!_writable || !source) return *this;
    for (int index = 1; index <= source.table()->colCount(); ++index) {
        const std::string name = source.table()->column(index).name;
        const int mine = _writable->getColIndex(name);
        if (mine == 0) continue;
        switch (_writable->column(mine).kind) {
            case NET_STRING: set(name, source.text(name)); break;
            case NET_TABLE: _writable->setNetTable(number(), name, source.nested(name)); break;
            default: set(name, source[name]);
        }
    }
    return *this;
}

// The caller means to write through the reference, so a missing row throws instead of giving the
// shared empty table.
NetTable& TableRow::nested(std::string_view column) const {
    if (!_writable) throw Error("nested table {} of a row that was not found", column);
    return _writable->getNetTable(number(), column);
}

// Defaulted here because the columns can be copied and destroyed only where `Cells` is complete.
NetTable::NetTable() = default;
NetTable::NetTable(const NetTable&) = default;
NetTable::~NetTable() = default;

// Leaves `other` without rows or columns, which makes it an unset table.
NetTable::NetTable(NetTable&& other) noexcept {
    *this = std::move(other);
}

// The copy is finished before anything here changes, so `other` may be this table or one nested in
// it.
NetTable& NetTable::operator=(const NetTable& other) {
    return *this = NetTable(other);
}

// The columns go last, because `other` may be nested in them.
NetTable& NetTable::operator=(NetTable&& other) noexcept {
    _rowCount = std::exchange(other._rowCount, 0);
    _tableId = other._tableId;
    _observable = other._observable;
    _columns = std::exchange(other._columns, {});
    _byName = std::exchange(other._byName, {});
    return *this;
}

// Stream columns are declared first, so a name in both lists stays a stream column.
NetTable NetTable::plain(const TableColumns& stream, const TableColumns& client) {
    NetTable table;
    table._columns.reserve(stream.size() + client.size());
    for (const TableColumn& column : stream) table.addStreamCol(column);
    for (const TableColumn& column : client) table.addCol(column);
    return table;
}

NetTable NetTable::observable(const TableColumns& stream, const TableColumns& client, int tableId) {
    NetTable table = plain(stream, client);
    table._observable = true;
    table._tableId = tableId;
    return table;
}

void NetTable::addStreamCol(const TableColumn& column) {
    declare(column, true);
}

void NetTable::addCol(const TableColumn& column) {
    declare(column, false);
}

void NetTable::declare(const TableColumn& column, bool stream) {
    if (column.kind == NET_DOUBLE) throw Error("column {}: tables hold no real numbers", column.name);
    // The first declaration of a name wins, with its kind, width and stream mark; a later one is
    // ignored.
    if (getColIndex(column.name) != 0) return;
    _columns.push_back(Cells{column, stream});
    // A column added to a table that has rows gets a default cell for each of them, which keeps
    // all lists equally long.
    _columns.back().resize(_rowCount);
    // At most half full, so that a search soon meets a free slot.
    if (2 * _columns.size() > _byName.size()) return rehash();
    _byName[slotOf(column.name)] = int(_columns.size());
}

// Gives the slot that holds the name, or else the free one where it belongs; 0 marks a free slot,
// so places count from 1. The index must not be empty, and it needs a free slot for the search for
// an unknown name to end. Columns are never taken out singly, so no gaps break a chain of slots.
std::size_t NetTable::slotOf(std::string_view name) const {
    const std::size_t mask = _byName.size() - 1;
    for (std::size_t slot = hashOf(name) & mask;; slot = (slot + 1) & mask) {
        const int place = _byName[slot];
        if (place == 0 || _columns[std::size_t(place - 1)].name == name) return slot;
    }
}

void NetTable::rehash() {
    // The size must be a power of two for the mask in `slotOf`. The first column makes 4 slots,
    // the third 16 (12 rounded up) and the ninth 64.
    _byName.assign(std::bit_ceil(4 * _columns.size()), 0);
    for (std::size_t place = 0; place < _columns.size(); ++place)
        _byName[slotOf(_columns[place].name)] = int(place) + 1;
}

// 0 means that there is no such column. An empty index has no slot to search.
int NetTable::getColIndex(std::string_view name) const {
    return _byName.empty() ? 0 : _byName[slotOf(name)];
}

int NetTable::colCount() const {
    return int(_columns.size());
}

const TableColumn& NetTable::column(int index) const {
    // An index of 0 or past the end throws the standard library's `out_of_range`, not an `Error`.
    return _columns.at(index - 1);
}

bool NetTable::isStreamCol(int index) const {
    return _columns.at(index - 1).stream;
}

// Drops the columns, the table id and the observable mark too; `delRows` keeps them.
void NetTable::clear() {
    *this = NetTable();
}

// Returns the new row's number, or 0 for an unset table. No event is raised.
int NetTable::addRow() {
    if (!*this) {
        diagnose("a row is added to an unset table");
        return 0;
    }
    ++_rowCount;
    for (Cells& cells : _columns) cells.resize(_rowCount);
    return _rowCount;
}

// The rows after it move up by one, so row numbers held elsewhere go stale; to delete several,
// start from the last. No event is raised.
void NetTable::delRow(int row) {
    if (row < 1 || row > _rowCount) return diagnose("no row {} of {} to delete", row, _rowCount);
    for (Cells& cells : _columns) cells.change([row](auto& list) { list.erase(list.begin() + (row - 1)); });
    --_rowCount;
}

void NetTable::delRow(int row, Long key) {
    const int before = _rowCount;
    delRow(row);
    // The count shows whether the row was really deleted. The event comes after that, needs a
    // table id other than 0 and does not depend on `_observable`.
    if (_rowCount < before && _tableId != 0) raise(RowDeletion{_tableId, key});
}

void NetTable::delRows() {
    _rowCount = 0;
    for (Cells& cells : _columns) cells.resize(0);
}

bool NetTable::removeRow(std::string_view column, CellNumber key) {
    const TableRow found = findRow(column, key);
    if (found) delRow(found.number(), key.value);
    return bool(found);
}

// Null when there is no such cell. An unset table gives it silently, an unknown column or row with
// a diagnostic.
const NetTable::Cells* NetTable::readable(int row, std::string_view column) const {
    if (!*this) return nullptr;
    const int index = getColIndex(column);
    if (index == 0) {
        diagnose("no column {} in the table that starts with {}", column, _columns.front().name);
        return nullptr;
    }
    if (row < 1 || row > _rowCount) {
        diagnose("no row {} of {} for column {}", row, _rowCount, column);
        return nullptr;
    }
    return &_columns[index - 1];
}

NetTable::Cells* NetTable::writable(int row, std::string_view column, FieldKind kind) {
    // `readable` says nothing about an unset table, but a write lost there is reported.
    if (!*this) diagnose("column {} is written in an unset table", column);
    auto* cells = const_cast<Cells*>(readable(row, column));
    if (cells && cells->kind != kind && !(holdsNumbers(kind) && holdsNumbers(cells->kind))) {
        throw Error("column {} holds another kind of value", column);
    }
    return cells;
}

Long NetTable::getLong(int row, std::string_view column) const {
    const Cells* cells = readable(row, column);
    if (!cells) return 0;
    if (cells->kind == NET_TABLE) throw Error("column {} holds tables", column);
    // A text of "12a" reads as 12.
    return cells->kind == NET_STRING ? leadingNumber<Long>(cells->texts[row - 1]) : cells->numbers[row - 1];
}

double NetTable::getDouble(int row, std::string_view column) const {
    // Fractions can only be kept as text, so the cell is read as text first: "1.5" gives 1.5, and
    // a 7 in a number column 7.0.
    return leadingNumber<double>(getString(row, column));
}

std::string NetTable::getString(int row, std::string_view column) const {
    const Cells* cells = readable(row, column);
    if (!cells) return {};
    if (cells->kind == NET_TABLE) throw Error("column {} holds tables", column);
    return cells->kind == NET_STRING ? cells->texts[row - 1] : std::to_string(cells->numbers[row - 1]);
}

const NetTable& NetTable::getNetTable(int row, std::string_view column) const {
    const Cells* cells = readable(row, column);
    if (!cells) return unsetTable();
    if (cells->kind != NET_TABLE) throw Error("column {} holds no tables", column);
    return cells->tables[row - 1];
}

// Changes made through the reference raise no event for this cell; `setNetTable` does.
NetTable& NetTable::getNetTable(int row, std::string_view column) {
    Cells* cells = writable(row, column, NET_TABLE);
    if (!cells) throw Error("no nested table {} in row {}", column, row);
    return cells->tables[row - 1];
}

void NetTable::setLong(int row, std::string_view column, Long value, bool raiseEvent) {
    Cells* cells = writable(row, column, NET_LONG);
    if (!cells) return;
    const Long old = std::exchange(cells->numbers[row - 1], value);
    // Raised even when the old and new values are equal.
    if (_observable && raiseEvent) raise(FieldChange{this, column, row, old, value});
}

void NetTable::setString(int row, std::string_view column, std::string_view text, bool raiseEvent) {
    Cells* cells = writable(row, column, NET_STRING);
    if (!cells) return;
    // Cut and copied before the old text is replaced, so the event carries what is stored, and
    // `text` may point into this very cell.
    const std::string value(cutToWidth(text, cells->width));
    const std::string old = std::exchange(cells->texts[row - 1], value);
    if (_observable && raiseEvent) raise(FieldChange{this, column, row, 0, 0, old, value});
}

void NetTable::setNetTable(int row, std::string_view column, NetTable table) {
    Cells* cells = writable(row, column, NET_TABLE);
    if (!cells) return;
    cells->tables[row - 1] = std::move(table);
    if (_observable) raise(FieldChange{this, column, row});
}

// Gives the first match from the top. The column is checked once, on row 1, and numbers are then
// compared straight from the list. In a text column "7" matches 7, and a text that starts with no
// number matches 0.
ConstTableRow NetTable::findRow(std::string_view column, CellNumber key) const {
    const Cells* cells = empty() ? nullptr : readable(1, column);
    if (!cells) return {};
    for (int number = 1; number <= _rowCount; ++number) {
        const Long value = holdsNumbers(cells->kind) ? cells->numbers[number - 1] : getLong(number, column);
        if (value == key.value) return row(number);
    }
    return {};
}

TableRow NetTable::findRow(std::string_view column, CellNumber key) {
    // `as_const` picks the overload above; without it this would call itself forever.
    const ConstTableRow found = std::as_const(*this).findRow(column, key);
    return found ? row(found.number()) : TableRow();
}

TableRow NetTable::upsert(std::string_view column, CellNumber key) {
    const TableRow found = findRow(column, key);
    // A new row has defaults in all cells but the key. On an unset table `append` gives an empty
    // row, `set` does nothing, and the caller gets that empty row.
    return found ? found : append().set(column, key);
}

TableRow NetTable::append() {
    const int number = addRow();
    return number > 0 ? row(number) : TableRow();
}

Long NetTable::sum(std::string_view column) const {
    if (const int index = getColIndex(column); index > 0) {
        const Cells& cells = _columns[std::size_t(index - 1)];
        if (cells.kind != NET_STRING && cells.kind != NET_TABLE)
            return std::accumulate(cells.numbers.begin(), cells.numbers.begin() + _rowCount, Long{0});
    }
    // Text columns come here and add their leading numbers: "3" and "4x" make 7.
    Long total = 0;
    for (const auto each : *this) total += each[column];
    return total;
}

// A view of the column's own list, not a copy: use it before rows or columns are added or deleted.
std::span<const Long> NetTable::numbersOf(std::string_view column) const {
    if (empty()) return {};
    const Cells* cells = readable(1, column);
    if (!cells) return {};
    if (cells->kind == NET_STRING || cells->kind == NET_TABLE) {
        diagnose("column {} holds no numbers", column);
        return {};
    }
    return {cells->numbers.data(), std::size_t(_rowCount)};
}

}  // namespace qelt
