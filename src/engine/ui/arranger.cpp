/*
 * Sizes and places a widget's children in two steps: plan works out a box for each item within the
 * padding, and apply adds the padding and hands the boxes to the widgets. contentSize runs plan
 * alone, with no height, to learn what the children need. update is the way in after a change: it
 * drops the widget's cached measures, climbs to the parent while the parent's arrangement may
 * depend on them, and arranges downwards from there through resize. The caches and the stale and
 * busy marks live in each widget's _laid, which all these steps share.
 */
#include "engine/ui/arranger.h"

#include "engine/ui/widget.h"

namespace qelt {
namespace {

// A child's reaction to its new size may change the parent again; this bounds the back and forth.
constexpr int kMostPasses = 4;

std::optional<float> less(std::optional<float> room, float amount) {
    if (!room) return std::nullopt;
    return std::max(*room - amount, 0.0F);
}

float limited(float size, const Extent& extent, std::optional<float> room) {
    return std::max(std::min(size, extent.max.value_or(size)), extent.least(room));
}

// The size that the placement itself dictates, if it does.
std::optional<float> dictated(const Extent& extent, std::optional<float> room, bool fills) {
    if (extent.size) {
        if (!room && extent.size->share != 0) return std::nullopt;
        return extent.size->of(room.value_or(0));
    }
    // Pinned at both edges: with a room of 300, a start of 20 and an end of 30, the size is 250.
    if (room && extent.start && extent.end) return *room - extent.start->of(*room) - extent.end->of(*room);
    return fills && !extent.isAnchored() ? room : std::nullopt;
}

// The first of start, end and centre that is set decides, and with none the child stands in the
// middle. In a room of 200, a size of 50 with an end of 10 begins at 140, with nothing set at 75.
float offsetIn(const Extent& extent, float size, float room) {
    if (extent.start) return extent.start->of(room);
    if (extent.end) return room - extent.end->of(room) - size;
    return (extent.centre ? extent.centre->of(room) : room / 2) - size / 2;
}

float withEdges(const Extent& extent, float size) {
    return size + extent.start.value_or(Length{}).units + extent.end.value_or(Length{}).units;
}

// Every value but Start and End centres. With a negative spare, a centred child sticks out equally
// on both sides.
float aligned(Align align, float spare) {
    if (align == Align::Start) return 0;
    return align == Align::End ? spare : spare / 2;
}

}  // namespace

void Arranger::update(Widget& widget, Change change) {
    auto& laid = widget._laid;
    const std::optional<Size> measured = laid.natural ? laid.natural : laid.naturalAtWidth;
    laid.natural.reset();
    laid.naturalAtWidth.reset();
    laid.stale = true;
    if (widget._building.value) return;

    auto* parent = dynamic_cast<Widget*>(widget.parent());
    if (!parent || !manages(*parent, widget)) {
        layOutAlone(widget);
    } else if (change == Change::Placement || (laid.measured && !keepsMeasure(widget, change, measured))) {
        // The parent is laid out again for a new placement, or when this widget's natural size has
        // been used and may now differ. A widget whose size never came from its content needs only
        // its own children arranged.
        update(*parent, Change::Content);
    }
    if (laid.stale) arrange(widget);
}

void Arranger::arrange(Widget& widget) {
    auto& laid = widget._laid;
    // Set before the busy check: a call that arrives while this widget is being arranged only
    // leaves the mark, and the running loop takes another pass.
    laid.stale = true;
    if (laid.busy || widget._building.value) return;
    laid.busy = true;
    for (int pass = 0; laid.stale && pass < kMostPasses; ++pass) {
        laid.stale = false;
        Arranger arranger(widget, widget.size().width, widget.size().height);
        arranger.plan();
        arranger.apply();
    }
    laid.busy = false;
}

Size Arranger::contentSize(Widget& widget, std::optional<float> width) {
    const Insets& padding = widget._flow.padding;
    const Size inner = Arranger(widget, width, std::nullopt).plan();
    return {inner.width + padding.left + padding.right, inner.height + padding.top + padding.bottom};
}

// Sorts the children into those that the flow lines up, those anchored apart from it, and hidden
// ones that take neither room nor gap. In a Free parent all managed children are items, hidden
// ones too.
Arranger::Arranger(Widget& parent, Room width, Room height)
    : _parent(parent),
      _flow(parent._flow),
      _width(less(width, _flow.padding.left + _flow.padding.right)),
      _height(less(height, _flow.padding.top + _flow.padding.bottom)) {
    // Children are listed by z; a row's order must not change when one of them is raised.
    for (Node* node : parent.childrenByArrival()) {
        auto* child = dynamic_cast<Widget*>(node);
        if (!child || !manages(parent, *child)) continue;
        const Placement& placement = child->_placement;
        if (_flow.direction == Direction::Free) {
            _items.push_back({child});
        } else if (placement.across.isAnchored() || placement.down.isAnchored()) {
            _floating.push_back(child);
        } else if (child->isVisible() || placement.keepsRoom) {
            _items.push_back({child});
        } else {
            _hidden.push_back(child);
        }
    }
}

bool Arranger::manages(const Widget& parent, const Widget& child) {
    if (parent._flow.direction != Direction::Free) return child._laid.placed || !child._laid.floating;
    // A bare holder made in code has no room to offer.
    return child._laid.placed && (parent._laid.placed || parent._placement.across.size);
}

bool Arranger::keepsMeasure(Widget& widget, Change change, std::optional<Size> before) {
    return change == Change::SameAtAnyWidth && before && natural(widget, std::nullopt) == *before;
}

// Two measures are kept, one without a width and one for the width last asked for, so another
// width measures again. Setting measured tells update that a change of content may concern the
// parent.
Size Arranger::natural(Widget& widget, Room width) {
    auto& laid = widget._laid;
    laid.measured = true;
    if (!width) {
        if (!laid.natural) laid.natural = widget.naturalSize(std::nullopt);
        return *laid.natural;
    }
    if (!laid.naturalAtWidth || laid.width != *width) {
        laid.naturalAtWidth = widget.naturalSize(width);
        laid.width = *width;
    }
    return *laid.naturalAtWidth;
}

float Arranger::widthOf(Widget& widget, Room room, bool fills) {
    const Room width = dictated(widget._placement.across, room, fills);
    return limited(width ? *width : natural(widget, std::nullopt).width, widget._placement.across, room);
}

float Arranger::heightOf(Widget& widget, float width, Room room, bool fills) {
    const Room height = dictated(widget._placement.down, room, fills);
    return limited(height ? *height : natural(widget, width).height, widget._placement.down, room);
}

Rect Arranger::freeBox(Widget& widget, Room width, Room height) {
    Rect box;
    box.width = widthOf(widget, width, widget.fillsWidth(Direction::Free));
    box.height = heightOf(widget, box.width, height, widget.fillsHeight(Direction::Free));
    box.x = offsetIn(widget._placement.across, box.width, width.value_or(0));
    box.y = offsetIn(widget._placement.down, box.height, height.value_or(0));
    return box;
}

void Arranger::resize(Widget& widget, Size size) {
    widget._laid.size = size;
    if (widget.size() != size) widget.Node::setSize(size);
    if (widget._laid.stale) arrange(widget);
}

// A coordinate that is no longer where the layout put it belongs to the code that moved it.
void Arranger::place(Widget& widget, const Rect& box, float parentHeight) {
    resize(widget, box.size());
    Vec2& laid = widget._laid.position;
    // x and y are judged apart: code that moved only x still has y laid out. A box at 40 that is
    // 100 wide, with an anchor of 0.5, puts x at 90.
    if (widget.position().x == laid.x) widget.setX(laid.x = box.x + widget.anchor().x * box.width);
    if (widget.position().y == laid.y) widget.setY(laid.y = parentHeight - box.top() + widget.anchor().y * box.height);
}

// For a widget that no parent arranges: a placed one is laid out in the room last recorded for it,
// any other gets a size and keeps its position.
void Arranger::layOutAlone(Widget& widget) {
    const Size room = widget._laid.room;
    if (widget._laid.placed) {
        place(widget, freeBox(widget, room.width, room.height), room.height);
    } else {
        resize(widget, freeBox(widget, std::nullopt, std::nullopt).size());
    }
}

bool Arranger::fillsColumn(const Widget& widget) const {
    return _flow.align == Align::Stretch || (_flow.align == Align::Auto && widget.fillsWidth(Direction::Column));
}

Size Arranger::sizeInColumn(Widget& widget, Room room) const {
    float width = widthOf(widget, room, fillsColumn(widget));
    // A widget that gives way is cut to the room even below its least width, unless its width is
    // set. Its height is then measured at the narrower width.
    if (room && widget.givesWay() && !widget._placement.across.size) width = std::min(width, *room);
    return {width, heightOf(widget, width, _height, false)};
}

float Arranger::gaps() const {
    return _items.empty() ? 0 : _flow.gap * float(_items.size() - 1);
}

// Lines the items up; those that grow, which have no length yet, share what is left.
void Arranger::spread(float Rect::*start, float Rect::*length, Room room, float used) {
    float spare = room.value_or(used) - used;
    float growth = 0;
    for (const Item& item : _items) growth += item.widget->_placement.grow;
    if (growth > 0 && spare > 0) {
        // Shares are taken from the spare room as it was at first: 180 left over for grows of 1
        // and 2 gives 60 and 120.
        const float shared = spare;
        for (Item& item : _items) {
            const Placement& placement = item.widget->_placement;
            if (placement.grow == 0) continue;
            const Extent& extent = length == &Rect::width ? placement.across : placement.down;
            const float grown = limited(item.box.*length + shared * placement.grow / growth, extent, room);
            // What a maximum keeps a child from taking stays in spare, and goes to the
            // justification below rather than to the other growing children.
            spare -= grown - std::exchange(item.box.*length, grown);
        }
    }
    // Spreading needs at least two items; a single one is centred. Three items with a gap of 8 and
    // 40 to spare stand 28 apart.
    const bool apart = _flow.justify == Align::Spread && _items.size() > 1;
    const float gap = _flow.gap + (apart ? std::max(spare, 0.0F) / float(_items.size() - 1) : 0);
    float at = apart ? 0 : aligned(_flow.justify, spare);
    for (Item& item : _items) {
        item.box.*start = at;
        at += item.box.*length + gap;
    }
}

// Takes the excess from the items in proportion to what each can lose: 30 too many with slacks of
// 40 and 20 takes 20 and 10. The factor stops at 1, so none falls below its least width and the
// row may still overflow.
void Arranger::squeezeRow(float excess) {
    const auto slack = [this](const Item& item) {
        const Extent& across = item.widget->_placement.across;
        return item.widget->givesWay() && !across.size ? item.box.width - across.least(_width) : 0;
    };
    float total = 0;
    for (const Item& item : _items) total += slack(item);
    if (total <= 0) return;
    for (Item& item : _items) item.box.width -= slack(item) * std::min(excess / total, 1.0F);
}

Size Arranger::plan() {
    switch (_flow.direction) {
        case Direction::Free: return planFree();
        case Direction::Row: return planRow();
        case Direction::Grid: return planGrid();
        case Direction::Column:
        case Direction::Manual: return planColumn();
    }
    return {};
}

Size Arranger::planFree() {
    Size needed;
    for (Item& item : _items) {
        const Placement& placement = item.widget->_placement;
        item.box = freeBox(*item.widget, _width, _height);
        if (!item.widget->isVisible()) continue;
        needed.width = std::max(needed.width, withEdges(placement.across, item.box.width));
        needed.height = std::max(needed.height, withEdges(placement.down, item.box.height));
    }
    return needed;
}

Size Arranger::planRow() {
    const auto used = [this] {
        float sum = gaps();
        for (const Item& item : _items) sum += item.box.width;
        return sum;
    };
    for (Item& item : _items) {
        const Placement& placement = item.widget->_placement;
        // A growing child starts from its least width, as spread adds to that; while the row's
        // width is unknown it counts with its usual width.
        item.box.width =
            _width && placement.grow > 0 ? placement.across.least(_width) : widthOf(*item.widget, _width, false);
    }
    // Taken before squeezing and growing, so the result tells what the row asks for, not what it
    // was given.
    const float width = used();
    if (_width && width > *_width) squeezeRow(width - *_width);
    spread(&Rect::x, &Rect::width, _width, used());

    float height = 0;
    for (Item& item : _items) {
        item.box.height = heightOf(*item.widget, item.box.width, _height, _flow.align == Align::Stretch);
        item.box.y = aligned(_flow.align, _height.value_or(0) - item.box.height);
        height = std::max(height, item.box.height);
    }
    return {width, height};
}

Size Arranger::planColumn() {
    Size needed{0, gaps()};
    for (Item& item : _items) {
        const Placement& placement = item.widget->_placement;
        const Size size = sizeInColumn(*item.widget, _width);
        item.box = {aligned(_flow.align, _width.value_or(0) - size.width), 0, size.width, size.height};
        if (_height && placement.grow > 0) item.box.height = placement.down.least(_height);
        needed = {std::max(needed.width, size.width), needed.height + item.box.height};
    }
    spread(&Rect::y, &Rect::height, _height, needed.height);
    return needed;
}

Size Arranger::planGrid() {
    const std::size_t columns = std::max(_flow.columns, 1);
    const float between = _flow.gap * float(columns - 1);
    // 320 wide with three columns and a gap of 10 leaves (320 - 20) / 3 = 100 for each cell;
    // without a width, the widest child sets the cell.
    float cell = _width ? (*_width - between) / float(columns) : 0;
    if (!_width) {
        for (const Item& item : _items) cell = std::max(cell, widthOf(*item.widget, std::nullopt, false));
    }
    float top = 0;
    float bottom = 0;
    for (std::size_t i = 0; i < _items.size(); ++i) {
        // A new line begins below the tallest child of the one before, by lineGap or else by the
        // gap.
        if (i > 0 && i % columns == 0) top = bottom + _flow.lineGap.value_or(_flow.gap);
        const Size size = sizeInColumn(*_items[i].widget, cell);
        const float left = float(i % columns) * (cell + _flow.gap) + aligned(_flow.align, cell - size.width);
        _items[i].box = {left, top, size.width, size.height};
        bottom = std::max(bottom, top + size.height);
    }
    return {cell * float(columns) + between, bottom};
}

// Needs both dimensions, so it follows only a plan made by arrange, and once per plan, as it adds
// the padding to the boxes in place.
void Arranger::apply() {
    const Size whole = _parent.size();
    for (auto& [widget, box] : _items) {
        widget->_laid.room = {*_width, *_height};
        box.x += _flow.padding.left;
        box.y += _flow.padding.top;
        if (_flow.direction == Direction::Manual) {
            resize(*widget, box.size());
        } else {
            place(*widget, box, whole.height);
        }
    }
    for (Widget* widget : _floating) {
        // Floating children are measured against the whole parent, padding included.
        widget->_laid.room = whole;
        place(*widget, freeBox(*widget, whole.width, whole.height), whole.height);
    }
    // A template must have its size before it is cloned.
    for (Widget* widget : _hidden) {
        widget->_laid.room = {*_width, *_height};
        const bool across = _flow.direction == Direction::Row || _flow.direction == Direction::Grid;
        resize(*widget, sizeInColumn(*widget, across ? std::nullopt : _width));
    }
}

}  // namespace qelt
