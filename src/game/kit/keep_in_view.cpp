#include "game/kit/keep_in_view.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace qelt {
namespace {

// Rounding in the transforms may leave a note a hair outside.
constexpr float kSlack = 0.5F;

// How far [low, high] must move to lie within [from, to], at most `most` either way.
float shiftInto(float low, float high, float from, float to, float most) {
    float shift = 0;
    if (low < from) {
        shift = from - low;
    } else if (high > to) {
        shift = to - high;
    }
    return std::clamp(shift, -most, most);
}

}  // namespace

void keepInView(Node& note, Vec2 home, const Rect& open) {
    note.setPosition(home);
    const Node* parent = note.parent();
    if (!parent || !note.isVisible()) return;
    const Rect shown = note.screenBounds();
    const Vec2 shift{shiftInto(shown.x, shown.right(), open.x, open.right(), shown.width / 2),
                     shiftInto(shown.y, shown.top(), open.y, open.top(), shown.height / 2)};
    // Half a note under a bar reads as a fault, so one that cannot come whole into view waits unseen for its home.
    const Rect placed{shown.x + shift.x, shown.y + shift.y, shown.width, shown.height};
    const bool whole = placed.x >= open.x - kSlack && placed.right() <= open.right() + kSlack &&
                       placed.y >= open.y - kSlack && placed.top() <= open.top() + kSlack;
    note.setOpacity(whole ? 255 : 0);
    if (shift.x == 0 && shift.y == 0) return;
    note.setPosition(parent->toLocal(parent->toScreen(home) + shift));
}

}  // namespace qelt
