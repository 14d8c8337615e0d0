// The tutorial's verbs. `step N [within 10s]` waits until step N is drawn and takes touches, and fails when the
// step's text box lies over its hole or its frame leaves the screen; `tap-hole` taps the
// middle of the drawn step's hole, or of the screen for a step without one; `guide-at N` checks the current step
// (999 finished, -999 skipped), `guide-saved N` the resume point of the player's row, `touch-moves on|off`
// whether a drag reaches the maps and lists, and `in-hole PATH` that a widget stays wholly inside the drawn step's
// hole while it moves (a ready tag's bob), `hole-ready PATH` that it stands in the hole, faded in whole, as soon as
// the step is drawn, `hole-on PATH` that the hole lies wholly on it, and `arrow-clear PATH...` that the drawn step's
// arrow comes up to its hole and keeps off every widget at each PATH, and on the screen, all through its bounce;
// `box-clear PATH...` that the drawn step's text box leaves every widget at each PATH in sight; `frame-clear PATH` that
// the drawn step's frame and arrow never cross a widget at PATH, a passing notice; `no-arrow` that the drawn step
// points with its frame alone, where an arrow would stand on another control; `hole-alone PATH [for 20s]` that no
// other zombie of the field walks into the hole framing the one at PATH.
#include <algorithm>
#include <limits>

#include "engine/scene/director.h"
#include "engine/scene/touch_dispatcher.h"
#include "game/guide/guide_layer.h"
#include "state/dd.h"
#include "tools/driver/journey.h"

