// The parts of a node that most nodes never need, made on first use. Private to the scene's own sources.
#pragma once

#include "engine/base/signal.h"
#include "engine/scene/action_step.h"
#include "engine/scene/node.h"

namespace qelt {

inline constexpr std::size_t kUnlisted = ~std::size_t{};
inline constexpr std::uint64_t kNeverDue = ~std::uint64_t{};

// One run of an action: two cache lines, in a pool of runs side by side in the order they started. What the director's
// pass reads of a run that goes on comes first, with a small step beside it, so that the pass over a crowd of moving
// sprites reads memory in order and little else.
struct alignas(kCacheLine) Node::Running {
    static void* operator new(std::size_t size);
    static void operator delete(void* run);

    Running(Activity& activity, Node& node, Action action, std::uint64_t firstFrame, ActionId name, Tag label);
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
    ~Running();

    // The first frame that advances it: the one after it started, and never once it is over. One test in the pass.
    std::uint64_t due;
    double elapsed = 0;
    double duration = 0;
    ActionRun run;
    ActionStep* step;  // in `kept`, or on its own where it does not fit
    alignas(16) std::byte kept[48];
    Activity& owner;
    std::size_t slot = kUnlisted;  // in the director's list
    ActionId id;
    Tag tag;

    bool over() const { return due == kNeverDue; }

private:
    class Pool;
    static Pool& pool();
};

struct Node::Activity {
    // Those that are over stay until nobody advances them, since one of them may be on the call stack.
    std::vector<std::unique_ptr<Running>> actions;
    std::shared_ptr<std::function<void(float)>> update;
    // Of the node's own entry in the director's list, which follows its runs, or of its last run's, which carries it.
    std::size_t slot = kUnlisted;
    bool ticking = false;
    bool ended = false;  // some of `actions` are over, and wait for `sweep`

    bool hasUpdates() const { return update || ticking; }
    bool idle() const { return actions.empty() && !hasUpdates(); }
    // Its node's entry in the director's list then sweeps it.
    void stop(Running& running);
    // Drops the runs that are over, unless one of them is being advanced. Most frames end none.
    void sweep();
};

struct Node::Listeners {
    Signal<NodeEvent> events;
    std::shared_ptr<TouchListener> touch;
};

}  // namespace qelt
