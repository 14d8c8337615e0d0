/*
 * Keeps a node attached to whichever scene the director has, and offers the back key to takers,
 * newest first, until the returned subscription ends.
 */
#include "engine/scene/overlay.h"

#include <memory>
#include <vector>

#include "engine/scene/director.h"
#include "engine/scene/node.h"

namespace qelt {
namespace {

using Taker = std::function<bool()>;

std::vector<std::weak_ptr<Taker>>& takers() {
    static std::vector<std::weak_ptr<Taker>> list;
    return list;
}

}  // namespace

Subscription keepAboveScenes(Ref<Node> node, int z) {
    const auto attach = [node, z](float) {
        if (node->parent() == &director().scene()) return;
        node->removeFromParent();
        director().scene().addChild(node, z);
    };
    attach(0);
    return Subscription([node, eachFrame = std::make_shared<Subscription>(director().scheduler().eachFrame(attach))] {
        // The frame callback goes first, or a later frame would attach the node again.
        eachFrame->reset();
        node->removeFromParent();
    });
}

Subscription takeBackKeyFirst(std::function<bool()> taker) {
    auto held = std::make_shared<Taker>(std::move(taker));
    std::erase_if(takers(), [](const std::weak_ptr<Taker>& one) { return one.expired(); });
    takers().push_back(held);
    // The list holds only a weak reference, so the entry expires with this one and is erased at
    // the next registration.
    return Subscription([held]() mutable { held.reset(); });
}

bool backKeyTakenFirst() {
    // A copy, since a taker may end its own or another's subscription.
    const auto list = takers();
    for (auto one = list.rbegin(); one != list.rend(); ++one) {
        // The lock keeps a taker alive through its own call, even if that call ends its
        // subscription.
        if (const auto taker = one->lock(); taker && (*taker)()) return true;
    }
    return false;
}

}  // namespace qelt
