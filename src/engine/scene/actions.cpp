// The actions that change a node or happen at once. Those made of other actions are in composite_actions.cpp.
#include "engine/scene/actions.h"

#include <algorithm>

#include "engine/scene/action_step.h"
#include "engine/scene/node.h"

namespace qelt {

// Builds the basic actions and the timers made from them. A factory in act wraps an ActionStep in
// an Action, which owns the step and copies it by cloning. A run first calls start, which can read
// the node's present values, and then seek with the time reached, which brings the node to that
// moment; so start has to come before seek. Interval serves gradual changes, MoveTo plain moves
// and Instant effects without length. A step that can be reversed overrides reversed; the default
// here throws.
std::unique_ptr<ActionStep> ActionStep::reversed() const {
    throw Error("this action cannot be reversed");
}

Action::Action(std::unique_ptr<ActionStep> step) : _step(std::move(step)) {}
// A deep copy, because a step also holds the progress of its run, such as the values read at the
// start. Two actions sharing one step would disturb each other.
Action::Action(const Action& other) : _step(other._step->clone()) {}
Action::Action(Action&& other) noexcept = default;
// Defined here because the header only declares ActionStep, and unique_ptr needs the complete type
// to delete it.
Action::~Action() = default;

// Taking the argument by value serves copies and moves alike. Any cloning is over before the old
// step is let go, so a clone that throws leaves this action as it was.
Action& Action::operator=(Action other) noexcept {
    _step = std::move(other._step);
    return *this;
}

std::unique_ptr<ActionStep> Action::take() && {
    return std::move(_step);
}

float Action::duration() const {
    return float(_step->duration());
}

namespace {

using Apply = std::function<void(Node&, float progress)>;
using Reverse = std::function<Action()>;

// `begin` reads the node's starting values and gives the function that moves on from them.
class Interval final : public ActionStep {
public:
    using Begin = std::function<Apply(Node&)>;

    Interval(float seconds, Begin begin, Reverse reverse)
        : _seconds(std::max(seconds, 0.0F)), _begin(std::move(begin)), _reverse(std::move(reverse)) {}

    std::unique_ptr<ActionStep> clone() const override { return std::make_unique<Interval>(*this); }
    ActionStep* moveInto(std::span<std::byte> storage) override { return moveStepInto(*this, storage); }
    std::unique_ptr<ActionStep> reversed() const override {
        // The action made here is a temporary, so its step is cloned out of it.
        return _reverse ? _reverse().step().clone() : ActionStep::reversed();
    }
    double duration() const override { return _seconds; }
    // Each start makes a new function, so a repeated round sets off from the node as it is then,
    // with nothing left over from the round before.
    void start(Node& node) override { _apply = _begin(node); }
    void seek(ActionRun& run, double time) override {
        // An empty function, as from delay, just lets time pass. At 0.5 of 2 seconds the progress
        // is 0.25; a length of 0 gives 1 at once instead of dividing by zero. An easing can ask
        // for times outside the length, and the progress then leaves 0 to 1 too.
        if (_apply) _apply(run.node, _seconds > 0 ? float(time / _seconds) : 1);
    }

private:
    Apply _apply;
    double _seconds;
    Begin _begin;
    // A function rather than a ready action, because the reverse of moveBy is another moveBy with
    // a reverse of its own: building them ahead would never end.
    Reverse _reverse;
};

// The commonest motion, which a run on its own leaves to the frame's pass.
class MoveTo final : public ActionStep {
public:
    MoveTo(float seconds, Vec2 to)
        : _line{.per = seconds > 0 ? 1 / double(seconds) : 0, .to = to, .from = {}},
          _seconds(std::max(seconds, 0.0F)) {}

    std::unique_ptr<ActionStep> clone() const override { return std::make_unique<MoveTo>(*this); }
    double duration() const override { return _seconds; }
    // Read at the start rather than when built, so one action can set off from wherever its node
    // stands.
    void start(Node& node) override { _line.from = node.position(); }
    void seek(ActionRun& run, double time) override { run.node.setPosition(_line.at(time)); }
    std::optional<Glide> glide() const override { return _line; }

private:
    Glide _line;
    double _seconds;
};

class Instant final : public ActionStep {
public:
    using Effect = std::function<void(ActionRun&)>;

    Instant(Effect effect, Effect opposite) : _effect(std::move(effect)), _opposite(std::move(opposite)) {}

