/*
 * The children are drawn four times round an open hole, each time clipped to another strip beside
 * it, and the hole lets no touch through to them.
 */
#include "engine/gfx/hole_node.h"

#include "engine/gfx/draw_list.h"

namespace qelt {

void HoleNode::drawTree(DrawList& list, const Pen& inherited) {
    const Rect outer = list.clip();
    const Rect gap = overlap(outer, (inherited.transform * toParentTransform()).bounds(_hole));
    if (gap.width <= 0 || gap.height <= 0) return Node::drawTree(list, inherited);

    // The strips don't overlap, so nothing translucent is laid on twice. A clip of 100 by 100 with
    // a 20 by 10 gap at (40, 30) gives 100 by 30 below, 100 by 60 above and 40 by 10 on either
    // side.
    const Rect below{outer.x, outer.y, outer.width, gap.y - outer.y};
    const Rect above{outer.x, gap.top(), outer.width, outer.top() - gap.top()};
    const Rect left{outer.x, gap.y, gap.x - outer.x, gap.height};
    const Rect right{gap.right(), gap.y, outer.right() - gap.right(), gap.height};
    for (const Rect& side : {below, above, left, right}) {
        list.setClip(side);
        Node::drawTree(list, inherited);
    }
    list.setClip(outer);
}

bool HoleNode::childrenReach(Vec2 screenPoint) const {
    const bool open = _hole.width > 0 && _hole.height > 0;
    return !(open && _hole.contains(toLocal(screenPoint))) && Node::childrenReach(screenPoint);
}

}  // namespace qelt
