/*
 * Lines up the children of a scroll view along its axis and holds their number to the line limit.
 * `dropExcess` does the trimming, and `_editing` keeps it from starting again while it or
 * `insertItem` is still changing the list.
 */
#include "engine/ui/list_view.h"

namespace qelt {

ListView::ListView(ScrollAxis axis) : ScrollView(axis) {
    innerContainer().setFlow({.direction = axis == ScrollAxis::Horizontal ? Direction::Row : Direction::Column});
}

Widget& ListView::item(std::size_t index) const {
    auto* found = index < itemCount() ? dynamic_cast<Widget*>(content().children()[index].get()) : nullptr;
    if (!found) throw Error("no item {} in \"{}\"", index, path());
    return *found;
}

std::optional<std::size_t> ListView::indexOf(const Node& item) const {
    for (std::size_t i = 0; i < itemCount(); ++i) {
        if (content().children()[i].get() == &item) return i;
    }
    return std::nullopt;
}

Widget* ListView::findItem(Tag tag) const {
    for (std::size_t i = 0; i < itemCount(); ++i) {
        if (item(i).tag() == tag) return &item(i);
    }
    return nullptr;
}

// An item found is returned as it stands, not reset to the model.
Widget& ListView::reuseItem(Tag tag, const Widget& model) {
    if (Widget* found = findItem(tag)) return *found;
    Widget& made = addClone(model);
    made.setTag(tag);
    return made;
}

void ListView::insertItem(Ref<Widget> item, std::size_t index) {
    {
        // Without this mark, items could be dropped while the new one is still last and not yet at
        // its index.
        _editing = true;
        const Subscription done([this] { _editing = false; });
        addChild(item);
        item->setSiblingIndex(index);
    }
    // Drops from the end further from the new item: of five items, index 1 drops the last and
    // index 3 the first.
    dropExcess(index >= itemCount() / 2);
}

void ListView::setItemsMargin(float gap) {
    Flow spaced = innerContainer().flow();
    spaced.gap = gap;
    innerContainer().setFlow(spaced);
    childrenChanged();
}

void ListView::setLineLimit(std::size_t items) {
    _lineLimit = items;
    dropExcess(true);
}

void ListView::childrenChanged() {
    ScrollView::childrenChanged();
    dropExcess(true);
}

void ListView::dropExcess(bool fromFront) {
    // The mark is taken last, so an early return for a list within its limit doesn't leave it set.
    if (_lineLimit == 0 || itemCount() <= _lineLimit || std::exchange(_editing, true)) return;
    // The items that the player is looking at stay where they are.
    const Vec2 before = offset();
    const float widthBefore = innerSize().width;
    const auto& items = content().children();
    while (items.size() > _lineLimit) (fromFront ? items.front() : items.back())->removeFromParent();
    // Makes up for the lost width: if 1000 shrinks to 900, an offset of -300 becomes -200.
    if (fromFront) place(limited(before + Vec2{widthBefore - innerSize().width, 0}));
    _editing = false;
}

}  // namespace qelt
