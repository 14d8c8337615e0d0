// A scroll view whose children stand one after the other, and close up when one is removed or hidden.
#pragma once

#include "engine/ui/scroll_view.h"

namespace qelt {

// `addChild` and `addClone` append. Items count from 0, the hidden ones included.
class ListView : public ScrollView {
public:
    explicit ListView(ScrollAxis axis = ScrollAxis::Vertical);

    std::size_t itemCount() const { return content().children().size(); }
    // Throws when there is none.
    Widget& item(std::size_t index) const;
    std::optional<std::size_t> indexOf(const Node& item) const;
    // The first item with that tag, or null.
    Widget* findItem(Tag tag) const;
    // That item, or else a clone of the model, appended and given the tag.
    Widget& reuseItem(Tag tag, const Widget& model);
    // An index past the end appends.
    void insertItem(Ref<Widget> item, std::size_t index);
    void removeItem(std::size_t index) { item(index).removeFromParent(); }

    void setItemsMargin(float gap);
    // Past so many items, each new one pushes out the item at the far end; 0 is no limit.
    void setLineLimit(std::size_t items);

protected:
    Ref<Node> copy() const override { return makeNode<ListView>(*this); }
    void childrenChanged() override;

private:
    void dropExcess(bool fromFront);

    std::size_t _lineLimit = 0;
    bool _editing = false;
};

}  // namespace qelt
