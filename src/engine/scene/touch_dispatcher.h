// Hands the finger and the mouse wheel to the nodes of the running scene, front to back.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/handle.h"
#include "engine/scene/touch.h"

namespace qelt {

class Node;

// Hidden nodes, and children outside a clipping parent, are not asked. A node that leaves the scene during a touch
// is told that it was cancelled.
class TouchDispatcher {
public:
    void begin(Vec2 point);
    void move(Vec2 point);
    void end(Vec2 point);
    void cancel();
    // Positive notches are away from the player. The front node that covers the point is asked, then its ancestors.
    void wheel(Vec2 point, float notches);

    // `node` keeps the touch for itself: every other node's is cancelled. Listeners go on hearing of it.
    void takeOver(const Node& node);

    // `node` has left the scene: the touch that it holds is cancelled for it at once, and no later phase reaches it,
    // since what handles that phase may be gone by then.
    void left(const Node& node);

    // While off, nobody hears of moves.
    void setMovesEnabled(bool enabled) { _movesEnabled = enabled; }
    bool movesEnabled() const { return _movesEnabled; }
    bool isDown() const { return _down; }

    // The front node that covers the point; null when there is none.
    Node* frontAt(Vec2 point) const;

private:
    enum class Phase { Moved, Ended, Cancelled };
    struct Taker;

    static void collect(Node& node, Vec2 point, std::vector<Ref<Node>>& frontToBack);
    static std::vector<Ref<Node>> candidates(Vec2 point);
    Claim offer(const Ref<Node>& node, std::shared_ptr<TouchListener> listener);
    void offerToScrollingParents(const Node& node);
    void tell(Taker& taker, Phase phase);
    void finish(Phase phase);

    std::vector<std::shared_ptr<Taker>> _takers;
    Touch _touch;
    bool _down = false;
    bool _takenOver = false;
    bool _movesEnabled = true;
};

}  // namespace qelt
