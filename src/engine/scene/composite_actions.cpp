// The actions that are made of other actions: sequences, repeats and easings.
#include <algorithm>
#include <limits>

#include "engine/base/diagnostics.h"
#include "engine/scene/action_step.h"
#include "engine/scene/actions.h"

namespace qelt {
namespace {

using Curve = std::function<float(float)>;

// Combines actions into larger ones that are steps themselves, so they nest freely. Each composite
// owns its parts, works out its duration from theirs, and turns the time it is given into a time
// for the part concerned, starting a part before seeking it. Progress through the parts is kept in
// the step and reset by start, which is what lets a composite be repeated. After seeking a part,
// those that go on to another check run.stopped first. Easings leave the parts alone and bend the
// time instead, through curves built from a few basic shapes.
constexpr double kEndless = std::numeric_limits<double>::infinity();

// The slack absorbs rounding in summed times, so a part does not need an extra frame for a tiny
// remainder. An endless end is never reached.
bool reached(double time, double end) {
    return time + kTimeSlack >= end;
}

// Keeps the order given. One part that cannot be reversed throws, and so the whole cannot be
// reversed either.
std::vector<Action> eachReversed(const std::vector<Action>& actions) {
    std::vector<Action> reversed;
    for (const Action& action : actions) reversed.push_back(act::reverse(action));
    return reversed;
}

class Sequence final : public ActionStep {
public:
    explicit Sequence(std::vector<Action> parts) : _parts(std::move(parts)) {
        for (const Action& part : _parts) _duration += part.step().duration();
    }

    std::unique_ptr<ActionStep> clone() const override { return std::make_unique<Sequence>(*this); }
    ActionStep* moveInto(std::span<std::byte> storage) override { return moveStepInto(*this, storage); }
    std::unique_ptr<ActionStep> reversed() const override {
        // Both the order and each part are turned round: A then B becomes B reversed, then A
        // reversed.
        return std::make_unique<Sequence>(eachReversed({_parts.rbegin(), _parts.rend()}));
    }
    double duration() const override { return _duration; }

    // Starts the first part alone. The others start when their turn comes, so that they read the
    // node as the part before left it.
    void start(Node& node) override {
        _current = 0;
        _currentStart = 0;
        if (!_parts.empty()) _parts.front().step().start(node);
    }

    void seek(ActionRun& run, double time) override {
        // One seek may cross several parts. With parts of 1 and 2 seconds, a first seek to 1.5
        // brings the first to its end, starts the second and seeks it to 0.5. An empty sequence
        // does nothing.
        while (_current < _parts.size()) {
            ActionStep& step = _parts[_current].step();
            const double length = step.duration();
            if (!reached(time, _currentStart + length)) return step.seek(run, time - _currentStart);
            // The last part is never left, so that an easing can overshoot it and come back.
            if (_current + 1 == _parts.size()) return step.seek(run, length + overshoot(time));
            // The part must land exactly on its end before the next reads the node, however far
            // the frame went past it.
            step.seek(run, length);
            if (run.stopped) return;
            // Moves on by the part's length, not to the present time, so what is left of the frame
            // goes to the next part.
            _currentStart += length;
            _parts[++_current].step().start(run.node);
        }
    }

private:
    // Never negative, as the slack can let the last part end slightly before the full duration.
    double overshoot(double time) const { return std::max(time - _duration, 0.0); }

    std::vector<Action> _parts;
    double _duration = 0;
    std::size_t _current = 0;
    double _currentStart = 0;
};

class Parallel final : public ActionStep {
public:
    explicit Parallel(std::vector<Action> parts) : _parts(std::move(parts)) {
        for (const Action& part : _parts) _duration = std::max(_duration, part.step().duration());
    }

    std::unique_ptr<ActionStep> clone() const override { return std::make_unique<Parallel>(*this); }
    ActionStep* moveInto(std::span<std::byte> storage) override { return moveStepInto(*this, storage); }
    std::unique_ptr<ActionStep> reversed() const override {
        std::vector<Action> parts = eachReversed(_parts);
        // Shorter parts wait first, so that all end together as they once began together: beside a
        // part of 3 seconds, one of 1 second waits 2 and then plays backwards.
        for (Action& part : parts) part = act::sequence(act::delay(float(_duration) - part.duration()), part);
        return std::make_unique<Parallel>(std::move(parts));
    }
    double duration() const override { return _duration; }

