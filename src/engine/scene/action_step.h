// The inside of an action, for those who write a new kind. `act::tween` is usually enough.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <optional>
#include <span>

#include "engine/base/geometry.h"

namespace qelt {

class Node;

// Sums of frame times fall a hair short of round numbers; a step this close to its end has ended.
inline constexpr double kTimeSlack = 1e-4;

// One run of an action on a node.
struct ActionRun {
    Node& node;
    bool stopped = false;  // once set, nothing more of the action may happen
};

// A straight move from where the node stood when it started. A multiplication stands in for the division by the
// length, which would be the longest wait of every moving sprite's frame.
struct Glide {
    double per;  // 1 / the seconds it takes, or 0 when it takes none
    Vec2 to;
    Vec2 from;

    Vec2 at(double time) const {
        const float t = per > 0 ? float(time * per) : 1;  // positive exactly when the move takes time
        return t == 1 ? to : lerp(from, to, t);
    }
};

class ActionStep {
public:
    virtual ~ActionStep() = default;

    virtual std::unique_ptr<ActionStep> clone() const = 0;
    virtual std::unique_ptr<ActionStep> reversed() const;  // throws unless overridden
    virtual double duration() const = 0;

    // Comes before the first `seek`, and again before each repetition.
    virtual void start(Node&) {}
    // Shows the state at `time`, which an easing may push past either end. The last call is with `duration()`.
    virtual void seek(ActionRun& run, double time) = 0;

    // Once started, a step whose every `seek` only sets the node's position to `at(time)` of a line gives the line.
    // A run of it on its own is then that line alone, which the frame's pass follows without a call.
    virtual std::optional<Glide> glide() const { return std::nullopt; }

    // Moves the started step into `storage`, aligned to 16, and gives the new one; null where it does not fit or the
    // kind stays where it is. Runs keep their small steps side by side, in the order they started.
    virtual ActionStep* moveInto(std::span<std::byte> /*storage*/) { return nullptr; }
};

// `moveInto` for a kind that can be moved once started.
template <class Step>
ActionStep* moveStepInto(Step& step, std::span<std::byte> storage) {
    if (sizeof(Step) > storage.size() || alignof(Step) > 16) return nullptr;
    return new (storage.data()) Step(std::move(step));
}

}  // namespace qelt
