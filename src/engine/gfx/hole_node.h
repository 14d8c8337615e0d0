// A node whose children show everywhere but in one rectangle, as a tutorial's mask does.
#pragma once

#include "engine/scene/node.h"

namespace qelt {

// Touches in the hole pass by its children too.
class HoleNode : public Node {
public:
    // In the node's own space; an empty rectangle closes the hole.
    void setHole(const Rect& hole) { _hole = hole; }
    const Rect& hole() const { return _hole; }

protected:
    void drawTree(DrawList& list, const Pen& inherited) override;
    bool childrenReach(Vec2 screenPoint) const override;
    Ref<Node> copy() const override { return makeNode<HoleNode>(*this); }

private:
    Rect _hole;
};

}  // namespace qelt