    void start(Node& node) override {
        _ended.assign(_parts.size(), false);
        for (const Action& part : _parts) part.step().start(node);
    }

    void seek(ActionRun& run, double time) override {
        for (std::size_t i = 0; i < _parts.size() && !run.stopped; ++i) {
            if (_ended[i]) continue;
            ActionStep& step = _parts[i].step();
            const double length = step.duration();
            // A shorter part gets one last seek at its exact length and is then left alone, so it
            // no longer sets the node. The longest parts are never marked, so an easing can carry
            // them past the end and back.
            _ended[i] = length < _duration && reached(time, length);
            step.seek(run, _ended[i] ? length : time);
        }
    }

private:
    std::vector<Action> _parts;
    std::vector<bool> _ended;
    double _duration = 0;
};

class Repeat final : public ActionStep {
public:
    Repeat(Action round, int times) : _round(std::move(round)), _times(std::max(times, 0)) {}

    std::unique_ptr<ActionStep> clone() const override { return std::make_unique<Repeat>(*this); }
    ActionStep* moveInto(std::span<std::byte> storage) override { return moveStepInto(*this, storage); }
    std::unique_ptr<ActionStep> reversed() const override {
        return std::make_unique<Repeat>(act::reverse(_round), _times);
    }
    // The test for zero times matters with an endless round, since infinity times 0 is not a
    // number.
    double duration() const override { return _times > 0 ? _round.step().duration() * _times : 0; }

    void start(Node& node) override {
        _done = 0;
        _roundStart = 0;
        _round.step().start(node);
    }

    void seek(ActionRun& run, double time) override {
        ActionStep& step = _round.step();
        const double length = step.duration();
        // Makes up for every round missed: with 3 rounds of 1 second, a first seek to 2.5 finishes
        // two and brings the third to 0.5. Rounds without length all happen in one seek.
        while (_done < _times) {
            if (!reached(time, _roundStart + length)) return step.seek(run, time - _roundStart);
            step.seek(run, length);
            if (run.stopped) return;
            _roundStart += length;
            // Not started again after the last round, so the node stays as that round left it.
            if (++_done < _times) step.start(run.node);
        }
    }

private:
    Action _round;
    int _times;
    int _done = 0;
    double _roundStart = 0;
};

class Forever final : public ActionStep {
public:
    // The length is read from the member, as the parameter has been moved from by then; _round
    // must stay declared before _length.
    explicit Forever(Action round) : _round(std::move(round)), _length(_round.step().duration()) {}

    std::unique_ptr<ActionStep> clone() const override { return std::make_unique<Forever>(*this); }
    ActionStep* moveInto(std::span<std::byte> storage) override { return moveStepInto(*this, storage); }
    std::unique_ptr<ActionStep> reversed() const override { return std::make_unique<Forever>(act::reverse(_round)); }
    double duration() const override { return kEndless; }

    void start(Node& node) override {
        _roundStart = _lastTime = 0;
        _round.step().start(node);
    }

