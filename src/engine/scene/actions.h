// Actions: changes to a node over time, built as values and handed to `Node::run`.
//
//     node.run(act::sequence(act::expoOut(act::moveTo(0.3F, {0, 214})), act::call([this] { onStart(); })));
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/geometry.h"

namespace qelt {

class Node;
class ActionStep;

// A description only: it can be copied, kept, and run on any number of nodes.
class Action {
public:
    explicit Action(std::unique_ptr<ActionStep> step);
    Action(const Action& other);
    Action(Action&& other) noexcept;
    Action& operator=(Action other) noexcept;
    ~Action();

    float duration() const;
    ActionStep& step() const { return *_step; }
    // Leaves the action empty, fit only to be destroyed.
    std::unique_ptr<ActionStep> take() &&;

private:
    std::unique_ptr<ActionStep> _step;
};

// Names one run of an action on its node; `ActionId{}` names none.
enum class ActionId : std::uint64_t {};

namespace act {

Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float x, float y);
Action scaleBy(float seconds, float factor);
Action rotateTo(float seconds, float degrees);  // the short way round
Action rotateBy(float seconds, float degrees);
Action fadeTo(float seconds, std::uint8_t opacity);
Action fadeIn(float seconds);  // from the present opacity, as all fades
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);
Action blink(float seconds, int times);
// A cardinal spline through the points; tension 0 is the roundest and 1 gives straight lines.
Action splineTo(float seconds, std::vector<Vec2> points, float tension = 0);
Action splineBy(float seconds, std::vector<Vec2> offsets, float tension = 0);
// Anything else: `apply` gets the progress, 0 to 1, every frame.
Action tween(float seconds, std::function<void(Node&, float)> apply);

Action delay(float seconds);
Action call(std::function<void()> callback);
Action call(std::function<void(Node&)> callback);
Action show();
Action hide();
Action removeSelf();

Action sequence(std::vector<Action> actions);
Action parallel(std::vector<Action> actions);
template <class... More>
Action sequence(Action first, More... more) {
    return sequence(std::vector<Action>{std::move(first), std::move(more)...});
}
template <class... More>
Action parallel(Action first, More... more) {
    return parallel(std::vector<Action>{std::move(first), std::move(more)...});
}
Action repeat(Action action, int times);
// At most one round ends in a frame; rounds that a long frame missed are not made up for.
Action forever(Action action);
// Throws for an action that goes *to* somewhere, which has no way back.
Action reverse(const Action& action);

// `curve` maps progress to progress, 0 to 0 and 1 to 1.
Action ease(Action action, std::function<float(float)> curve);
Action expoIn(Action action);
Action expoOut(Action action);
Action expoInOut(Action action);
Action backIn(Action action);
Action backOut(Action action);
Action backInOut(Action action);
Action easeIn(Action action, float rate);
Action easeOut(Action action, float rate);
Action easeInOut(Action action, float rate);

}  // namespace act

// Timers are actions of the node. The first call comes after one interval.
ActionId schedule(Node& node, std::function<void()> callback, float seconds);
ActionId schedule(Node& node, std::function<void(Node&)> callback, float seconds);
ActionId performWithDelay(Node& node, std::function<void()> callback, float seconds);
ActionId performWithDelay(Node& node, std::function<void(Node&)> callback, float seconds);

}  // namespace qelt