namespace qelt::drive {
namespace {

constexpr Millis kLongestStepDelay = 4000;
constexpr int kBobFrames = 4 * 60;  // a ready tag dips and comes back within 4 s
constexpr float kArrowReach = 30;   // how far from its hole an arrow's point may stop

StepLayer* drawnLayer() {
    auto* layer = dynamic_cast<StepLayer*>(guide().stepLayer());
    return layer && layer->isVisible() && layer->drawnStep() == guide().step() ? layer : nullptr;
}

// The text box is drawn over the hole's frame and what it frames, and a frame at the screen's edge is drawn in part.
void expectHoleInSight(Journey& journey) {
    const Rect& hole = drawnLayer()->hole();
    if (hole.width <= 0 || hole.height <= 0) return;
    constexpr float kFrameLine = 7;  // the frame's line stands out of the hole by half its width
    const Size screen = director().screenSize();
    if (hole.x < kFrameLine || hole.y < kFrameLine || hole.right() > screen.width - kFrameLine ||
        hole.top() > screen.height - kFrameLine)
        throw Error("the frame round the hole ({} {} {} {}) leaves the screen", hole.x, hole.y, hole.width,
                    hole.height);
    for (const Seen& box : journey.rig().look().atPath("GuideLayer/infoview")) {
        const Rect& area = box.area;
        const bool apart =
            hole.right() <= area.x || area.right() <= hole.x || hole.top() <= area.y || area.top() <= hole.y;
        if (!apart)
            throw Error("the text box ({} {} {} {}) lies over the hole ({} {} {} {})", area.x, area.y, area.width,
                        area.height, hole.x, hole.y, hole.width, hole.height);
    }
}

void awaitStep(Journey& journey, Step& step) {
    const int wanted = int(step.number());
    const Millis longest = step.accept("within") ? step.duration() : kLongestStepDelay;
    const auto drawn = [wanted] {
        const StepLayer* layer = drawnLayer();
        return layer && layer->drawnStep() == wanted && !guide().isMaskShowing();
    };
    if (journey.rig().waitUntil(drawn, longest)) {
        expectHoleInSight(journey);
        return;
    }
    const StepLayer* layer = drawnLayer();
    throw Error("step {} is not drawn: the tutorial is at {}, {}", wanted, guide().step(),
                layer ? fmt::format("showing {}", layer->drawnStep()) : std::string("showing none"));
}

void tapHole(Journey& journey, Step&) {
    const StepLayer* layer = drawnLayer();
    if (!layer) throw Error("no step is drawn");
    const Rect& hole = layer->hole();
    const bool open = hole.width > 0 && hole.height > 0;
    tapAt(journey.rig(), open ? hole.centre() : director().screenSize().centre());
}

void expectInHole(Journey& journey, Step& step) {
    const std::string path = step.text();
    Rig& rig = journey.rig();
    const auto showing = [&rig, &path] { return drawnLayer() && !rig.look().atPath(path).empty(); };
    if (!rig.waitUntil(showing)) throw Error("no step is drawn with {} on the screen", path);
    const Rect hole = drawnLayer()->hole();
    const auto outside = [&] {
        for (const Seen& seen : rig.look().atPath(path)) {
            const Rect& area = seen.area;
            if (area.x < hole.x || area.y < hole.y || area.right() > hole.right() || area.top() > hole.top())
                return std::optional(area);
        }
        return std::optional<Rect>();
    };
    for (int frame = 0; frame < kBobFrames; ++frame) {
        if (const auto area = outside())
            throw Error("it stands at ({} {} {} {}), out of the hole ({} {} {} {})", area->x, area->y, area->width,
                        area->height, hole.x, hole.y, hole.width, hole.height);
        rig.frame();
    }
}

// The drawn step's hole lies wholly on the widget: a button at the screen's edge, framed all but its rim.
void expectHoleOn(Journey& journey, Step& step) {
    const std::string path = step.text();
    Rig& rig = journey.rig();
    if (!rig.waitUntil([&] { return drawnLayer() && !rig.look().atPath(path).empty(); }))
        throw Error("no step is drawn with {} on the screen", path);
    const Rect hole = drawnLayer()->hole();
    for (const Seen& seen : rig.look().atPath(path)) {
        const Rect& area = seen.area;
        if (area.x <= hole.x && area.y <= hole.y && hole.right() <= area.right() && hole.top() <= area.top()) return;
    }
    throw Error("the hole ({} {} {} {}) lies on no {}", hole.x, hole.y, hole.width, hole.height, path);
}

// What the drawn step frames is there already when it is drawn: it stands in the hole, faded in whole.
void expectHoleReady(Journey& journey, Step& step) {
    const std::string path = step.text();
    const StepLayer* layer = drawnLayer();
    if (!layer) throw Error("no step is drawn");
    const Rect& hole = layer->hole();
    bool found = false;
    for (const Seen& seen : journey.rig().look().atPath(path)) {
        if (!hole.intersects(seen.area)) continue;
        found = true;
        for (const Node* node = seen.node; node; node = node->parent()) {
            if (node->opacity() < 255)
                throw Error("it shows at opacity {} in the hole ({} {} {} {})", node->opacity(), hole.x, hole.y,
                            hole.width, hole.height);
        }
    }
    if (!found) throw Error("it is not in the hole ({} {} {} {})", hole.x, hole.y, hole.width, hole.height);
}

float gapBetween(const Rect& a, const Rect& b) {
    const float across = std::max({0.0F, a.x - b.right(), b.x - a.right()});
    const float upright = std::max({0.0F, a.y - b.top(), b.y - a.top()});
    return std::max(across, upright);
}

void expectArrowClear(Journey& journey, Step& step) {
    std::vector<std::string> paths{step.text()};
    while (!step.atEnd()) paths.push_back(step.text());
    Rig& rig = journey.rig();
    const auto arrows = [&rig] { return rig.look().atPath("GuideLayer/img_arrow"); };
    if (!rig.waitUntil([&] { return drawnLayer() && !arrows().empty(); }))
        throw Error("no step is drawn with an arrow");
    const Rect hole = drawnLayer()->hole();
    float nearest = std::numeric_limits<float>::max();
    const Size screen = director().screenSize();
    for (int frame = 0; frame < kBobFrames; ++frame) {
        for (const Seen& arrow : arrows()) {
            nearest = std::min(nearest, gapBetween(arrow.area, hole));
            const Rect whole = arrow.node->screenBounds();
            if (whole.x < 0 || whole.y < 0 || whole.right() > screen.width || whole.top() > screen.height)
                throw Error("the arrow ({} {} {} {}) leaves the screen", whole.x, whole.y, whole.width, whole.height);
            for (const std::string& path : paths) {
                for (const Seen& other : rig.look().atPath(path)) {
                    if (arrow.area.intersects(other.area))
                        throw Error("the arrow ({} {} {} {}) lies over {} ({} {} {} {})", arrow.area.x, arrow.area.y,
                                    arrow.area.width, arrow.area.height, path, other.area.x, other.area.y,
                                    other.area.width, other.area.height);
                }
            }
        }
        rig.frame();
    }
    if (nearest > kArrowReach)
        throw Error("the arrow stops {} from the hole ({} {} {} {})", nearest, hole.x, hole.y, hole.width, hole.height);
}

// What a step's text talks about stays in sight beside it.
void expectBoxClear(Journey& journey, Step& step) {
    std::vector<std::string> paths{step.text()};
    while (!step.atEnd()) paths.push_back(step.text());
    Rig& rig = journey.rig();
    const auto boxes = [&rig] { return rig.look().atPath("GuideLayer/infoview"); };
    const auto onScreen = [&rig, &paths] {
        return std::ranges::all_of(paths, [&](const std::string& path) { return !rig.look().atPath(path).empty(); });
    };
    if (!rig.waitUntil([&] { return drawnLayer() && !boxes().empty() && onScreen(); }))
        throw Error("no step is drawn with its text box and {} on the screen", step.source());
    for (const Seen& box : boxes()) {
        for (const std::string& path : paths) {
            for (const Seen& other : rig.look().atPath(path)) {
                if (box.area.intersects(other.area))
                    throw Error("the text box ({} {} {} {}) lies over {} ({} {} {} {})", box.area.x, box.area.y,
                                box.area.width, box.area.height, path, other.area.x, other.area.y, other.area.width,
                                other.area.height);
            }
        }
    }
}

// A passing notice at PATH is never crossed by the drawn step's frame or arrow while both show.
void expectFrameClear(Journey& journey, Step& step) {
    const std::string path = step.text();
    Rig& rig = journey.rig();
    if (!rig.waitUntil([] { return drawnLayer() != nullptr; })) throw Error("no step is drawn");
    const auto crossing = [&](const Rect& mine, std::string_view what) {
        for (const Seen& other : rig.look().atPath(path)) {
            if (mine.intersects(other.area))
                throw Error("the step's {} ({} {} {} {}) lies over {} ({} {} {} {})", what, mine.x, mine.y, mine.width,
                            mine.height, path, other.area.x, other.area.y, other.area.width, other.area.height);
        }
    };
    for (int frame = 0; frame < kBobFrames; ++frame) {
        if (const StepLayer* layer = drawnLayer()) {
            if (const auto area = layer->frameArea()) crossing(*area, "frame");
            for (const Seen& arrow : rig.look().atPath("GuideLayer/img_arrow")) crossing(arrow.area, "arrow");
        }
        rig.frame();
    }
}

// No other zombie of the field comes into the drawn step's hole around the one at PATH, for a while.
void expectHoleAlone(Journey& journey, Step& step) {
    const std::string path = step.text();
    const Millis span = step.accept("for") ? step.duration() : kLongestStepDelay;
    Rig& rig = journey.rig();
    if (!rig.waitUntil([&] { return drawnLayer() && !rig.look().atPath(path).empty(); }))
        throw Error("no step is drawn with {} on the screen", path);
    const Node* framed = rig.look().atPath(path).front().node;
    const Rect hole = drawnLayer()->hole();
    const Node* intruder = nullptr;
    const auto comesIn = [&] {
        for (const Ref<Node>& child : framed->parent()->children()) {
            const Node& node = *child;
            if (&node == framed || !node.isVisible() || !dd.myZombie.findRow("id", node.tag())) continue;
            if (hole.intersects(node.screenBounds())) intruder = &node;
        }
        return intruder != nullptr;
    };
    if (rig.waitUntil(comesIn, span)) {
        const Rect area = intruder->screenBounds();
        throw Error("zombie {} stands at ({} {} {} {}), in the hole ({} {} {} {})", intruder->tag(), area.x, area.y,
                    area.width, area.height, hole.x, hole.y, hole.width, hole.height);
    }
}

void expectNoArrow(Journey& journey, Step&) {
    Rig& rig = journey.rig();
    if (!rig.waitUntil([] { return drawnLayer() != nullptr; })) throw Error("no step is drawn");
    for (int frame = 0; frame < kBobFrames; ++frame) {
        for (const Seen& arrow : rig.look().atPath("GuideLayer/img_arrow"))
            throw Error("the step's arrow stands at ({} {} {} {})", arrow.area.x, arrow.area.y, arrow.area.width,
                        arrow.area.height);
        rig.frame();
    }
}

void expectStep(Journey& journey, Step& step) {
    const int wanted = int(step.number());
    if (!journey.rig().waitUntil([wanted] { return guide().step() == wanted; }))
        throw Error("the tutorial is at {}", guide().step());
}

void expectSaved(Journey& journey, Step& step) {
    const Long wanted = step.number();
    if (!journey.rig().waitUntil([wanted] { return dd.myinfo["newbie"] == wanted; }))
        throw Error("the saved step is {}", dd.myinfo["newbie"]);
}

void expectMoves(Journey&, Step& step) {
    const bool wanted = step.text() == "on";
    if (director().touches().movesEnabled() != wanted) throw Error("touch moves are {}", wanted ? "off" : "on");
}

}  // namespace

void addGuideVerbs(Verbs& verbs) {
    verbs["step"] = awaitStep;
    verbs["tap-hole"] = tapHole;
    verbs["guide-at"] = expectStep;
    verbs["guide-saved"] = expectSaved;
    verbs["touch-moves"] = expectMoves;
    verbs["in-hole"] = expectInHole;
    verbs["hole-ready"] = expectHoleReady;
    verbs["hole-on"] = expectHoleOn;
    verbs["arrow-clear"] = expectArrowClear;
    verbs["box-clear"] = expectBoxClear;
    verbs["frame-clear"] = expectFrameClear;
    verbs["no-arrow"] = expectNoArrow;
    verbs["hole-alone"] = expectHoleAlone;
}

}  // namespace qelt::drive
