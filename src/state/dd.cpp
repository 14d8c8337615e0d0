#include "state/dd.h"

#include <utility>

#include "state/qz.h"

namespace qelt {

DataTable dd;

TableSlot& TableSlot::operator=(NetTable table) {
    NetTable::operator=(std::move(table));
    return *this;
}

void TableSlot::raise(const FieldChange& change) {
    qz.fieldChanged.emit(change);
}

void TableSlot::raise(const RowDeletion& deletion) {
    qz.rowDeleted.emit(deletion);
}

// The old objects end after the new values are in place, so their destructors see a whole table.
void DataTable::reset() {
    std::exchange(*this, DataTable());
}

}  // namespace qelt
