// Cells in rows inside a vertical scroll view, with one pane that opens under the row of the chosen cell and pushes
// the rows below it down, into room of its own at the content's end: the rows above it keep their places. The
// warehouse, the fusion screen and the alloy inlay list what the player holds this way.
//
// The row model holds its cells, named "block1", "block2"…; rows are clones of it and are only ever added. The pane
// is a clone of its model, kept inside the list; its row "arrow" holds one label for each column, "p1", "p2"…, of
// which the chosen column's shows the pointer.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/handle.h"
#include "engine/ui/widget.h"

namespace qelt {

class ScrollView;

class CellGrid {
public:
    CellGrid(ScrollView& list, const Widget& rowModel, const Widget& paneModel, int columns = 4);

    int columns() const { return _columns; }
    int rows() const { return int(_rows.size()); }
    int cellCount() const { return rows() * _columns; }
    // Adds rows that show at once.
    void addRows(int count);
    void ensureRows(int count);
    // Takes every row away; the pane stays, hidden.
    void clearRows();
    // Shows the first `count` rows, at least one, and hides the others.
    void showRows(int count);
    // From 0, adding rows as needed.
    Widget& cell(int index);
    std::optional<int> indexOf(const Widget& cell) const;
    Widget& row(int index) { return *_rows.at(std::size_t(index)); }

    Widget& pane() const { return *_pane; }
    bool isPaneShown() const;
    // Under the row of that cell, its pointer under the cell; it slides into view in 0.3 s when it ends below.
    void showPane(int index);
    void hidePane();

private:
    void holdRoom();

    Handle<ScrollView> _list;
    Handle<Widget> _pane;
    Ref<Widget> _rowModel;
    int _columns;
    std::vector<Handle<Widget>> _rows;
};

}  // namespace qelt
