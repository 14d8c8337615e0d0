/*
 * Sends thirty sprites from eight fixed points to the middle of the view, each at its own random
 * pace, and calls back once the slowest is there.
 */
#include "game/world/gathering_lesson.h"

#include "engine/gfx/sprite.h"
#include "framework/upward/hud_bars.h"
#include "native/map/march_layer.h"
#include "state/qz.h"

namespace qelt {
namespace {

struct Approach {
    Vec2 from;
    Heading heading;
    bool mirrored = false;
};

// The points lie about 700 from (360, 640), the diagonal ones 495 off each way. Those on the left
// reuse the right side's headings, mirrored.
constexpr Approach kApproaches[]{
    {{360, 1340}, Heading::Down},       {{855, 1135}, Heading::DownLeft},
    {{1060, 640}, Heading::Left},       {{855, 145}, Heading::UpLeft},
    {{360, -60}, Heading::Up},          {{-130, 145}, Heading::UpLeft, true},
    {{-340, 640}, Heading::Left, true}, {{-130, 1135}, Heading::DownLeft, true},
};
constexpr int kSoldiers = 30;
constexpr float kShortestWalk = 2, kMostDawdling = 3;

}  // namespace

void playGuideArmature(Node& layer, std::function<void()> arrived) {
    const Vec2 middle{float(qz.width) / 2, (float(qz.height) + HudBars::kBottomBarHeight) / 2};
    float longest = 0;
    for (int n = 1; n <= kSoldiers; ++n) {
        const Approach& approach = kApproaches[n % std::size(kApproaches)];
        const float dawdling = gameRandom().unit() * kMostDawdling;
        longest = std::max(longest, dawdling);

        auto& soldier = layer.add<Sprite>();
        // Quicker soldiers are drawn in front: a dawdling of 1 gives 2000, one of 2.5 gives 500.
        soldier.setZOrder(int((kMostDawdling - dawdling) * 1000));
        soldier.setPosition(approach.from);
        soldier.setFlippedX(approach.mirrored);
        soldier.run(marchAnimation(gameRandom().between(1, kMarchFigures), approach.heading));
        soldier.run(
            act::sequence(act::moveTo(kShortestWalk + dawdling, middle), act::fadeOut(0.3F), act::removeSelf()));
    }
    // A longest dawdling of 2.8 makes this 4.8 seconds, just as that soldier starts to fade.
    performWithDelay(layer, std::move(arrived), kShortestWalk + longest);
}

}  // namespace qelt
