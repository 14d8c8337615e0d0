// The node's side of time: its actions, its update and its tick.
//
// A frame advances the nodes in the order they woke: each node's actions in the order they started, then its update,
// then its tick, before the next node. The director keeps all of this in one flat list, so that the pass walks it
// once instead of going from each node to its runs, and a node's own entry rides on its last run's, so that a node
// moved by one action costs one entry. What the pass reads of a run lies in one cache line, in a pool of them side by
// side, so that the pass over a crowd of moving sprites reads memory in order; a plain move needs nothing else, not
// even a call.
#include <algorithm>
#include <mutex>
#include <vector>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

#include "engine/scene/director.h"
#include "engine/scene/node_state.h"

namespace qelt {
namespace {

// A free slot of a pool is poisoned for the address sanitizer, which then sees a run used after its end as it would
// one on the heap.
void poison([[maybe_unused]] void* slot, [[maybe_unused]] std::size_t size) {
#if defined(__SANITIZE_ADDRESS__)
    ASAN_POISON_MEMORY_REGION(slot, size);
#endif
}

void unpoison([[maybe_unused]] void* slot, [[maybe_unused]] std::size_t size) {
#if defined(__SANITIZE_ADDRESS__)
    ASAN_UNPOISON_MEMORY_REGION(slot, size);
#endif
}

}  // namespace

// Slots of one size, handed out lowest first from each new block and reused latest first.
class Node::Running::Pool {
public:
    Pool(std::size_t size, std::size_t alignment) : _size(size), _alignment(alignment) {}

    void* take() {
        const std::lock_guard lock(_mutex);
        if (!_free) grow();
        Slot* const slot = _free;
        unpoison(slot, _size);
        _free = slot->next;
        return slot;
    }
    void give(void* slot) {
        const std::lock_guard lock(_mutex);
        _free = new (slot) Slot{_free};
        poison(slot, _size);
    }

private:
    static constexpr std::size_t kPerBlock = 256;
    struct Slot {
        Slot* next;
    };

    void grow() {
        auto* block = static_cast<std::byte*>(::operator new (_size* kPerBlock, std::align_val_t{_alignment}));
        _blocks.push_back(block);
        for (std::size_t i = kPerBlock; i-- > 0;) {
            _free = new (block + i * _size) Slot{_free};
            poison(_free, _size);
        }
    }

    const std::size_t _size;
    const std::size_t _alignment;
    std::mutex _mutex;
    Slot* _free = nullptr;
    // Every block, held for the process's life. A block whose slots are all free is otherwise reached only through
    // the free list, which lies in poisoned memory where the leak checker doesn't look.
    std::vector<std::byte*> _blocks;
};

// The pools live as long as the process, since a run may outlast any other static object.
Node::Running::Pool& Node::Running::pool() {
    static Pool& runs = *new Pool(sizeof(Running), alignof(Running));
    return runs;
}

Node::Running::Pool& Node::Running::steps() {
    static Pool& steps = *new Pool(kCacheLine, kCacheLine);
    return steps;
}

void* Node::Running::operator new(std::size_t size) {
    if (size != sizeof(Running)) throw Error("a run of an unknown size");
    return pool().take();
}

void Node::Running::operator delete(void* run) {
    pool().give(run);
}

Node::Running::Running(Node& node, Action action, std::uint32_t firstFrame, double length)
    : due(firstFrame), duration(length), run{node} {
    static_assert(sizeof(Running) == kCacheLine);
    if (const std::optional<Glide> straight = action.step().glide()) {
        glides = true;
        kept = false;
        std::construct_at(&line, *straight);
        return;
    }
    glides = false;
    void* const slot = steps().take();
    step = action.step().moveInto({static_cast<std::byte*>(slot), kCacheLine});
    kept = step != nullptr;
    if (!kept) {
        steps().give(slot);
        step = std::move(action).take().release();
    }
}

Node::Running::~Running() {
    if (glides) return;
    if (!kept) {
        delete step;
        return;
    }
    // A step's slot is a line, and the step starts it.
    void* const slot = reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(step) & ~(kCacheLine - 1));
    step->~ActionStep();
    steps().give(slot);
}

Node::Activity& Node::activity() {
    if (!_activity) _activity = std::make_unique<Activity>();
    return *_activity;
}

