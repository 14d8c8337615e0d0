/*
 * Moves the fields of a push into rows of the client's tables, for the readers of the other
 * pushes. Incoming records become a one-row table first, and rows and columns are then matched by
 * name.
 */
#include "message/pushes/common.h"

#include "state/lang.h"

namespace qelt::pushes {

void readInto(Message& m, TableRow row, const TableColumns& columns) {
    // The fields are read even if `row` was not found, so what follows in the message still lines
    // up.
    const NetTable record = m.getRow(NetTable::plain(columns));
    row.assign(record.row(1));
}

void assignColumns(TableRow row, std::initializer_list<std::pair<std::string_view, Long>> cells) {
    if (!row) return;
    for (const auto& [column, value] : cells) {
        if (row.table()->getColIndex(column) != 0) row.set(column, value);
    }
}

TableRow readUpsert(Message& m, NetTable& table, NetTable shape, std::string_view key) {
    const NetTable record = m.getRow(std::move(shape));
    // A key already held gives back its row, so a repeated push makes no second one.
    const TableRow row = table.upsert(key, record[key]);
    for (int index = 1; index <= record.colCount(); ++index) {
        // The columns that don't travel are the client's own, and stay.
        if (!record.isStreamCol(index)) continue;
        const TableColumn& column = record.column(index);
        if (column.kind == NET_STRING) {
            row.set(column.name, record.text(column.name));
        } else {
            row.set(column.name, record[column.name]);
        }
    }
    return row;
}

Gift readGift(Message& m) {
    return {m.get<GiftKind>(), m.getInt(), m.getLong()};
}

}  // namespace qelt::pushes
