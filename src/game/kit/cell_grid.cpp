/*
 * Lays numbered cells out in cloned rows and keeps one pane among those rows as their sibling in
 * the scroll list. A cell's number divided by the column count gives its row, and the remainder
 * its place there. Opening the pane moves it behind the chosen row, shows it, resizes the list's
 * content and then scrolls; whatever changes the rows or the pane on show has the content's room
 * worked out again.
 */
#include "game/kit/cell_grid.h"

#include <algorithm>

#include "engine/ui/scroll_view.h"

namespace qelt {
namespace {

constexpr float kSlideSeconds = 0.3F;

// The child's index in the scrolled content, or the number of children when it is not among them.
std::size_t placeAmong(const Node& parent, const Node& child) {
    const auto& children = parent.content().children();
    const auto found =
        std::find_if(children.begin(), children.end(), [&](const Ref<Node>& n) { return n.get() == &child; });
    return std::size_t(found - children.begin());
}

}  // namespace

CellGrid::CellGrid(ScrollView& list, const Widget& rowModel, const Widget& paneModel, int columns)
    : _list(list), _rowModel(rowModel.clone()), _columns(columns) {
    Widget& pane = list.addClone(paneModel);
    pane.setVisible(false);
    _pane = Handle<Widget>(pane);
}

void CellGrid::addRows(int count) {
    for (int i = 0; i < count; ++i) {
        Widget& added = _list->addClone(*_rowModel);
        added.setVisible(true);
        _rows.emplace_back(added);
    }
    holdRoom();
}

void CellGrid::ensureRows(int count) {
    if (count > rows()) addRows(count - rows());
}

void CellGrid::clearRows() {
    // The pane closes while the rows still stand, so the room held for it is given up as well.
    hidePane();
    for (const Handle<Widget>& shown : _rows) {
        if (shown) shown->removeFromParent();
    }
    _rows.clear();
}

void CellGrid::showRows(int count) {
    // At least one row stays on show, even for a count of 0 or less.
    count = std::max(count, 1);
    ensureRows(count);
    for (int i = 0; i < rows(); ++i) _rows[std::size_t(i)]->setVisible(i < count);
    holdRoom();
}

Widget& CellGrid::cell(int index) {
    ensureRows(index / _columns + 1);
    // Cells count from 0 but their names from 1: with 4 columns, cell 6 is "block3" of row 1, the
    // second row.
    return row(index / _columns).child<Widget>(fmt::format("block{}", index % _columns + 1));
}

// Compares addresses, so it finds the very widget that `cell` gave, not a copy of it; a widget of
// another list gives nothing.
std::optional<int> CellGrid::indexOf(const Widget& shown) const {
    for (int r = 0; r < rows(); ++r) {
        for (int c = 0; c < _columns; ++c) {
            if (_rows[std::size_t(r)]->findChild<Widget>(fmt::format("block{}", c + 1)) == &shown)
                return r * _columns + c;
        }
    }
    return std::nullopt;
}

bool CellGrid::isPaneShown() const {
    return _pane && _pane->isVisible();
}

void CellGrid::showPane(int index) {
    Widget& pane = *_pane;
    Widget& under = row(index / _columns);
    const std::size_t at = placeAmong(*_list, pane), rowAt = placeAmong(*_list, under);
    // Taking the pane out from before the row moves the row one place down, so the row's old index
    // is then the place after it. With the pane at 0 and the row at 2, the pane goes to 2 and the
    // row ends at 1; with the pane at 3 and the row at 1, it goes to 2.
    pane.setSiblingIndex(at < rowAt ? rowAt : rowAt + 1);
    pane.setVisible(true);
    for (int c = 0; c < _columns; ++c) {
        pane.setText(fmt::format("arrow/p{}", c + 1), c == index % _columns ? "▲" : "");
    }
    holdRoom();
    // Scrolling comes last, once the pane has its place and the content its new height.
    _list->scrollIntoView(pane, kSlideSeconds);
}

void CellGrid::hidePane() {
    if (_pane) _pane->setVisible(false);
    holdRoom();
}

// The rows stand where they stood before the pane opened: the content keeps the rows' room, or the list's height
// when that is more, and adds the pane's below it.
void CellGrid::holdRoom() {
    if (!_list) return;
    ScrollView& list = *_list;
    if (!isPaneShown()) return list.setInnerSize({0, 0});
    const Flow& flow = list.innerContainer().flow();
    float rows = flow.padding.top + flow.padding.bottom;
    int shown = 0;
    for (const Handle<Widget>& each : _rows) {
        if (!each || !each->isVisible()) continue;
        rows += each->size().height;
        ++shown;
    }
    // Gaps lie between rows, one fewer than the rows on show, and none when no row shows.
    rows += flow.gap * float(std::max(shown - 1, 0));
    // Three rows of 100 with gaps of 10 and no padding need 320; in a list 500 high, with a pane
    // of 150, the content becomes 500 + 150 + 10 = 660.
    list.setInnerSize({0, std::max(rows, list.size().height) + _pane->size().height + flow.gap});
}

}  // namespace qelt
