/*
 * Fills the city map with its animated scenery and with a few objects that answer a tap. update()
 * makes whatever is still missing, and a pointer kept for each object stops a second copy. The
 * gold box and the gathering spot open a dialog, while the plane starts a flight: onFly() checks
 * the college, masks the HUD and moves the view, and climb() takes over when the take-off
 * animation completes. Everything is added for the visit, so it leaves the map when the player
 * leaves the city.
 */
#include "game/city/city_objects.h"

#include "engine/anim/skeleton.h"
#include "engine/audio/audio.h"
#include "engine/gfx/sprite.h"
#include "framework/camera.h"
#include "framework/cloud.h"
#include "framework/popups.h"
#include "framework/screens/tasks.h"
#include "framework/screens/troops.h"
#include "framework/sounds.h"
#include "framework/upward/hud_bars.h"
#include "framework/upward/toasts.h"
#include "game/city/city_layer.h"
#include "game/guide/lessons.h"
#include "state/dd.h"
#include "state/lang.h"

namespace qelt {
namespace {

constexpr Vec2 kBoxAt{1000, kCityMap.height - 300};
constexpr Vec2 kGatheringSpotAt{2870, 988};
constexpr Vec2 kPlaneAt{859, 1496};
constexpr int kLeastCollegeToFly = 2;
constexpr Id kSilentGoldTask = 703;

Skeleton& addSkeleton(std::string_view name, int depth, Vec2 at) {
    auto& skeleton = city().addForVisit<Skeleton>(depth, fmt::format("images/city/{}", name));
    skeleton.setName(std::string(name));
    skeleton.setPosition(at);
    return skeleton;
}

bool isOn(const Skeleton& skeleton, Vec2 screenPoint) {
    return skeleton.localBounds().contains(skeleton.toLocal(screenPoint) + skeleton.size().centre());
}

// `press` hears when the finger comes down on the object and when it leaves. The map still scrolls beneath.
void makeTappable(Node& object, std::function<bool(Vec2)> isHit, std::function<void(bool)> press,
                  std::function<void()> tap) {
    // Ended and cancelled both call press(false), so a highlight never outlasts the touch. A drag
    // ends the press without a tap: a travel of {8, -10} still counts, {11, 0} doesn't.
    object.setTouchListener({.began =
                                 [isHit, press](const Touch& touch) {
                                     if (!isHit(touch.point)) return Claim::Decline;
                                     press(true);
                                     return Claim::Take;
                                 },
                             .ended =
                                 [press, tap](const Touch& touch) {
                                     press(false);
                                     if (isTap(touch.travel())) tap();
                                 },
                             .cancelled = [press](const Touch&) { press(false); }});
}

// One finished task is enough, but the silent one never counts, even in state 1.
bool isGoldTaskDone() {
    for (const auto task : dd.myGoldTasks) {
        if (task["state"] == 1 && task["id"] != kSilentGoldTask) return true;
    }
    return false;
}

}  // namespace

void CityObjects::update() {
    if (!_animation) {
        _animation = &addSkeleton("SLG_DT1", city_depth::_animationIndex, kCityMap.centre());
        _animation->loop("SLG_DT1_animation");
    }
    if (!_wu) {
        _wu = &addSkeleton("wu", city_depth::_wuIndex, kCityMap.centre());
        _wu->loop("DTwu_animation");
    }
    if (_box) {
        const char* look = isGoldTaskDone() ? "BX2_animation" : "BX_animation";
        // Looping the same animation again on each update would keep starting it over.
        if (_box->animation() != look) _box->loop(look);
    } else if (Lessons::showsGoldBox()) {
        // A new box starts with its plain look; the next update picks the look for a finished
        // task.
        addBox();
    }
    if (!_cc) addGatheringSpot();
    if (!_fj && Lessons::showsPlane()) addFj();
}

void CityObjects::addBox() {
    Skeleton& box = addSkeleton("box", city_depth::_boxIndex, kBoxAt);
    box.loop("BX_animation");
    box.setOpacity(0);
    box.run(act::fadeIn(2));
    const auto press = [&box](bool down) {
        box.setLook(down ? Look::Highlight : Look::Normal);
        if (down) playSound(sound::Gift);
    };
    makeTappable(
        box, [&box](Vec2 point) { return isOn(box, point); }, press, [] { pop.onShowPopDialog(screen::goldActivity); });
    _box = &box;
}

// The ground itself is part of the map; this only lights up under the finger.
void CityObjects::addGatheringSpot() {
    auto& spot = city().addForVisit<Sprite>(city_depth::_boxIndex, "cc.png");
    spot.setName("cc");
    spot.setScale(10);
    spot.setPosition(kGatheringSpotAt);
    spot.setOpacity(0);
    const auto press = [&spot](bool down) {
        spot.setOpacity(down ? 255 : 0);
        if (down) playSound(sound::Open);
    };
    // Hits go by the picture's alpha, so a touch on a transparent part of it is declined.
    makeTappable(
        spot, [&spot](Vec2 point) { return spot.alphaAt(point) > 0; }, press,
        [] { pop.onShowPopDialog(screen::gatherd); });
    _cc = &spot;
}

void CityObjects::addFj(bool landing) {
    _fj = &addSkeleton("fj", city_depth::_fjIndex, kPlaneAt);
    _fj->play(landing ? "End_animation" : "Stop_animation");
    const auto fly = [this] {
        // A refused flight leaves the plane tappable; once one starts, a second tap can't start
        // another.
        if (onFly()) _fj->removeTouchListener();
    };
    makeTappable(
        *_fj, [this](Vec2 point) { return isOn(*_fj, point); }, [](bool) {}, fly);
}

bool CityObjects::onFly() {
    const auto college = dd.mybuilds.findRow("bid", building::WarCollege);
    // Level 1 is turned away with a tip, level 2 flies. This comes before any change to the HUD or
    // the view, so a refusal has nothing to undo.
    if (college && college["level"] < kLeastCollegeToFly) {
        tip("军事学院等级不足");
        return false;
    }
    Lessons::planeTapped();
    hudBars().showMask(true);
    // Zooms in to at least 1.3: from 0.8 it goes to 1.3, while 1.35 stays.
    const float zoom = std::max(city().mapScale(), 1.3F);
    city().setZoomMove(offsetThatCentres(kPlaneAt, zoom), 0.5F, zoom);

    _fj->setMix("Start_animation", "Fly_animation", 0.2F);
    _fj->play("Start_animation");
    _fj->queue("Fly_animation", Repeat::Loop);
    // The engine sound starts here, as the callback is made, and its id travels along so that
    // climb() can stop it.
    _fj->onComplete([this, engine = playSound(sound::Flight)](const std::string&) { climb(engine); });
    _fjhc = &addSkeleton("effect/huic", city_depth::_fjhcIndex, kPlaneAt);
    _fjhc->play("huicheng_animation");
    Lessons::planeStarted();
    return true;
}

void CityObjects::climb(SoundId engine) {
    // The looping flight animation would complete again and again, and each time start another
    // climb.
    _fj->onComplete(nullptr);
    const auto leave = [this, engine] {
        hudBars().showMask(false);
        audio().stopEffect(engine);
        _fjhc->setVisible(false);
        yunClose(SceneKind::Pve);
        // If the city is still there a moment later, the flight was refused: the plane comes back.
        performWithDelay(
            *this,
            [this] {
                _fj->removeFromParent();
                // The old plane has risen 300 units and lost its listener, so a fresh one lands at
                // the starting place and can be tapped again.
                addFj(true);
            },
            2);
    };
    _fj->run(act::sequence(act::moveBy(1.5F, {0, 300}), act::call(leave)));
}

}  // namespace qelt
