// Typed queries of the tables that are not loaded at start: the config tables that only some screens read, and the
// client's own. Each question has one function, by topic, that holds its SQL and gives rows of named fields, filled
// through `columnsOf` as the loaded tables' rows are.
//
//     for (const CityWaypointRow& point : cityWaypoints(qz.dbmanager)) use(point.id, point.x, point.y);
//
// Cells read as the client's synced tables read a text: a number is as much of the text as reads as one, so "1.5"
// is 1 in a whole-number field; an empty cell is 0. A field whose column the query lacks stays empty, with a
// diagnostic, unless it is an optional text.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "native/database.h"
#include "state/config/columns.h"

namespace qelt {

// Where each field's column stands in `rows`, by the order of `columnsOf`; -1 for one that is not there.
std::vector<int> queriedColumns(const SqlTexts& rows, const RowColumns& columns);
// Fills the fields of `columns` from row `row` of `rows`, from 0.
void fillQueriedRow(const SqlTexts& rows, int row, const std::vector<int>& places, const RowColumns& columns);

template <class Row>
std::vector<Row> queryRows(const Database& database, const std::string& statement, const SqlValues& values = {}) {
    const SqlTexts texts = database.sql_fetch_texts(statement, values);
    std::vector<Row> rows(std::size_t(texts.rowCount()));
    if (rows.empty()) return rows;
    const std::vector<int> places = queriedColumns(texts, columnsOf(rows.front()));
    for (int row = 0; row < texts.rowCount(); ++row) fillQueriedRow(texts, row, places, columnsOf(rows[row]));
    return rows;
}

// The first row, or none.
template <class Row>
std::optional<Row> queryRow(const Database& database, const std::string& statement, const SqlValues& values = {}) {
    std::vector<Row> rows = queryRows<Row>(database, statement, values);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

// The first row, or an empty one and a diagnostic that names the table and the key.
template <class Row>
Row queryRowOrEmpty(const Database& database, const char* table, Long key, const std::string& statement,
                    const SqlValues& values) {
    if (auto row = queryRow<Row>(database, statement, values)) return std::move(*row);
    diagnoseMissingRow(table, key);
    return Row{};
}

}  // namespace qelt
