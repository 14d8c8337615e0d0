/*
 * Shows a long list with cells only for the rows in sight. reloadData asks the source for the
 * count and the lengths and keeps running totals in _ends; setInnerSize then leads through
 * fitContainer to viewChanged, which takes the cells of rows that went out of sight and hands them
 * to rows that come in. Rows are found by their distance from the start of the content, which in a
 * vertical table is its top, although y runs upwards.
 */
#include "engine/ui/table_view.h"

#include <algorithm>

namespace qelt {

void TableView::setSource(Source source) {
    _source = std::move(source);
    _ends.clear();
    // _shown is emptied first, so that a viewChanged on the way finds none of the leaving cells.
    // The spare ones go too, as the old source made them.
    for (const auto& [row, cell] : std::exchange(_shown, {})) cell->removeFromParent();
    _spare.clear();
    const Flow& given = innerContainer().flow();
    innerContainer().setFlow({.direction = Direction::Manual, .gap = given.gap, .padding = given.padding});
    scrollToPercent(0);
    reloadData();
}

// Setting the same source again discards the cells, spare ones included, so makeCell builds new
// ones; it also scrolls back to the start.
void TableView::dropCells() {
    Source source = std::move(_source);
    setSource(std::move(source));
}

void TableView::setSource(const Widget& model, std::function<int()> count, std::function<void(Widget&, int)> fill) {
    const float length = isVertical() ? model.size().height : model.size().width;
    setSource({.count = std::move(count),
               .length = [length](int) { return length; },
               .makeCell = [kept = model.clone()] { return kept->clone(); },
               .fill = std::move(fill)});
}

void TableView::reloadData() {
    if (!_source.count) return;
    const float gap = innerContainer().flow().gap;
    _ends.resize(std::max(_source.count(), 0));
    // Three rows of 50 with a gap of 10 end at 60, 120 and 180. Each end includes the gap after
    // its row, so the total below takes the last one off: 170.
    for (int row = 0; row < rowCount(); ++row) _ends[row] = startOf(row) + _source.length(row) + gap;

    // A copy, as setInnerSize changes _shown through viewChanged. Rows that come in are filled by
    // showRow, so only those that kept their cell are filled again here.
    const auto before = _shown;
    const float length = (_ends.empty() ? 0 : _ends.back() - gap) + lead() + trail();
    setInnerSize(isVertical() ? Size{0, length} : Size{length, 0});
    // Setting the size can lay the table out again, and refill it, while the rows it showed are still there: a row
    // that the count no longer holds is not filled.
    for (const auto& [row, cell] : before) {
        if (row < rowCount() && findCell(row) == cell.get()) guarded([&] { _source.fill(*cell, row); });
    }
}

Widget* TableView::findCell(int row) const {
    const auto found = _shown.find(row);
    return found == _shown.end() ? nullptr : found->second.get();
}

void TableView::scrollToRow(int row, float seconds) {
    const int shown = std::clamp(row, 0, rowCount());
    const float start = startOf(shown) + (shown > 0 ? lead() : 0);  // the first row's room before it shows too
    scrollTo(isVertical() ? Vec2{0, offsetRange().y + start} : Vec2{-start, 0}, seconds);
}

float TableView::middleOf(int row) const {
    return lead() + (startOf(row) + _ends.at(std::size_t(row)) - innerContainer().flow().gap) / 2;
}

void TableView::scrollRowIntoView(int row, float seconds) {
    if (row < 0 || row >= rowCount()) return;
    // The move that brings `low` to `high` within 0 to `room`.
    const auto shiftInto = [](float low, float high, float room) {
        return low < 0 ? -low : std::min(room - high, 0.0F);
    };
    Rect box = boxOf(row);
    box.x += offset().x;
    box.y += offset().y;
    scrollBy({shiftInto(box.x, box.right(), size().width), shiftInto(box.y, box.top(), size().height)}, seconds);
}

void TableView::scrollRowToMiddle(int row, float seconds) {
    if (row < 0 || row >= rowCount()) return;
    const float centre = middleOf(row);
    // With content 1000 high, a view of 400 and a row's middle 300 below the top, y is 300 - 1000
    // + 200 = -500, which puts that middle at 200 in the view.
    scrollTo(
        isVertical() ? Vec2{0, centre - innerSize().height + size().height / 2} : Vec2{size().width / 2 - centre, 0},
        seconds);
}

int TableView::middleRow() const {
    const int row = rowAt(distanceAt({size().width / 2, size().height / 2}));
    return row < rowCount() ? row : -1;
}

void TableView::released(Vec2 velocity) {
    ScrollView::released(velocity);
    _toRest = _centring;
    setTicking(true);
}

void TableView::tick(float seconds) {
    ScrollView::tick(seconds);
    if (!_toRest || isMoving()) return;
    constexpr float kSettleSeconds = 0.2F;
    // Cleared before the scroll, or later ticks at rest would start it again and again.
    _toRest = false;
    scrollRowToMiddle(middleRow(), kSettleSeconds);
}

float TableView::distanceAt(Vec2 local) const {
    const Vec2 inner = local - offset();
    return (isVertical() ? innerSize().height - inner.y : inner.x) - lead();
}

int TableView::rowAt(float distance) const {
    // With ends at 60, 120 and 180, a distance of 55 gives row 0, even if it lies in the gap, 60
    // gives row 1, and 200 gives 3, one past the last row.
    return int(std::ranges::upper_bound(_ends, distance) - _ends.begin());
}

void TableView::viewChanged() {
    // Adding and detaching cells below can lay the view out again and come back here while _shown
    // is half changed; such a call does nothing.
    if (!_source.count || std::exchange(_updating, true)) return;
    const int first = rowAt(distanceAt({0, size().height}));
    const int last = std::min(rowAt(distanceAt({size().width, 0})), rowCount() - 1);
    for (auto entry = _shown.begin(); entry != _shown.end();) {
        if (entry->first >= first && entry->first <= last) {
            ++entry;
            continue;
        }
        _spare.push_back(entry->second);
        entry = _shown.erase(entry);
        _spare.back()->detach();
    }
    for (int row = first; row <= last; ++row) guarded([&] { showRow(row); });
    _updating = false;
}

void TableView::showRow(int row) {
    if (Widget* cell = findCell(row)) return placeCell(*cell, row);
    if (_spare.empty()) _spare.push_back(_source.makeCell());
    const Ref<Widget> cell = std::move(_spare.back());
    _spare.pop_back();
    addChild(cell);
    _shown[row] = cell;
    cell->setVisible(true);
    placeCell(*cell, row);
    // Filled last, once the cell is in the tree with its size and place. A row that keeps its cell
    // is only placed again, and reloadData refills it.
    _source.fill(*cell, row);
}

Rect TableView::boxOf(int row) const {
    const float start = startOf(row);
    const float length = _ends[row] - start - innerContainer().flow().gap;
    const Insets& pad = innerContainer().flow().padding;
    return isVertical() ? Rect{pad.left, innerSize().height - lead() - start - length,
                               size().width - pad.left - pad.right, length}
                        : Rect{lead() + start, pad.bottom, length, size().height - pad.top - pad.bottom};
}

void TableView::placeCell(Widget& cell, int row) {
    const Rect box = boxOf(row);
    cell.setSize(box.size());
    // A position is that of the anchor: for an anchor of 0.5 in a box 200 wide it lies 100 from
    // the left.
    cell.setPosition(box.origin() + Vec2{cell.anchor().x * box.width, cell.anchor().y * box.height});
}

void TableView::touched(TouchPhase phase) {
    ScrollView::touched(phase);
    if (phase != TouchPhase::Ended || !_rowTapped) return;
    const float distance = distanceAt(toLocal(touch().point));
    const int row = rowAt(distance);
    // A negative distance is the room before the first row, and a row equal to the count lies
    // after the last, so neither counts as a tap on a row.
    if (const auto handler = _rowTapped; distance >= 0 && row < rowCount()) guarded([&] { handler(row); });
}

}  // namespace qelt
