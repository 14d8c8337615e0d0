#include "game/city/city_intro.h"

#include "engine/anim/skeleton.h"
#include "engine/audio/audio.h"
#include "engine/gfx/sprite.h"
#include "engine/scene/director.h"
#include "engine/ui/label.h"
#include "framework/camera.h"
#include "framework/net_layer.h"
#include "framework/upward/hud_bars.h"
#include "game/city/city_layer.h"
#include "game/guide/guide_control.h"
#include "game/guide/lessons.h"
#include "game/hud/event_area.h"
#include "game/hud/top_bar.h"
#include "message/city_message.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr int kCurtainOrder = 99'999'999;  // and its tag

// Above the mask, which is up throughout.
class IntroStart : public HudElement {
public:
    static constexpr HudSlot kSlot{"start", "cityStart", HudDepth::Mask};
};

void showBars(bool shown) {
    hudBars().showMask(!shown);
    hudElement<EventArea>().setVisible(shown);
    hudElement<TopBar>().setVisible(shown);
    city().reachUnderTopBar(!shown);
}

void startGame(Skeleton& animation) {
    animation.removeFromParent();
    city().startServices();
    showBars(true);
    Lessons::introEnded();
}

void fadeThroughNight(Skeleton& animation) {
    const auto curtain = makeNode<ColorNode>(Color::hex(0x000000, 0), director().screenSize());
    director().scene().addChild(curtain, kCurtainOrder, kCurtainOrder);
    const auto narrate = [](Node& black) {
        auto& line = black.add<Label>(langString("one night......"), 24.0F);
        line.setTag(1);
        line.setPosition(200, float(qz.height) - 200);
    };
    // The narration fades out as the night begins to, and quicker, so that it has gone when the tutorial speaks:
    // taken away while the night was still whole, it left a frame of nothing but black between it and the city.
    const auto wake = [shown = Handle<Skeleton>(animation)](Node& black) {
        if (auto* line = black.findChild<Label>(1)) line->run(act::sequence(act::fadeOut(0.5F), act::removeSelf()));
        if (shown) startGame(*shown);
    };
    curtain->run(act::sequence(act::fadeIn(2), act::call(narrate), act::delay(1.5F), act::call(wake), act::fadeOut(1),
                               act::removeSelf()));
}

void resume(Skeleton& animation) {
    hudElement<IntroStart>().setVisible(false);
    animation.setPaused(false);
    performWithDelay(
        animation, [&animation] { fadeThroughNight(animation); }, 14);
    Lessons::introResumed();
    MoveMapTo({2200, 1008}, 2, 1);
    performWithDelay(
        animation,
        [] {
            MoveMapTo({2600, 770}, 2, 0.8F);
        },
        5);
    audio().stopEffect(guide().voice());
    if (qz.set_music) audio().playMusic(getSounds("newbie2"));
}

}  // namespace

void playIntro() {
    showBars(false);
    auto& animation = city().addForVisit<Skeleton>(city_depth::kIntro, "images/SLG_DT1");
    animation.setName("intro");
    animation.setPosition(2048, 1100);
    animation.play("SLG_DTSC_animation");
    hudElement<IntroStart>().setVisible(false);
    hudElement<IntroStart>().onTap("go", [shown = Handle<Skeleton>(animation)] {
        if (shown) resume(*shown);
    });
    MoveMapTo({3096, 0}, 2, 1.2F);
    if (qz.set_sound) audio().playEffect(getSounds("newbie1"));

    const auto pause = [&animation] {
        animation.setPaused(true);
        Lessons::introPaused();
        if (!guide().isStepShowing()) showIntroStart();  // with no step to do so, the player would be stuck
    };
    performWithDelay(animation, pause, 5);
}

void showIntroStart() {
    if (auto* start = findHudElement<IntroStart>()) start->setVisible(true);
}

}  // namespace qelt