void Node::Activity::sweep() {
    if (!ended) return;
    Director* const current = findDirector();
    // The node's own entry sweeps once its runs have been advanced.
    if (current && current->_advancing &&
        std::ranges::any_of(actions, [&](const Run& run) { return run.running.get() == current->_advancing; })) {
        return;
    }
    ended = false;
    std::erase_if(actions, [current](Run& run) {
        if (!run.over()) return false;
        if (run.slot == kUnlisted || !current) return true;
        Director::Listed& entry = current->_listed[std::exchange(run.slot, kUnlisted)];
        if (entry & Director::kNode) {
            // The node's own entry stays where it was, without the run.
            entry = reinterpret_cast<std::uintptr_t>(&run.running->run.node) | (entry & Director::kQuiet);
        } else {
            entry = 0;
            ++current->_vacated;
        }
        return true;
    });
}

void Node::Activity::stop(Running& running) {
    running.due = kNeverDue;
    running.run.stopped = true;
    ended = true;
    if (Director* current = findDirector()) current->rouse(*this);
}

void Director::list(Node& node) {
    static_assert(alignof(Node) > kMarks && alignof(Node::Running) > kMarks);
    Node::Activity& state = *node._activity;
    bool runs = false;
    for (Node::Activity::Run& run : state.actions) {
        if (run.over()) continue;
        run.slot = _listed.size();
        _listed.push_back(reinterpret_cast<std::uintptr_t>(run.running.get()) | kRun);
        runs = true;
    }
    const Listed quiet = !state.hasUpdates() && !state.ended ? kQuiet : 0;
    if (runs) {
        state.slot = _listed.size() - 1;
        _listed.back() |= kNode | quiet;
    } else {
        state.slot = _listed.size();
        _listed.push_back(reinterpret_cast<std::uintptr_t>(&node) | quiet);
    }
}

void Director::rouse(const Node::Activity& state) {
    if (state.slot != kUnlisted) _listed[state.slot] &= ~kQuiet;
}

void Director::relist() {
    _relist = false;
    _vacated = 0;
    std::vector<Node*> nodes;
    for (const Listed listed : _listed) {
        if (!(listed & kRun)) {
            if (listed) nodes.push_back(reinterpret_cast<Node*>(listed & ~kMarks));
        } else if (listed & kNode) {
            nodes.push_back(&reinterpret_cast<Node::Running*>(listed & ~kMarks)->run.node);
        }
    }
    _listed.clear();
    for (Node* node : nodes) {
        for (Node::Activity::Run& run : node->_activity->actions) run.slot = kUnlisted;
        list(*node);
    }
}

void Node::wake() {
    if (!_running || !_activity || _activity->idle() || _activity->slot != kUnlisted) return;
    director().list(*this);
}

void Node::sleep() {
    if (!_activity || _activity->slot == kUnlisted || !findDirector()) return;
    Director& current = director();
    const std::size_t own = std::exchange(_activity->slot, kUnlisted);
    current._listed[own] = 0;
    ++current._vacated;
    for (Activity::Run& run : _activity->actions) {
        if (run.slot == kUnlisted) continue;
        const std::size_t slot = std::exchange(run.slot, kUnlisted);
        if (slot == own) continue;  // the run that carried the node's entry
        current._listed[slot] = 0;
        ++current._vacated;
    }
}

ActionId Node::run(Action action, Tag tag) {
    static std::uint64_t runs = 0;
    const ActionId id{++runs};
    Director* const current = findDirector();
    const double duration = action.step().duration();
    action.step().start(*this);
    Activity& state = activity();
    const std::uint32_t due = runFrame((current ? current->frame() : 0) + 1);
    Activity::Run& run = state.actions.emplace_back(
        Activity::Run{std::make_unique<Running>(*this, std::move(action), due, duration), kUnlisted, id, tag});
    if (!_running || !current) return id;
    if (state.slot == kUnlisted) {
        wake();
    } else if (state.slot + 1 == current->_listed.size() && state.slot >= current->_passing) {
        // The node is the last in the list, as it is while a screen builds itself, and outside the frame's pass: the
        // run comes last, and carries the node's entry.
        Director::Listed& own = current->_listed.back();
        const Director::Listed entry = reinterpret_cast<std::uintptr_t>(run.running.get()) | Director::kRun |
                                       Director::kNode | (own & Director::kQuiet);
        if (own & Director::kRun) {
            own &= ~(Director::kNode | Director::kQuiet);  // the run before it carried the entry
            run.slot = state.slot = current->_listed.size();
            current->_listed.push_back(entry);
        } else {
            run.slot = state.slot;
            own = entry;
        }
    } else {
        // It joins before the next frame's pass; it waits for that frame anyway.
        current->_relist = true;
    }
    return id;
}

void Node::stopAction(ActionId id) {
    if (!_activity) return;
    for (Activity::Run& run : _activity->actions) {
        if (run.id == id) _activity->stop(*run.running);
    }
    _activity->sweep();
}

void Node::stopActionByTag(Tag tag) {
    if (!_activity) return;
    for (Activity::Run& run : _activity->actions) {
        if (run.tag == tag) _activity->stop(*run.running);
    }
    _activity->sweep();
}

