#include "engine/scene/overlay.h"

#include "engine/scene/director.h"
#include "engine/scene/node.h"

namespace qelt {

Subscription keepAboveScenes(Ref<Node> node, int z) {
    const auto attach = [node, z](float) {
        if (node->parent() == &director().scene()) return;
        node->removeFromParent();
        director().scene().addChild(node, z);
    };
    attach(0);
    return Subscription([node, eachFrame = std::make_shared<Subscription>(director().scheduler().eachFrame(attach))] {
        eachFrame->reset();
        node->removeFromParent();
    });
}

}  // namespace qelt
