// The node's side of time: its actions, its update and its tick.
#include <algorithm>

#include "engine/scene/director.h"
#include "engine/scene/node_state.h"

namespace qelt {

Node::Activity& Node::activity() {
    if (!_activity) _activity = std::make_unique<Activity>();
    return *_activity;
}

void Node::wake() {
    if (!_running || !_activity || _activity->idle() || _activity->slot != Activity::kAsleep) return;
    auto& awake = director()._awake;
    _activity->slot = awake.size();
    awake.push_back(this);
}

void Node::sleep() {
    if (!_activity || _activity->slot == Activity::kAsleep) return;
    Director& current = director();
    current._awake[std::exchange(_activity->slot, Activity::kAsleep)] = nullptr;
    ++current._vacated;
}

ActionId Node::run(Action action, Tag tag) {
    static std::uint64_t runs = 0;
    const ActionId id{++runs};
    const Director* const current = findDirector();
    const double duration = action.step().duration();
    action.step().start(*this);
    activity().actions.emplace_back(
        new Activity::Running{std::move(action), {*this}, id, tag, current ? current->frame() : 0, duration});
    wake();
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

// Inlined into the director's loop, the one place that calls it for every awake node in every frame.
[[gnu::always_inline]] inline void Node::advance(float seconds, std::uint64_t frame) {
    Activity& state = *_activity;
    state.advancing = true;
    for (std::size_t i = 0; i < state.actions.size() && _running; ++i) {
        Activity::Running& running = *state.actions[i];
        if (running.over || running.startFrame == frame) continue;
        running.elapsed += seconds;
        // Over before its last callback, which may ask whether it still runs.
        running.over = running.elapsed + kTimeSlack >= running.duration;
        state.ended |= running.over;
        const double time = running.over ? running.duration : running.elapsed;
        const bool sound = guarded([&] { running.action.step().seek(running.run, time); });
        if (!sound) state.stop(running);
    }
    state.advancing = false;
    state.sweep();

    if (state.update && _running) {
        const auto update = state.update;  // which may replace itself
        guarded([&] { (*update)(seconds); });
    }
    if (state.ticking && _running) guarded([&] { tick(seconds); });
    if (state.idle()) sleep();
}

void Director::advanceNodes(float seconds) {
    // Nodes that wake during the pass are appended, and wait for the next frame.
    for (std::size_t i = 0, count = _awake.size(); i < count; ++i) {
        if (Node* node = _awake[i]) node->advance(seconds, _frame);
    }
    if (std::exchange(_vacated, 0) == 0) return;
    std::erase(_awake, nullptr);
    for (std::size_t i = 0; i < _awake.size(); ++i) _awake[i]->_activity->slot = i;
}

}  // namespace qelt
