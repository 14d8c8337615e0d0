// The inside of an action, for those who write a new kind. `act::tween` is usually enough.
#pragma once

#include <memory>

namespace qelt {

class Node;

// Sums of frame times fall a hair short of round numbers; a step this close to its end has ended.
inline constexpr double kTimeSlack = 1e-4;

// One run of an action on a node.
struct ActionRun {
    Node& node;
    bool stopped = false;  // once set, nothing more of the action may happen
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
};

}  // namespace qelt
