// The tower climb's effects: the walk, the floor's cloud, the blows, the cry for help and the rescue.
#include "engine/anim/skeleton.h"
#include "engine/gfx/pictures.h"
#include "engine/gfx/sprite.h"
#include "engine/scene/actions.h"
#include "framework/cloud.h"
#include "framework/kept_by.h"
#include "framework/sounds.h"
#include "framework/upward/hud_layers.h"
#include "framework/view_helpers.h"
#include "game/view/activity/climb_layer.h"
#include "state/dd.h"
#include "state/lang.h"

namespace qelt {
namespace {

constexpr Tag kMoves = 31;  // the background's walk
constexpr std::string_view kCaptiveSheet = "images/active/npc.plist", kFreedSheet = "images/active/npc2.plist";

// Loads the sheet only if it isn't loaded yet, then takes frames 1 to 4 of each prefix in the
// order given. The two prefixes of the waiting captive thus give eight frames, 200011_1.png to
// 200011_4.png and then 200012_1.png to 200012_4.png.
std::vector<Frame> framesOf(std::string_view sheet, std::initializer_list<const char*> prefixes) {
    if (!pictures().hasSheet(sheet)) pictures().addSheet(sheet);
    std::vector<Frame> frames;
    for (const char* prefix : prefixes) {
        for (int n = 1; n <= 4; ++n) frames.push_back(pictures().get(fmt::format("{}{}.png", prefix, n)));
    }
    return frames;
}

}  // namespace

// Three strides of 0.5 s out and 0.3 s back, then 0.1 s to settle, come to 2.5 s. That equals
// kWalkSeconds in climb_layer.cpp, after which onTouch sends the request, so a change to these
// times belongs there too.
void towerfightLayer::playWalk() {
    Node& back = child("view/back");
    back.stopActionByTag(kMoves);
    const Vec2 home = back.position();
    std::vector<Action> steps;
    constexpr float kOut[]{1.2F, 1.4F, 1.6F}, kBack[]{1.0F, 1.2F, 1.4F};
    for (int n = 0; n < 3; ++n) {
        // Each drift is measured from home and not from the stride before: (-8, -6), (-16, -12),
        // (-24, -18). Only the last step brings the picture back to home and to scale 1.
        const Vec2 drift = home + Vec2{-8.0F * float(n + 1), -6.0F * float(n + 1)};
        steps.push_back(act::parallel(act::scaleTo(0.5F, kOut[n]), act::moveTo(0.5F, drift)));
        steps.push_back(act::easeOut(act::scaleTo(0.3F, kBack[n]), 2));
    }
    steps.push_back(act::parallel(act::scaleTo(0.1F, 1), act::moveTo(0.1F, home)));
    back.run(act::sequence(std::move(steps)), kMoves);
}

void towerfightLayer::playFloorChange() {
    // The cloud opens again whatever became of the screen meanwhile.
    auto showFloor = keptBy(*this, [this] {
        // Runs once the cloud has closed, so the climb's rows are checked again here. The label
        // now takes the new floor's own number, where refreshUI shows the floor below it while
        // "bu" is 0.
        if (dd.myTowerInfo && !dd.myTowerInfo.empty())
            setText("floor", langString("第{0}层", dd.myTowerInfo.getLong(1, "ceng")));
    });
    closeCloud([showFloor]() mutable {
        yunOpen();
        showFloor();
    });
}

// One shot: a blast and a bullet hole at the same point of the panel, with a shake and a sound.
// The hole's one-second fade is the clock for both, and its last step takes the blast away too.
// The blast is reached through a handle, as it may be gone by then.
void towerfightLayer::impact(Widget& panel, Vec2 at, float scale, float holeScale) {
    auto& blast = panel.add<Skeleton>("images/pve/PveAnimation/PveAnimation");
    blast.setPosition(at);
    blast.setScale(scale);
    blast.play("attack");
    auto& hole = panel.add<Sprite>("images/pve/dankong.png");
    hole.setPosition(at);
    hole.setScale(holeScale);
    hole.run(act::sequence(act::fadeOut(1), act::call([&panel, blast = Handle<Skeleton>(blast)](Node& self) {
                               if (Skeleton* shown = blast.get()) shown->removeFromParent();
                               self.removeFromParent();
                           })));
    shake(&panel);
    playSound(sound::Shot);
}

// Aims for half a second, then swaps the aim for the critical hit and its two marks, which stay
// for one second.
void towerfightLayer::playAttack() {
    playSound(sound::Critical);
    Widget& panel = child<Widget>("view/npcPanel");
    const Vec2 middle = panel.size().centre();
    auto& aim = panel.add<Skeleton>("images/pve/Final_1_0");
    aim.setPosition(middle);
    aim.play("juji_animation");
    aim.run(act::sequence(act::delay(0.5F), act::call([&panel, middle](Node& self) {
                              self.removeFromParent();
                              auto& crit = panel.add<Skeleton>("images/pve/PveAnimation/PveAnimation");
                              crit.setPosition(middle);
                              crit.setScale(2);
                              crit.play("baoji");
                              for (const char* mark : {"images/pve/dankong.png", "images/pve/xueji.png"}) {
                                  auto& stain = panel.add<Sprite>(mark);
                                  stain.setPosition(middle);
                                  stain.run(act::sequence(act::delay(1), act::removeSelf()));
                              }
                              crit.run(act::sequence(act::delay(1), act::removeSelf()));
                              shake(&panel);
                          })));
}

void towerfightLayer::playSpecialAttack() {
    Widget& panel = child<Widget>("view/npcPanel");
    auto& headshot = panel.add<Skeleton>("images/pve/skeleton");
    headshot.setPosition(panel.size().centre());
    headshot.play("Headshot_animation");
    headshot.run(act::sequence(act::delay(2), act::removeSelf()));
    // The six shots start 0.15 s apart, at 0, 0.15 and so on up to 0.75 s, all while the
    // two-second headshot animation is still on the panel.
    for (int shot = 0; shot < 6; ++shot) {
        performWithDelay(
            panel,
            [this, &panel] {
                // Anywhere over the troop: the panel is narrower than the screen, so the spread is its own.
                Random& random = gameRandom();
                // The spread across is half plus or minus half, so a panel 400 wide gives 0 to
                // 400. The top is held at 50 or more so that the range of heights can't turn
                // upside down: a panel 60 high gives 50 to 50.
                const int half = int(panel.size().width / 2), top = std::max(50, int(panel.size().height) - 20);
                const Vec2 at{float(half + random.between(-half, half)), float(random.between(50, top))};
                impact(panel, at, 3 + 2 * random.unit(), 0.4F + 0.6F * random.unit());
            },
            0.15F * float(shot));
    }
}

void towerfightLayer::callForHelp() {
    // The cry is a copy on the HUD's effect layer, outside this screen's own nodes, so onEnd
    // doesn't reach it. It takes itself away after 1.7 s.
    Node& effects = hudLayers().layer(HudLayers::Layer::Effect);
    const Ref<Widget> made = child<Widget>("helpCry").clone<Widget>();
    effects.addChild(made);
    Widget& dark = *made;
    dark.setVisible(true);
    dark.run(act::sequence(act::delay(0.7F), act::fadeOut(1), act::removeSelf()));
    // The captive cries out in the player's language, and thanks them the same way once freed.
    setText("view/captive/speech", langString("Help"));
    Widget& holder = child<Widget>("view/captive/holder");
    // The sprite is made once and used again for later captives. A reused one may still show the
    // freed picture, so its actions are stopped and its first picture is set again before the loop
    // starts.
    if (!_captive) {
        auto& sprite = holder.add<Sprite>("images/world/effects/200011_1.png");
        sprite.setPosition(holder.size().centre());
        _captive = sprite;
    }
    _captive->stopAllActions();
    _captive->setPicture("images/world/effects/200011_1.png");
    _captive->run(act::forever(act::animate(framesOf(kCaptiveSheet, {"200011_", "200012_"}), 0.2F)));
}

void towerfightLayer::playRescue() {
    Widget& panel = child<Widget>("view/captive");
    // The last blow falls in the middle of the panel's width, at its height less 40.
    impact(panel, {panel.size().width / 2, panel.size().height - 40}, 3, 1);
    setText("view/captive/speech", langString("Thank You!"));
    if (Sprite* captive = _captive.get()) {
        captive->stopAllActions();
        captive->setPicture("images/world/effects/200013_1.png");
        // Four frames of 0.2 s play once, 0.8 s in all, which fits within the kRescueSeconds that
        // onHelp waits before it sends the request.
        captive->run(act::animate(framesOf(kFreedSheet, {"200013_"}), 0.2F));
    }
}

}  // namespace qelt