    std::unique_ptr<ActionStep> clone() const override { return std::make_unique<Instant>(*this); }
    ActionStep* moveInto(std::span<std::byte> storage) override { return moveStepInto(*this, storage); }
    std::unique_ptr<ActionStep> reversed() const override {
        // Swapping the two means that reversing twice gives the first effect again. Without an
        // opposite, as for call, the reverse does the same thing.
        return _opposite ? std::make_unique<Instant>(_opposite, _effect) : clone();
    }
    double duration() const override { return 0; }
    // Lets the effect happen again in the next round of a repeat. Within a round the flag holds it
    // to once, though a sequence may go on seeking its last part.
    void start(Node&) override { _done = false; }
    void seek(ActionRun& run, double) override {
        // A callback that throws does not end its timer, nor the sequence it is in.
        if (!std::exchange(_done, true)) guarded([&] { _effect(run); });
    }

private:
    Effect _effect;
    Effect _opposite;
    bool _done = false;
};

Action interval(float seconds, Interval::Begin begin, Reverse reverse = {}) {
    return Action(std::make_unique<Interval>(seconds, std::move(begin), std::move(reverse)));
}

Action instant(Instant::Effect effect, Instant::Effect opposite = {}) {
    return Action(std::make_unique<Instant>(std::move(effect), std::move(opposite)));
}

// The opposite is the other visibility, not the one the node had before: the reverse of show hides
// even a node that was visible all along.
Action setVisibility(bool visible) {
    return instant([=](ActionRun& run) { run.node.setVisible(visible); },
                   [=](ActionRun& run) { run.node.setVisible(!visible); });
}

// The clamp is for easings that swing past either end; without it a channel could leave 0 to 255
// and no longer fit its 8 bits.
std::uint8_t lerpChannel(std::uint8_t from, std::uint8_t to, float t) {
    return std::uint8_t(std::lround(std::lerp(float(from), float(to), std::clamp(t, 0.0F, 1.0F))));
}

Apply scaling(const Node& node, Vec2 to) {
    // The starting scale is captured once. Read afresh at each call, it would already hold part of
    // the change.
    return [from = Vec2{node.scaleX(), node.scaleY()}, to](Node& target, float t) {
        target.setScale(std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t));
    };
}

Apply turning(const Node& node, float degrees) {
    return [from = node.rotation(), degrees](Node& target, float t) { target.setRotation(from + degrees * t); };
}

Action fade(float seconds, std::uint8_t to, Reverse reverse) {
    const auto begin = [to](Node& node) -> Apply {
        return [from = node.opacity(), to](Node& target, float t) { target.setOpacity(lerpChannel(from, to, t)); };
    };
    return interval(seconds, begin, std::move(reverse));
}

// Finds the segment, then blends its two ends with a cubic. With 5 points, progress 0.625 gives
// 2.5 along: segment 2, halfway. The slope at a point comes from its two neighbours, so adjoining
// segments meet without a kink.
Vec2 splinePoint(const std::vector<Vec2>& points, float tension, float progress) {
    const int last = int(points.size()) - 1;
    // Indexes past the ends repeat the end points. This covers the neighbours that the first and
    // last points lack, and progress 1, where i is already the last.
    const auto point = [&](int i) { return points[std::clamp(i, 0, last)]; };
    const float along = std::clamp(progress, 0.0F, 1.0F) * float(last);
    const int i = int(along);
    const float t = along - float(i);
    const Vec2 leaving = (point(i + 1) - point(i - 1)) * ((1 - tension) / 2);
    const Vec2 arriving = (point(i + 2) - point(i)) * ((1 - tension) / 2);
    return lerp(point(i), point(i + 1), t * t * (3 - 2 * t)) + leaving * (t * (t - 1) * (t - 1)) +
           arriving * (t * t * (t - 1));
}

}  // namespace

