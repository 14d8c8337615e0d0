/*
 * Turns one finger's press, moves and release into calls on nodes and their listeners. A press is
 * offered from front to back, and whoever accepts it becomes a taker; later phases go to takers
 * only. Ending, cancelling and starting anew all pass through finish, which empties the list
 * before it tells anyone. Handlers may call back in here, so loops run over copies and the flags
 * are read again between offers.
 */
#include "engine/scene/touch_dispatcher.h"

#include "engine/scene/director.h"
#include "engine/scene/node.h"

namespace qelt {

struct TouchDispatcher::Taker {
    Ref<Node> node;
    std::shared_ptr<TouchListener> listener;  // null when it is the node itself that took the touch
    bool finished = false;
};

// Relies on children being sorted by rising z: those at -1, 0 and 5 come out as 5, 0, the node
// itself, -1. Where the point can't reach the children, both loops are skipped and the node stands
// alone.
void TouchDispatcher::collect(Node& node, Vec2 point, std::vector<Ref<Node>>& frontToBack) {
    if (!node.isVisible()) return;
    const auto& children = node.children();
    auto child = !children.empty() && node.childrenReach(point) ? children.rbegin() : children.rend();
    for (; child != children.rend() && (*child)->zOrder() >= 0; ++child) collect(**child, point, frontToBack);
    frontToBack.push_back(node.shared_from_this());
    for (; child != children.rend(); ++child) collect(**child, point, frontToBack);
}

std::vector<Ref<Node>> TouchDispatcher::candidates(Vec2 point) {
    std::vector<Ref<Node>> nodes;
    collect(director().scene(), point, nodes);
    return nodes;
}

void TouchDispatcher::begin(Vec2 point) {
    cancel();
    _touch = {point, point, point};
    _down = true;
    _takenOver = false;
    for (const Ref<Node>& node : candidates(point)) {
        // The handler just asked may have cancelled the touch or taken it over, and then nobody
        // further back is asked.
        if (!_down || _takenOver) return;
        if (auto listener = node->touchListener(); listener && offer(node, listener) == Claim::Swallow) return;
        // A swallow by the node itself still lets its scrolling ancestors follow; one by its
        // listener, above, shuts them out too.
        if (offer(node, nullptr) == Claim::Swallow) return offerToScrollingParents(*node);
    }
}

Claim TouchDispatcher::offer(const Ref<Node>& node, std::shared_ptr<TouchListener> listener) {
    if (!node->isRunning()) return Claim::Decline;
    Claim claim = Claim::Decline;
    guarded([&] {
        if (!listener) {
            claim = node->touchBegan(_touch);
        } else {
            claim = listener->began ? listener->began(_touch) : Claim::Take;
        }
    });
    if (claim == Claim::Decline) return claim;
    _takers.push_back(std::make_shared<Taker>(Taker{node, std::move(listener)}));
    // The taker joins the list only after its handler returns, so a cancel made inside that
    // handler missed it. Finishing again tells it.
    if (!_down) finish(Phase::Cancelled);  // by the handler itself
    return claim;
}

void TouchDispatcher::offerToScrollingParents(const Node& node) {
    for (Node* above = node.parent(); above && above->isRunning() && _down && !_takenOver; above = above->parent()) {
        if (above->followsChildTouches()) offer(above->shared_from_this(), nullptr);
    }
}

void TouchDispatcher::tell(Taker& taker, Phase phase) {
    if (taker.finished) return;
    Node& node = *taker.node;
    if (!node.isRunning()) phase = Phase::Cancelled;
    // Set before the handler runs, so that a call back into the dispatcher can't give this taker a
    // second closing phase.
    taker.finished = phase != Phase::Moved;
    // A copy, since the handler holds a reference to it and may change _touch by calling back in.
    const Touch touch = _touch;
    guarded([&] {
        if (const TouchListener* listener = taker.listener.get()) {
            const auto& handler = phase == Phase::Moved   ? listener->moved
                                  : phase == Phase::Ended ? listener->ended
                                                          : listener->cancelled;
            // A listener that was replaced or removed during the touch hears no more of it.
            if (handler && node.touchListener() == taker.listener) handler(touch);
            return;
        }
        switch (phase) {
            case Phase::Moved: return node.touchMoved(touch);
            case Phase::Ended: return node.touchEnded(touch);
            case Phase::Cancelled: return node.touchCancelled(touch);
        }
    });
}

void TouchDispatcher::move(Vec2 point) {
    if (!_down || !_movesEnabled || point == _touch.point) return;
    _touch.previous = std::exchange(_touch.point, point);
    for (const auto& taker : std::vector(_takers)) tell(*taker, Phase::Moved);
}

void TouchDispatcher::end(Vec2 point) {
    move(point);
    // Set once more because move does nothing while moves are off, and the end must still report
    // where the finger lifted.
    _touch.point = point;
    finish(Phase::Ended);
}

void TouchDispatcher::cancel() {
    finish(Phase::Cancelled);
}

void TouchDispatcher::finish(Phase phase) {
    _down = false;
    for (const auto& taker : std::exchange(_takers, {})) tell(*taker, phase);
}

void TouchDispatcher::left(const Node& node) {
    for (const auto& taker : std::vector(_takers)) {
        if (taker->node.get() == &node) tell(*taker, Phase::Cancelled);
    }
}

void TouchDispatcher::takeOver(const Node& node) {
    _takenOver = true;
    for (const auto& taker : std::vector(_takers)) {
        if (!taker->listener && taker->node.get() != &node) tell(*taker, Phase::Cancelled);
    }
}

Node* TouchDispatcher::frontAt(Vec2 point) const {
    for (const Ref<Node>& node : candidates(point)) {
        if (node->covers(point)) return node.get();
    }
    return nullptr;
}

void TouchDispatcher::wheel(Vec2 point, float notches) {
    guarded([&] {
        Node* node = frontAt(point);
        while (node && !node->wheelTurned(point, notches)) node = node->parent();
    });
}

}  // namespace qelt
