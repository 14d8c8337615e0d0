/*
 * Keeps a message as one list of typed fields and a cursor, `_next`. Writers append to the list;
 * readers go through `take`, which checks the kind of the next field and steps past it, so reads
 * must follow the order and kinds of the writes. A table row travels as its stream columns in the
 * order they were declared, so both ends must declare them alike. A read that does not fit throws,
 * and the cursor is not put back.
 */
#include "native/message.h"

#include <algorithm>
#include <utility>

#include "engine/base/diagnostics.h"

namespace qelt {
namespace {

const char* nameOf(FieldKind kind) {
    if (kind == NET_STRING) return "text";
    return kind == NET_SUPER_LONG ? "super long" : "long";
}

// Nested tables are left out even when declared as stream columns. The pointers lead into the
// table and hold only until it gains a column.
std::vector<const TableColumn*> carriedColumns(const NetTable& table) {
    std::vector<const TableColumn*> columns;
    for (int index = 1; index <= table.colCount(); ++index) {
        const TableColumn& column = table.column(index);
        if (table.isStreamCol(index) && column.kind != NET_TABLE) columns.push_back(&column);
    }
    return columns;
}

}  // namespace

Message& Message::addCmd(Cmd cmd) {
    _cmd = cmd;
    return *this;
}

void Message::append(Field field) {
    _fields.push_back(std::move(field));
}

Message& Message::addSizedString(std::string_view text) {
    // "abc" goes out as 4, then a text of width 3; an empty text as 1, then width 0.
    return add(text.size() + 1, FixedText{text, int(text.size())});
}

Message& Message::addZeros(int count) {
    for (; count > 0; --count) addLong(0);
    return *this;
}

Message& Message::addRow(ConstTableRow row) {
    if (!row) throw Error("message {:#x}: no row to write", _cmd);
    for (const TableColumn* column : carriedColumns(*row.table())) {
        switch (column->kind) {
            case NET_STRING: addString(row.text(column->name), column->width); break;
            case NET_SUPER_LONG: addSuperLong(row[column->name]); break;
            default: addLong(row[column->name]);
        }
    }
    return *this;
}

Message& Message::addData(const NetTable& table) {
    for (const auto row : table) addRow(row);
    return *this;
}

Message& Message::addRows(const NetTable& table) {
    return addLong(table.rowCount()).addData(table);
}

// Errors name places and kinds but no content, which may be a key or somebody's mail.
const Field& Message::take(FieldKind kind) {
    if (atEnd()) throw Error("message {:#x} ends after {} fields, where a {} is read", _cmd, _next, nameOf(kind));
    // `_next` moves on before the kind is checked, so the errors here and in `throwOutOfRange`
    // count fields from 1, and a field of the wrong kind is used up too.
    const Field& field = _fields[_next++];
    if (field.kind != kind) {
        throw Error("message {:#x}: field {} is a {}, read as a {}", _cmd, _next, nameOf(field.kind), nameOf(kind));
    }
    return field;
}

Long Message::getLong() {
    return take(NET_LONG).number;
}

void Message::throwOutOfRange() const {
    throw Error("message {:#x}: field {} is out of range", _cmd, _next);
}

Long Message::getSuperLong() {
    return take(NET_SUPER_LONG).number;
}

std::string Message::getString(Long width) {
    const Field& field = take(NET_STRING);
    // A field of `kAnyWidth` accepts whatever width is asked for; the others must match it
    // exactly.
    if (width < 0 || !std::in_range<int>(width) || (field.width != kAnyWidth && field.width != width)) {
        throw Error("message {:#x}: field {} has width {}, read with {}", _cmd, _next, field.width, width);
    }
    return std::string(cutToWidth(field.text, int(width)));
}

std::string Message::getSizedString() {
    // A length of 0 or less reads as width 0, just as 1 does.
    return getString(std::max<Long>(getLong(), 1) - 1);
}

void Message::skip(int longs) {
    for (; longs > 0; --longs) getLong();
}

// Takes an item to need at least one field: with 3 left, a count of 4 throws and -2 gives 0.
// `getLongs` relies on this before it sizes its vector.
int Message::checkedCount(Long count) const {
    const std::size_t left = _fields.size() - _next;
    if (count > Long(left)) throw Error("message {:#x}: a count of {} with {} fields left", _cmd, count, left);
    return int(std::max<Long>(count, 0));
}

int Message::getCount() {
    return checkedCount(getLong());
}

std::vector<Long> Message::getLongs(Long count) {
    std::vector<Long> numbers(checkedCount(count));
    for (Long& number : numbers) number = getLong();
    return numbers;
}

void Message::getData(Long count, NetTable& table) {
    const auto columns = carriedColumns(table);
    const int rowsBefore = table.rowCount();
    try {
        for (int left = checkedCount(count); left > 0; --left) {
            // Such rows would use up no fields. A count of 0 never gets here, so it passes.
            if (columns.empty()) throw Error("message {:#x}: rows read into a table without stream columns", _cmd);
            const int row = table.addRow();
            for (const TableColumn* column : columns) {
                if (column->kind == NET_STRING) {
                    table.setString(row, column->name, getString(column->width), false);
                } else {
                    table.setLong(row, column->name, take(column->kind).number, false);
                }
            }
        }
    } catch (const Error&) {
        while (table.rowCount() > rowsBefore) table.delRow(table.rowCount());
        // The added rows are gone again, but the cursor stays where the reading failed.
        throw;
    }
}

NetTable Message::getRow(NetTable table) {
    getData(1, table);
    return table;
}

NetTable Message::getRows(NetTable table) {
    getData(getLong(), table);
    return table;
}

std::string describe(const Message& message) {
    std::string text = fmt::format("{:#x}", message.getCmd());
    for (const Field& field : message.fields()) text += ' ' + describe(field);
    return text;
}

}  // namespace qelt