namespace act {

Action moveTo(float seconds, Vec2 position) {
    return Action(std::make_unique<MoveTo>(seconds, position));
}

Action moveBy(float seconds, Vec2 offset) {
    // It adds only its own share, so that it combines with whatever else moves the node.
    const auto begin = [offset](Node&) -> Apply {
        // Going from progress 0.25 to 0.6 adds 0.35 of the offset, and an easing that swings back
        // takes some away again. The count begins at 0 with each start.
        return [offset, done = 0.0F](Node& target, float t) mutable {
            target.setPosition(target.position() + offset * (t - std::exchange(done, t)));
        };
    };
    return interval(seconds, begin, [=] { return moveBy(seconds, -offset); });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float x, float y) {
    return interval(seconds, [x, y](Node& node) { return scaling(node, {x, y}); });
}

Action scaleBy(float seconds, float factor) {
    // The goal is worked out at the start, so repeating a factor of 2 from scale 1 gives 2, 4,
    // then 8.
    const auto begin = [factor](Node& node) { return scaling(node, Vec2{node.scaleX(), node.scaleY()} * factor); };
    return interval(seconds, begin, [=] { return scaleBy(seconds, 1 / factor); });
}

Action rotateTo(float seconds, float degrees) {
    // The remainder lies between -180 and 180: from 350 to 10 degrees the node turns by 20, not by
    // -340.
    return interval(seconds,
                    [degrees](Node& node) { return turning(node, std::remainder(degrees - node.rotation(), 360.0F)); });
}

Action rotateBy(float seconds, float degrees) {
    const auto begin = [degrees](Node& node) { return turning(node, degrees); };
    return interval(seconds, begin, [=] { return rotateBy(seconds, -degrees); });
}

Action fadeTo(float seconds, std::uint8_t opacity) {
    return fade(seconds, opacity, {});
}

Action fadeIn(float seconds) {
    return fade(seconds, 255, [=] { return fadeOut(seconds); });
}

Action fadeOut(float seconds) {
    return fade(seconds, 0, [=] { return fadeIn(seconds); });
}

Action tintTo(float seconds, Color color) {
    return interval(seconds, [to = color](Node& node) -> Apply {
        return [from = node.color(), to](Node& target, float t) {
            target.setColor({lerpChannel(from.r, to.r, t), lerpChannel(from.g, to.g, t), lerpChannel(from.b, to.b, t)});
        };
    });
}

Action blink(float seconds, int times) {
    const auto begin = [times](Node& node) -> Apply {
        return [times, before = node.isVisible()](Node& target, float t) {
            // Each blink is hidden for its first half and visible for its second: with 2 blinks,
            // progress 0.3 gives 0.6, so visible. The end restores what was there before, so a
            // hidden node ends hidden.
            target.setVisible(t >= 1 ? before : std::fmod(t * float(times), 1.0F) >= 0.5F);
        };
    };
    return interval(seconds, begin, [=] { return blink(seconds, times); });
}

Action splineTo(float seconds, std::vector<Vec2> points, float tension) {
    // Checked when the action is built, since splinePoint needs at least one point to index.
    if (points.empty()) throw Error("a spline needs points");
    // The node's own position is not read, so it jumps to the first point. Being a tween, this can
    // be reversed and then runs from the last point to the first.
    return tween(seconds, [=](Node& node, float t) { node.setPosition(splinePoint(points, tension, t)); });
}

Action splineBy(float seconds, std::vector<Vec2> offsets, float tension) {
    if (offsets.empty()) throw Error("a spline needs points");
    const auto begin = [=](Node& node) -> Apply {
        return [=, from = node.position()](Node& target, float t) {
            target.setPosition(from + splinePoint(offsets, tension, t));
        };
    };
    return interval(seconds, begin, [=] {
        // The way back is measured from where the way out ended: offsets (0,0), (10,0), (10,5)
        // become (0,0), (0,-5), (-10,-5).
        std::vector<Vec2> back(offsets.rbegin(), offsets.rend());
        for (Vec2& offset : back) offset -= offsets.back();
        return splineBy(seconds, std::move(back), tension);
    });
}

Action tween(float seconds, std::function<void(Node&, float)> apply) {
    const auto backwards = [=] { return tween(seconds, [apply](Node& node, float t) { apply(node, 1 - t); }); };
    return interval(
        seconds, [apply](Node&) { return apply; }, backwards);
}

Action delay(float seconds) {
    return interval(
        seconds, [](Node&) { return Apply(); }, [=] { return delay(seconds); });
}

Action call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](ActionRun&) { callback(); });
}

Action call(std::function<void(Node&)> callback) {
    return instant([callback = std::move(callback)](ActionRun& run) { callback(run.node); });
}

Action show() {
    return setVisibility(true);
}

Action hide() {
    return setVisibility(false);
}

Action removeSelf() {
    return instant([](ActionRun& run) {
        run.node.removeFromParent();
        run.stopped = false;  // a call that follows straight after still happens
    });
}

}  // namespace act

ActionId schedule(Node& node, std::function<void()> callback, float seconds) {
    // With 0 seconds the round has no length, and forever then makes one call a frame.
    return node.run(act::forever(act::sequence(act::delay(seconds), act::call(std::move(callback)))));
}

ActionId schedule(Node& node, std::function<void(Node&)> callback, float seconds) {
    return node.run(act::forever(act::sequence(act::delay(seconds), act::call(std::move(callback)))));
}

ActionId performWithDelay(Node& node, std::function<void()> callback, float seconds) {
    return node.run(act::sequence(act::delay(seconds), act::call(std::move(callback))));
}

ActionId performWithDelay(Node& node, std::function<void(Node&)> callback, float seconds) {
    return node.run(act::sequence(act::delay(seconds), act::call(std::move(callback))));
}

}  // namespace qelt
