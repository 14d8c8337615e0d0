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
    _fill = std::move(rows.fill);
    _tag = std::move(rows.tag);
    _fitted = rows.fitted;
    _fittedAt = size().width;
    _measures.clear();
    const bool vertical = axis() != ScrollAxis::Horizontal;
    auto length = rows.length ? std::move(rows.length) : [this, vertical](int index) {
        const Widget& used = modelOf(index);
        const Extent& extent = vertical ? used.placement().down : used.placement().across;
        if (!extent.size || extent.size->share != 0) {
            if (!_fitted) throw Error("row model {} has no fixed length", used.name());
            return fittedLength(used, index);
        }
        return extent.size->units;
    };
    _roomy = bool(rows.roomy);
    _roomyAt = vertical ? size().height : size().width;
    if (_roomy) length = roomyLength(std::move(rows.roomy), rows.count, std::move(length));
    setSource({.count = [this, count = std::move(rows.count)] { return _dropped ? 0 : count(); },
               .length = std::move(length),
               .makeCell = [] { return makeNode<Widget>(); },
               .fill =
                   [this](Widget& holder, int index) {
                       holder.setTag(_tag ? _tag(index) : index + 1);
                       // Holders stand in the order of their rows, whichever came into view last, so that what is
                       // drawn and found in them comes in the rows' order, as in a list made by hand.
                       holder.setZOrder(index);
                       Widget& row = rowIn(holder, index);
                       if (_fill) _fill(row, index);
                   }});
}

// The room of the view less the padding, the gaps and the other rows' lengths, as the table will part them.
std::function<float(int)> RowTable::roomyLength(std::function<bool(int)> roomy, std::function<int()> count,
                                                std::function<float(int)> length) {
    return [this, roomy = std::move(roomy), count = std::move(count), length = std::move(length)](int index) {
        const float own = length(index);
        if (!roomy(index)) return own;
        const bool vertical = axis() != ScrollAxis::Horizontal;
        const Widget& inner = innerContainer();
        const Insets& pad = inner.flow().padding;
        const int rows = count();
        float left = vertical ? size().height - pad.top - pad.bottom : size().width - pad.left - pad.right;
        left -= float(std::max(rows - 1, 0)) * inner.flow().gap;
        for (int other = 0; other < rows; ++other) {
            if (other != index) left -= length(other);
        }
        return std::max(own, left);
    };
}

// The row is measured as a flowing list lays it out: in a column, as wide as the table gives its rows less its
// margins, and as long as its content at that width within its model's limits; then its margins are added.
float RowTable::fittedLength(const Widget& model, int index) {
    const bool vertical = axis() != ScrollAxis::Horizontal;
    const Insets& pad = innerContainer().flow().padding;
    const Placement& given = model.placement();
    const Extent& across = vertical ? given.across : given.down;
    const Extent& along = vertical ? given.down : given.across;
    const auto margins = [](const Extent& extent) {
        return extent.start.value_or(Length{}).units + extent.end.value_or(Length{}).units;
    };
    const float room =
        (vertical ? size().width - pad.left - pad.right : size().height - pad.top - pad.bottom) - margins(across);
    Placement measured = given;
    Extent& wide = vertical ? measured.across : measured.down;
    Extent& length = vertical ? measured.down : measured.across;
    wide = {.size = Length{std::max(room, 0.0F)}};
    length.start = length.end = length.centre = std::nullopt;

    Ref<Widget>& holder = _measures[model.name()];
    if (!holder) {
        holder = makeNode<Widget>();
        holder->setFlow({.direction = vertical ? Direction::Column : Direction::Row, .align = Align::Start});
        holder->addChild(model.clone<Widget>());
    }
    auto& row = static_cast<Widget&>(*holder->children().front());
    const Extent& shown = vertical ? row.placement().across : row.placement().down;
    if (!shown.size || shown.size->units != wide.size->units || shown.start) row.setPlacement(measured);
    if (_fill) _fill(row, index);
    return (vertical ? row.size().height : row.size().width) + margins(along);
}

// Fitted rows change their length with the width that they are given, before the content's size follows them; a
// roomy row with the view's length.
void RowTable::sizeChildren() {
    TableView::sizeChildren();
    const float room = axis() != ScrollAxis::Horizontal ? size().height : size().width;
    const bool narrowed = _fitted && size().width != _fittedAt;
    const bool shortened = _roomy && room != _roomyAt;
    if (!narrowed && !shortened) return;
    _fittedAt = size().width;
    _roomyAt = room;
    reloadData();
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

void RowTable::dropRows() {
    _dropped = true;
    _measures.clear();  // its spares too hold pictures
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
