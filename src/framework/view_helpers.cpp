/*
 * Gives the callers' widgets their small effects: a pulse, a look, a glitter skeleton, a bar that
 * fills in steps, and sprites made from picture names. What has to last between calls hangs on the
 * widget itself under a fixed tag, so a second glitter or progress call finds the first one's node
 * or action. The moving effects go on as actions after the call has returned.
 */
#include "framework/view_helpers.h"

#include <algorithm>

#include "engine/anim/skeleton.h"
#include "engine/gfx/pictures.h"
#include "engine/gfx/sprite.h"
#include "engine/ui/progress.h"
#include "framework/error_report.h"
#include "framework/popups.h"
#include "framework/screens/store.h"
#include "framework/upward/scene_layer.h"
#include "state/dd.h"
#include "state/qz.h"

namespace qelt {
namespace {

// Both scalings are absolute, so the widget ends at scale 1 whatever it had before. With no widget
// and no current layer nothing runs.
void pulse(Node* widget, float scale) {
    if (!widget && dd.currentLayer) widget = &dd.currentLayer->node();
    if (widget) widget->run(act::sequence(act::scaleTo(0.05F, scale), act::scaleTo(0.125F, 1)));
}

void setLookUnlessSkipped(Node& node, Look look, const std::vector<std::string_view>& skipped) {
    if (std::find(skipped.begin(), skipped.end(), node.name()) == skipped.end()) node.setLook(look);
}

void glitter(Node& widget, std::string_view name, std::string_view animation, Vec2 offset) {
    constexpr int kGlitter = 99;  // its tag and z-order
    if (!widget.findChild(kGlitter)) {
        const auto skeleton = makeNode<Skeleton>(fmt::format("images/city/effect/{}", name));
        skeleton->setPosition(widget.size().centre() + offset);
        widget.addChild(skeleton, kGlitter, kGlitter);
    }
    widget.child<Skeleton>(kGlitter).loop(animation);
}

}  // namespace

void shake(Node* widget) {
    pulse(widget, 0.95F);
}

void shake3(Node* widget) {
    pulse(widget, 1.25F);
}

Ref<Sprite> newSpriteFromUI(std::string_view picture) {
    // The look-up tries frames, then files, so one call serves both kinds of build.
    return makeNode<Sprite>(picture);
}

// The sheet is loaded only when the first look-up misses; the second look-up tells whether that
// brought the frame.
Ref<Sprite> safeCreateWithSpriteFrameName(std::string_view frame, std::string_view sheet) {
    if (!pictures().findInSheets(frame)) pictures().addSheet(sheet);
    if (const Frame found = pictures().findInSheets(frame)) return makeNode<Sprite>(found);
    cclog3(fmt::format("cache error:{},{}", sheet, frame));
    return nullptr;
}

void setContainGLState(Node& panel, Look look, const std::vector<std::string_view>& skipped) {
    if (panel.children().empty()) return setLookUnlessSkipped(panel, look, skipped);
    // A leaf is tested and set twice, here and in its own call, with the same result.
    for (const Ref<Node>& child : panel.children()) {
        setLookUnlessSkipped(*child, look, skipped);
        setContainGLState(*child, look, skipped);
    }
}

void initGoldSpine(Node& gold, Node* button) {
    glitter(gold, "gold", "JMJB1_animation", {});
    if (button) glitter(*button, "gbtn", "JMJB2_animation", {-5, 2});
}

void myProgressTo(ProgressBar& bar, int laps, double target, double step) {
    constexpr float kInterval = 0.02F;
    constexpr Tag kProgressRun = 0x5403;
    struct Run {
        double value;
        int lapsLeft;
    };
    // From 90 percent with one lap, target 30 and step 5, the bar shows 95, then 0 in place of
    // 100, then climbs to 30. The next tick passes 30, is cut back to it and ends the run.
    const auto advance = [&bar, target, step, run = std::make_shared<Run>(Run{bar.percent(), laps})] {
        run->value += step;
        if (run->lapsLeft > 0 && run->value >= 100) {
            run->value = 0;
            --run->lapsLeft;
        } else if (run->lapsLeft <= 0 && run->value > target) {
            run->value = target;
            bar.stopAllActions();
        }
        bar.setPercent(run->value);
    };
    // An earlier run still going would step the bar as well, so it goes first.
    bar.stopActionByTag(kProgressRun);
    bar.run(act::forever(act::sequence(act::delay(kInterval), act::call(advance))), kProgressRun);
}

void onPay() {
    pop.onShowPopDialog(screen::charge);
}

}  // namespace qelt