    void seek(ActionRun& run, double time) override {
        ActionStep& step = _round.step();
        // Compares the time since the last seek, not the time into the round, with the length. For
        // a 1 second round, going from 0.9 to 1.2 carries 0.2 over; going from 0.9 to 3.5 ends one
        // round and starts the next at 3.5.
        const bool wholeRoundInFrame = reached(time - std::exchange(_lastTime, time), _length);
        const double into = time - _roundStart;
        if (!reached(into, _length)) return step.seek(run, into);
        step.seek(run, _length);
        if (run.stopped) return;

        // What is left over starts the next round, so that a timer keeps its beat and a motion stays smooth.
        const double over = wholeRoundInFrame ? 0 : into - _length;
        _roundStart = time - over;
        step.start(run.node);
        // The new round catches up within the same frame. The leftover is shorter than a round
        // here, so no second round can end.
        if (over > kTimeSlack) step.seek(run, over);
    }

private:
    Action _round;
    double _length;
    double _roundStart = 0;
    double _lastTime = 0;
};

// Turns a curve that starts slowly into one that ends slowly: exponential gives 0.5 at 0.9, so its
// mirror gives 0.5 at 0.1.
Curve mirrored(Curve curve) {
    return [curve = std::move(curve)](float t) { return 1 - curve(1 - t); };
}

// Squeezes the curve into the first half and its mirror into the second. For a square, 0.25 gives
// 0.125 and 0.75 gives 0.875; the halves meet at 0.5 because the curve ends at 1.
Curve bothEnds(Curve in) {
    return [in = std::move(in)](float t) { return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; };
}

// The power alone would give about 0.001 at 0, so the action would begin with a small jump.
float exponential(float t) {
    return t == 0 ? 0 : std::exp2(10 * (t - 1));
}

// Falls to about -0.1 near 0.42 before rising to 1, so the eased action is sought at negative
// times.
float backing(float t) {
    constexpr float kOvershoot = 1.70158F;  // swings a tenth past the end
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// An outer easing can bring progress below 0, where a fractional power is not a number.
Curve power(float rate) {
    return [rate](float t) { return std::pow(std::max(t, 0.0F), rate); };
}

class Ease final : public ActionStep {
public:
    Ease(Action inner, Curve curve)
        : _inner(std::move(inner)), _curve(std::move(curve)), _length(_inner.step().duration()) {
        // An endless length has no end for progress to be measured against.
        if (_length == kEndless) throw Error("an endless action cannot be eased");
    }

    std::unique_ptr<ActionStep> clone() const override { return std::make_unique<Ease>(*this); }
    ActionStep* moveInto(std::span<std::byte> storage) override { return moveStepInto(*this, storage); }
    std::unique_ptr<ActionStep> reversed() const override {
        // The curve is mirrored along with the action, so the reverse passes through the same
        // states in the opposite order.
        return std::make_unique<Ease>(act::reverse(_inner), mirrored(_curve));
    }
    double duration() const override { return _length; }
    void start(Node& node) override { _inner.step().start(node); }
    void seek(ActionRun& run, double time) override {
        // The end is passed on exactly, free of the curve's rounding, and a length of 0 is never
        // divided by. Otherwise, with 2 seconds and a square curve, time 1 becomes 0.5.
        const bool atEnd = time == _length || _length == 0;
        _inner.step().seek(run, atEnd ? _length : _curve(float(time / _length)) * _length);
    }

private:
    Action _inner;
    Curve _curve;
    double _length;
};

}  // namespace

namespace act {

Action sequence(std::vector<Action> actions) {
    return Action(std::make_unique<Sequence>(std::move(actions)));
}

Action parallel(std::vector<Action> actions) {
    return Action(std::make_unique<Parallel>(std::move(actions)));
}

Action repeat(Action action, int times) {
    return Action(std::make_unique<Repeat>(std::move(action), times));
}

Action forever(Action action) {
    return Action(std::make_unique<Forever>(std::move(action)));
}

// Makes a new action and leaves the given one as it was.
Action reverse(const Action& action) {
    return Action(action.step().reversed());
}

Action ease(Action action, std::function<float(float)> curve) {
    return Action(std::make_unique<Ease>(std::move(action), std::move(curve)));
}

Action expoIn(Action action) {
    return ease(std::move(action), exponential);
}

Action expoOut(Action action) {
    return ease(std::move(action), mirrored(exponential));
}

Action expoInOut(Action action) {
    return ease(std::move(action), bothEnds(exponential));
}

Action backIn(Action action) {
    return ease(std::move(action), backing);
}

Action backOut(Action action) {
    return ease(std::move(action), mirrored(backing));
}

Action backInOut(Action action) {
    return ease(std::move(action), bothEnds(backing));
}

// A rate of 3 gives 0.125 at half time; 1 changes nothing, and a rate between 0 and 1 starts fast
// instead.
Action easeIn(Action action, float rate) {
    return ease(std::move(action), power(rate));
}

Action easeOut(Action action, float rate) {
    return ease(std::move(action), mirrored(power(rate)));
}

Action easeInOut(Action action, float rate) {
    return ease(std::move(action), bothEnds(power(rate)));
}

}  // namespace act
}  // namespace qelt
