// The parts of a node that most nodes never need, made on first use. Private to the scene's own sources.
#pragma once

#include "engine/base/signal.h"
#include "engine/scene/action_step.h"
#include "engine/scene/node.h"

namespace qelt {

struct Node::Activity {
    struct Running {
        Action action;
        ActionRun run;
        ActionId id;
        Tag tag;
        std::uint64_t startFrame;
        double duration;
        double elapsed = 0;
        bool over = false;
    };
    static constexpr std::size_t kAsleep = ~std::size_t{};

    // Those that are over stay until nothing is advancing, since one of them may be on the call stack.
    std::vector<std::unique_ptr<Running>> actions;
    std::shared_ptr<std::function<void(float)>> update;
    std::size_t slot = kAsleep;  // in the director's list
    bool ticking = false;
    bool advancing = false;
    bool ended = false;  // some of `actions` are over, and wait for `sweep`

    bool idle() const { return actions.empty() && !update && !ticking; }
    void stop(Running& running) {
        running.over = running.run.stopped = true;
        ended = true;
    }
    // Most frames end no action, and then the list is left alone.
    void sweep() {
        if (advancing || !ended) return;
        ended = false;
        std::erase_if(actions, [](const auto& running) { return running->over; });
    }
};

struct Node::Listeners {
    Signal<NodeEvent> events;
    std::shared_ptr<TouchListener> touch;
};

}  // namespace qelt
