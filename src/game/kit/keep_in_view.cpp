#include "game/kit/keep_in_view.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace qelt {
namespace {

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
    if (shift.x == 0 && shift.y == 0) return;
    note.setPosition(parent->toLocal(parent->toScreen(home) + shift));
}

}  // namespace qelt
