#include "game/kit/row_table.h"

#include "engine/base/diagnostics.h"

namespace qelt {

void RowTable::ready() {
    TableView::ready();
    // The children that the layout gave are the models, not rows.
    std::vector<Node*> given = innerContainer().childrenByArrival();
    for (Node* node : given) {
        if (auto* model = dynamic_cast<Widget*>(node)) _models.push_back(model->clone());
        node->removeFromParent();
    }
    onScroll([this](ScrollView&, ScrollEvent event) {
        const auto handler = event == ScrollEvent::BounceTop      ? _bounceTop
                             : event == ScrollEvent::BounceBottom ? _bounceBottom
                                                                  : nullptr;
        if (handler) handler();
    });
}

const Widget& RowTable::model(std::string_view name) const {
    if (_models.empty()) throw Error("{} has no row model", path());
    if (name.empty()) return *_models.front();
    for (const Ref<Widget>& model : _models) {
        if (model->name() == name) return *model;
    }
    throw Error("{} has no row model {}", path(), name);
}

void RowTable::setRows(Rows rows) {
    _dropped = false;
    _modelName = std::move(rows.model);
    const bool vertical = axis() != ScrollAxis::Horizontal;
    auto length = rows.length ? std::move(rows.length) : [this, vertical](int index) {
        const Widget& used = modelOf(index);
        const Extent& extent = vertical ? used.placement().down : used.placement().across;
        if (!extent.size || extent.size->share != 0) throw Error("row model {} has no fixed length", used.name());
        return extent.size->units;
    };
    _fill = std::move(rows.fill);
    _measuring.clear();
    setSource({.count = [this, count = std::move(rows.count)] { return _dropped ? 0 : count(); },
               .length = std::move(length),
               .makeCell = [] { return makeNode<Widget>(); },
               .fill =
                   [this](Widget& holder, int index) {
                       holder.setTag(index + 1);
                       Widget& row = rowIn(holder, index);
                       if (_fill) _fill(row, index);
                   }});
}

// A holder keeps a row of each model that it has been asked for, and shows the one it needs now.
Widget& RowTable::rowIn(Widget& holder, int index) const {
    const Widget& wanted = modelOf(index);
    Widget* found = nullptr;
    for (const auto& child : holder.children()) {
        auto* row = dynamic_cast<Widget*>(child.get());
        if (row && row->name() == wanted.name())
            found = row;
        else
            child->setVisible(false);
    }
    if (!found) {
        found = &holder.addClone(wanted);
        // The row fills its cell, but for the margins its model gives: a card that keeps off the list's sides.
        const Placement given = found->placement();
        Placement stretched = given;
        stretched.across = {.start = given.across.start.value_or(Length{}), .end = given.across.end.value_or(Length{})};
        stretched.down = {.start = given.down.start.value_or(Length{}), .end = given.down.end.value_or(Length{})};
        found->setPlacement(stretched);
    }
    found->setVisible(true);
    return *found;
}

// The spare stands alone in a column as wide as the rows, as a row of a list made by hand stands in the list's.
float RowTable::measure(int index) {
    const Widget& wanted = modelOf(index);
    auto kept = _measuring.find(wanted.name());
    if (kept == _measuring.end()) {
        const auto column = makeNode<Widget>();
        column->setFlow({.direction = Direction::Column});
        column->addClone(wanted);
        kept = _measuring.emplace(wanted.name(), column).first;
    }
    Widget& column = *kept->second;
    const Insets& pad = innerContainer().flow().padding;
    column.setSize({size().width - pad.left - pad.right, size().height});
    auto& row = static_cast<Widget&>(*column.children().front());
    row.setVisible(true);
    if (_fill) _fill(row, index);
    return row.size().height;
}

void RowTable::dropRows() {
    _dropped = true;
    _measuring.clear();  // its spares too hold pictures
    dropCells();
}

Widget* RowTable::findRow(int index) const {
    Widget* holder = findCell(index);
    if (!holder) return nullptr;
    for (const auto& child : holder->children()) {
        if (child->isVisible()) return dynamic_cast<Widget*>(child.get());
    }
    return nullptr;
}

}  // namespace qelt
