/*
 * Turns the text cells of a query into typed fields in two steps: queriedColumns finds each
 * field's column once per query, then fillQueriedRow reads the cells of each row by those places.
 */
#include "state/config/query.h"

#include <charconv>

#include "engine/base/diagnostics.h"

namespace qelt {
namespace {

// from_chars leaves the number at 0 when the text does not start with one or its value is out of
// range: "12a" gives 12, "a12" gives 0.
template <class Number>
Number leadingNumber(const std::string& text) {
    Number number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

void read(const std::string& cell, int& field) {
    field = int(leadingNumber<Long>(cell));
}
void read(const std::string& cell, Long& field) {
    field = leadingNumber<Long>(cell);
}
void read(const std::string& cell, double& field) {
    field = leadingNumber<double>(cell);
}
void read(const std::string& cell, std::string& field) {
    field = cell;
}
void read(const std::string& cell, std::optional<std::string>& field) {
    field = cell;
}

}  // namespace

std::vector<int> queriedColumns(const SqlTexts& rows, const RowColumns& columns) {
    std::vector<int> places;
    places.reserve(columns.size());
    for (const RowColumn& column : columns) {
        places.push_back(rows.columnOf(column.name));
        const bool optional = std::holds_alternative<std::optional<std::string>*>(column.field);
        if (places.back() < 0 && !optional) {
            diagnose("no column {} in the rows that start with {}", column.name, rows.names.front());
        }
    }
    return places;
}

// `places` and `columns` are matched by position, so columnsOf has to list the fields in the same
// order for each row. A field without a column keeps its default.
void fillQueriedRow(const SqlTexts& rows, int row, const std::vector<int>& places, const RowColumns& columns) {
    for (std::size_t n = 0; n < columns.size(); ++n) {
        if (places[n] < 0) continue;
        std::visit([&](auto* field) { read(rows.at(row, places[n]), *field); }, columns[n].field);
    }
}

}  // namespace qelt