void Node::stopAllActions() {
    if (!_activity) return;
    for (Activity::Run& run : _activity->actions) _activity->stop(*run.running);
    _activity->sweep();
}

bool Node::hasAction(ActionId id) const {
    return _activity && std::ranges::any_of(_activity->actions, [&](auto& run) { return !run.over() && run.id == id; });
}

bool Node::hasActionWithTag(Tag tag) const {
    return _activity &&
           std::ranges::any_of(_activity->actions, [&](auto& run) { return !run.over() && run.tag == tag; });
}

std::size_t Node::actionCount() const {
    return _activity ? std::ranges::count_if(_activity->actions, [](auto& run) { return !run.over(); }) : 0;
}

void Node::scheduleUpdate(std::function<void(float)> update) {
    activity().update = std::make_shared<std::function<void(float)>>(std::move(update));
    wake();
    if (Director* current = findDirector()) current->rouse(*_activity);
}

void Node::unscheduleUpdate() {
    if (_activity) _activity->update.reset();
}

void Node::setTicking(bool ticking) {
    activity().ticking = ticking;
    wake();
    if (Director* current = findDirector()) current->rouse(*_activity);
}

// Inlined into the director's loop, its only caller: what follows the node's runs.
[[gnu::always_inline]] inline void Node::advance(float seconds) {
    Activity& state = *_activity;
    if (state.ended) state.sweep();
    if (state.update && _running) {
        const auto update = state.update;  // which may replace itself
        guarded([&] { (*update)(seconds); });
    }
    if (state.ticking && _running) guarded([&] { tick(seconds); });
    if (state.idle()) sleep();
}

void Director::advanceNode(Node& node, std::size_t slot, float seconds) {
    node.advance(seconds);
    const Node::Activity& state = *node._activity;
    if (state.slot == slot && !state.hasUpdates() && !state.ended) _listed[slot] |= kQuiet;
}

// A run's frame at `time`, when it ends or has a step.
void Director::advanceRun(Node::Running& running, double time) {
    // Over before its last callback, which may ask whether it still runs.
    if (time + kTimeSlack >= running.duration) {
        running.due = kNeverDue;
        time = running.duration;
        Node::Activity& owner = *running.run.node._activity;
        owner.ended = true;
        rouse(owner);
    }
    if (running.glides) {
        running.run.node.setPosition(running.line.at(time));
        return;
    }
    _advancing = &running;
    const bool sound = guarded([&] { running.step->seek(running.run, time); });
    _advancing = nullptr;
    if (!sound) running.run.node._activity->stop(running);
}

// Every sprite that moves by an action passes through this loop in every frame; bench/ measures it. A run that goes
// on touches nothing but its own line, its step, if it has one, and its node: the node's other state waits for the
// node's own entry. A plain move that goes on is the whole of its frame here, with no call.
void Director::advanceNodes(float seconds) {
    // A few holes cost less to skip than to close, since closing them renumbers every entry.
    if (_relist || (_vacated > 0 && _vacated * 8 >= _listed.size())) relist();
    const double passed = seconds;
    const std::uint32_t frame = runFrame(_frame);
    // Nodes that wake during the pass are appended, and wait for the next frame, as do runs that start. So the list
    // may move after any call, but not otherwise.
    _passing = _listed.size();
    const Listed* entries = _listed.data();
    for (std::size_t i = 0, count = _passing; i < count; ++i) {
        const Listed item = entries[i];
        if (!(item & kRun)) {
            if (item && !(item & kQuiet)) {
                advanceNode(*reinterpret_cast<Node*>(item), i, seconds);
                entries = _listed.data();
            }
            continue;
        }
        Node::Running& running = *reinterpret_cast<Node::Running*>(item & ~kMarks);
        if (running.due <= frame) {
            const double time = running.elapsed += passed;
            if (running.glides && !(time + kTimeSlack >= running.duration)) [[likely]] {
                running.run.node.setPosition(running.line.at(time));
                // Nothing has changed the entry.
                if ((item & (kNode | kQuiet)) == kNode) {
                    advanceNode(running.run.node, i, seconds);
                    entries = _listed.data();
                }
                continue;
            }
            advanceRun(running, time);
            entries = _listed.data();
        }
        // The node's own turn, when the run carries its entry: no slot below the pass's end changes hands while it
        // goes on, so the entry still has the mark unless the run has ended, or its node has roused or left.
        if ((entries[i] & kMarks) == (kRun | kNode)) {
            advanceNode(running.run.node, i, seconds);
            entries = _listed.data();
        }
    }
    _passing = 0;
}

}  // namespace qelt
