// The parts of a node that most nodes never need, made on first use. Private to the scene's own sources.
#pragma once

#include <algorithm>

#include "engine/base/signal.h"
#include "engine/scene/action_step.h"
#include "engine/scene/node.h"

namespace qelt {

inline constexpr std::size_t kUnlisted = ~std::size_t{};
inline constexpr std::uint32_t kNeverDue = ~std::uint32_t{};

// A frame's number as a run keeps it, in 32 bits. It stops short of `kNeverDue`, over two years of frames on.
inline std::uint32_t runFrame(std::uint64_t frame) {
    return std::uint32_t(std::min<std::uint64_t>(frame, kNeverDue - 1));
}

// What the director's pass reads and writes of one run of an action: one cache line, in a pool of them side by side
// in the order they started, so that the pass over a crowd of moving sprites reads memory in order and little else.
// What the pass never reads is the node's, in `Activity::Run`.
struct alignas(kCacheLine) Node::Running {
    static void* operator new(std::size_t size);
    static void operator delete(void* run);

    Running(Node& node, Action action, std::uint32_t firstFrame, double length);
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
    ~Running();

    // The first frame that advances it: the one after it started, and never once it is over. One test in the pass.
    std::uint32_t due;
    bool glides;  // it is a straight move, which the pass makes itself: `line` holds it, and there is no step
    bool kept;    // its step is small, and lies in a pool of steps beside those of the runs started before and after
    double elapsed = 0;
    double duration;
    ActionRun run;
    union {
        ActionStep* step;  // its own
        Glide line;
    };

    bool over() const { return due == kNeverDue; }

private:
    class Pool;
    static Pool& pool();
    static Pool& steps();
};

struct Node::Activity {
    struct Run {
        std::unique_ptr<Running> running;
        std::size_t slot = kUnlisted;  // in the director's list
        ActionId id;
        Tag tag;

        bool over() const { return running->over(); }
    };

    // Those that are over stay until nobody advances them, since one of them may be on the call stack.
    std::vector<Run> actions;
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
