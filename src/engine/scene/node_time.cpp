// The node's side of time: its actions, its update and its tick.
//
// A frame first advances every run of an action in the running scene, in the order they started, from one flat list
// that the director keeps; then the update and the tick of every node that has one. A node's own actions therefore
// still come before its update, and its update before its tick, but another node's actions no longer wait for it.
#include <algorithm>

#include "engine/scene/director.h"
#include "engine/scene/node_state.h"

namespace qelt {
Node::Activity& Node::activity() {
    if (!_activity) _activity = std::make_unique<Activity>();
    return *_activity;
}

void Node::Activity::sweep() {
    if (!ended) return;
    Director* const current = findDirector();
    if (current && current->_advancing == this) {
        current->_sweepDeferred = true;
        return;
    }
    ended = false;
    std::erase_if(actions, [current](const auto& running) {
        if (!running->over) return false;
        if (running->slot != kUnlisted && current) {
            current->_runs[running->slot].running = nullptr;
            ++current->_vacatedRuns;
        }
        return true;
    });
}

void Node::wake() {
    if (!_running || !_activity) return;
    Director& current = director();
    if (_activity->hasUpdates() && _activity->slot == kUnlisted) {
        _activity->slot = current._awake.size();
        current._awake.push_back(this);
    }
    for (const auto& running : _activity->actions) running->list(current._runs);
}

void Node::sleep() {
    if (!_activity || !findDirector()) return;
    Director& current = director();
    if (_activity->slot != kUnlisted) {
        current._awake[std::exchange(_activity->slot, kUnlisted)] = nullptr;
        ++current._vacated;
    }
    for (const auto& running : _activity->actions) {
        if (running->slot == kUnlisted) continue;
        current._runs[std::exchange(running->slot, kUnlisted)].running = nullptr;
        ++current._vacatedRuns;
    }
}

ActionId Node::run(Action action, Tag tag) {
    static std::uint64_t runs = 0;
    const ActionId id{++runs};
    Director* const current = findDirector();
    const double duration = action.step().duration();
    action.step().start(*this);
    Activity& state = activity();
    Running& running = *state.actions.emplace_back(new Running{
        .action = std::move(action),
        .run = {*this},
        .owner = state,
        .startFrame = current ? current->frame() : 0,
        .duration = duration,
        .id = id,
        .tag = tag,
    });
    if (_running && current) running.list(current->_runs);
    return id;
}

void Node::stopAction(ActionId id) {
    if (!_activity) return;
    for (const auto& running : _activity->actions) {
        if (running->id == id) _activity->stop(*running);
    }
    _activity->sweep();
}

void Node::stopActionByTag(Tag tag) {
    if (!_activity) return;
    for (const auto& running : _activity->actions) {
        if (running->tag == tag) _activity->stop(*running);
    }
    _activity->sweep();
}

void Node::stopAllActions() {
    if (!_activity) return;
    for (const auto& running : _activity->actions) _activity->stop(*running);
    _activity->sweep();
}

bool Node::hasAction(ActionId id) const {
    return _activity && std::ranges::any_of(_activity->actions, [&](auto& a) { return !a->over && a->id == id; });
}

bool Node::hasActionWithTag(Tag tag) const {
    return _activity && std::ranges::any_of(_activity->actions, [&](auto& a) { return !a->over && a->tag == tag; });
}

std::size_t Node::actionCount() const {
    return _activity ? std::ranges::count_if(_activity->actions, [](auto& a) { return !a->over; }) : 0;
}

void Node::scheduleUpdate(std::function<void(float)> update) {
    activity().update = std::make_shared<std::function<void(float)>>(std::move(update));
    wake();
}

void Node::unscheduleUpdate() {
    if (_activity) _activity->update.reset();
}

void Node::setTicking(bool ticking) {
    activity().ticking = ticking;
    wake();
}

// Inlined into the director's loop, its only caller.
[[gnu::always_inline]] inline void Node::advance(float seconds) {
    Activity& state = *_activity;
    if (state.update && _running) {
        const auto update = state.update;  // which may replace itself
        guarded([&] { (*update)(seconds); });
    }
    if (state.ticking && _running) guarded([&] { tick(seconds); });
    if (!state.hasUpdates() && state.slot != kUnlisted) {
        Director& current = director();
        current._awake[std::exchange(state.slot, kUnlisted)] = nullptr;
        ++current._vacated;
    }
}

// Every sprite that moves by an action passes through this loop in every frame; bench/ measures it. A run that goes
// on touches nothing but itself, its step and its node: the node's other state waits until a run has ended or stopped.
void Director::advanceNodes(float seconds) {
    const double passed = seconds;
    const std::uint64_t frame = _frame;
    // Nodes that get an update or a tick during the pass wait for the next frame, as do runs that start or come back.
    const std::size_t updating = _awake.size();
    for (std::size_t i = 0, count = _runs.size(); i < count; ++i) {
        const auto [running, actionStep] = _runs[i];
        if (!running || running->over || running->startFrame == frame) continue;
        running->elapsed += passed;
        // Over before its last callback, which may ask whether it still runs.
        const bool over = running->elapsed + kTimeSlack >= running->duration;
        running->over = over;
        const double time = over ? running->duration : running->elapsed;
        Node::Activity& owner = running->owner;
        _advancing = &owner;
        const bool sound = guarded([&] { actionStep->seek(running->run, time); });
        _advancing = nullptr;
        // Over, whether by its time or by a stop from its own callback; or some other run of the node was stopped.
        if (running->over || !sound || _sweepDeferred) [[unlikely]] {
            _sweepDeferred = false;
            if (!sound) owner.stop(*running);
            owner.ended = true;
            owner.sweep();
        }
    }
    // Then the updates and ticks, after every action.
    for (std::size_t i = 0, count = updating; i < count; ++i) {
        if (Node* node = _awake[i]) node->advance(seconds);
    }
    compact();
}

void Director::compact() {
    // A few holes cost less to skip than to close, since closing them renumbers every run.
    if (_vacatedRuns > 0 && _vacatedRuns * 8 >= _runs.size()) {
        _vacatedRuns = 0;
        std::erase_if(_runs, [](const ListedRun& listed) { return !listed.running; });
        for (std::size_t i = 0; i < _runs.size(); ++i) _runs[i].running->slot = i;
    }
    if (std::exchange(_vacated, 0) == 0) return;
    std::erase(_awake, nullptr);
    for (std::size_t i = 0; i < _awake.size(); ++i) _awake[i]->_activity->slot = i;
}

}  // namespace qelt
