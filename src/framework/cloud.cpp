#include "framework/cloud.h"

#include <chrono>

#include "engine/base/diagnostics.h"

#include "engine/anim/skeleton.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/pictures.h"
#include "engine/scene/director.h"
#include "framework/back_key.h"
#include "framework/popups.h"
#include "framework/upward/building_menu.h"
#include "framework/upward/dialogs.h"
#include "framework/upward/hud_bars.h"
#include "framework/upward/scene_layer.h"
#include "framework/upward/scene_switch.h"
#include "framework/upward/toasts.h"
#include "framework/wating_layer.h"
#include "state/config/ids.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr int kCloudTag = 9988;  // and its z-order
constexpr int kPveCollegeLevel = 2;
constexpr std::chrono::seconds kLongestWaitForPictures{1};

// It swallows every touch while it shows. Closed, it covers the whole screen with its opaque veil.
class Cloud : public Widget {
public:
    Cloud() : _animation(add<Skeleton>("images/city/yun")) {
        setName("cloud");
        setSize({float(qz.width), float(qz.height)});
        setTouchable(true);
        _animation.setPosition(size().centre());
        _animation.setZOrder(1);
        _animation.setTag(1);
    }

    void close(std::function<void()> covered) {
        stopAllActions();
        unscheduleUpdate();
        setVisible(true);
        _covers = false;
        // A window lets go of its picture while it idles between changes of scene. Its first frames show nothing of
        // it, which gives a thread the time to decode it again: else the first that does would. Those frames wait for
        // it, so its thread does not give way to them.
        pictures().prepare(_animation.textures(), Pictures::Need::Soon);
        _animation.play("Close_animation");
        _animation.onComplete([this, covered = std::move(covered)](const std::string&) {
            _animation.onComplete(nullptr);
            _covers = true;
            covered();
        });
    }

    // Where pictures are decoded on threads and uploaded ahead, the closed cloud waits for those of the scene that it
    // began to prepare, for a second at most: the frame that shows the scene would otherwise upload what is left all
    // at once, which on a slow machine takes tens of milliseconds. The threads decode in real time, whatever the
    // game's clock says.
    void whenPicturesAreUp(std::function<void()> then) {
        if (!pictures().preparesAhead() || !pictures().uploadsPending()) return then();
        const auto until = std::chrono::steady_clock::now() + kLongestWaitForPictures;
        scheduleUpdate([this, until, then = std::move(then)](float) mutable {
            if (pictures().uploadsPending() && std::chrono::steady_clock::now() < until) return;
            const std::function<void()> next = std::move(then);
            unscheduleUpdate();
            next();
        });
    }

    // Where pictures are decoded on threads, runs `then` once those prepared ahead are decoded and up, or after
    // `longest` seconds: at once where they are not.
    void afterPictures(float longest, std::function<void()> then) {
        if (!pictures().preparesAhead() || !pictures().uploadsPending()) return then();
        stopAction(_waiting);
        auto left = std::make_shared<float>(longest);
        _waiting = schedule(
            *this,
            [this, left, then = std::move(then)] {
                *left -= kFrameSeconds;
                if (pictures().uploadsPending() && *left > 0) return;
                stopAction(std::exchange(_waiting, {}));
                then();
            },
            kFrameSeconds);
    }

    void open() {
        _covers = false;
        unscheduleUpdate();
        _animation.onComplete(nullptr);
        _animation.play("Open_animation");
        run(act::sequence(act::delay(0.5F), act::hide()));
    }

protected:
    // While it is closed, the scene behind it goes undrawn: the frames that wait behind it for the next scene's
    // pictures, and upload them, then cost the window little more than the cloud.
    void draw(DrawList& list) override {
        if (_covers) list.coverEarlier();
        Widget::draw(list);
    }

private:
    static constexpr float kFrameSeconds = 1.0F / 60;

    Skeleton& _animation;
    bool _covers = false;  // from the end of its closing to the start of its opening
    ActionId _waiting{};
};

Cloud* findCloud() {
    return director().scene().findChild<Cloud>(kCloudTag);
}

Vec2 mapCentre() {
    return {float(qz.width) / 2, (float(qz.height) - HudBars::kBottomBarHeight - HudBars::kTopBarHeight) / 2};
}

// Why the player may not go there yet; "" when they may.
std::string refusalOf(SceneKind target) {
    if (target == SceneKind::World && dd.myinfo["level"] < kWorldLevel) {
        return langString("司令部等级{0}级才能前往世界地图", kWorldLevel);
    }
    if (target == SceneKind::Pve) {
        const ConstTableRow college = dd.mybuilds.findRow("bid", building::WarCollege);
        if (college && college["level"] < kPveCollegeLevel) return langString("军事学院等级不足");
    }
    return {};
}

// Empty when the game has no such scene.
std::function<void()> builderOf(SceneKind target, const SceneChange& change) {
    const SceneSwitch& all = scenes();
    if (target == SceneKind::City && all.runCityScene) return [] { scenes().runCityScene(false); };
    if (target == SceneKind::World && all.runWorldScene) return [cell = change.cell] { scenes().runWorldScene(cell); };
    if (target == SceneKind::Pve) return all.runPveScene;
    if (target == SceneKind::Battle && all.runBattleScene) {
        return [report = change.report] {
            buildingMenuHost().closeBuildsNow();
            scenes().runBattleScene(report);
        };
    }
    return nullptr;
}

void leaveScreens(SceneKind target, bool keepScreens) {
    if (keepScreens) {
        dd.hudState.gobattle.reset();
    } else if (target == SceneKind::Battle) {
        dd.hudState.gobattle = dd.currentLayer->kind();
    } else {
        buildingMenuHost().closeBuildsNow();
        pop.CloseAll();
    }
}

// The city zooms out while the cloud closes, and brings its outer ground tiles into sight. Seen ahead as the zoom will
// end, they are decoded on the loading threads and not in the frames that first show them. Those threads give way to
// the frames, so the zoom waits for them a little: a frame that drew the tiles first would wait for a thread that
// gives way to it, which on a busy machine took the frames after the tap tens of milliseconds.
void prepareCityZoom(CityScene& city, float scale) {
    if (!pictures().preparesAhead()) return;
    const Vec2 offset = city.mapOffset();
    const float before = city.mapScale();
    city.setZoomScale(mapCentre(), 0, scale);
    pictures().prepareDrawing(city.node());
    city.setZoomMove(offset, 0, before);
}

void zoomAway(SceneKind target) {
    constexpr float kCityAway = 0.5F;
    constexpr float kLongestWaitForTiles = 0.15F;
    if ((target == SceneKind::World || target == SceneKind::Pve) && dd.cityLayer) {
        prepareCityZoom(*dd.cityLayer, kCityAway);
        findCloud()->afterPictures(kLongestWaitForTiles, [] {
            if (dd.cityLayer) dd.cityLayer->setZoomScale(mapCentre(), 0.5F, kCityAway);
        });
    }
    if (target == SceneKind::City && dd.worldLayer) dd.worldLayer->setZoomScale(mapCentre(), 0.5F, 0.65F);
}

// While the cloud closes, the pictures of a scene that the window let go of while it was away are decoded again, so
// that the frame that shows it needn't.
void prepareReturn(SceneKind target) {
    if (target == SceneKind::City && scenes().prepareCity) scenes().prepareCity();
    if (target == SceneKind::World && scenes().prepareWorld) scenes().prepareWorld();
    if (target == SceneKind::Battle && scenes().prepareBattle) scenes().prepareBattle();
    // A scene's first requests go out as it opens, and their spinner shows then.
    if (dd.watingLayer) dd.watingLayer->preparePictures();
}

void switchBehindCloud(SceneKind target, const std::function<void()>& build) {
    if (!dd.mainUI) return yunOpen();  // the game has restarted meanwhile
    dialogs().closePublic(true);
    const bool staysInCity = target == SceneKind::City && isCurrentScene(SceneKind::City);
    if (guarded(build) && !staysInCity) return;
    // No new scene will open the cloud.
    hudBars().showMask(false);
    yunOpen();
    if (staysInCity) dealCallBack(target);
}

}  // namespace

void yunClose(SceneKind target, SceneChange change) {
    if (const std::string refusal = change.keepScreens ? "" : refusalOf(target); !refusal.empty()) {
        tipText(refusal);
        return hudBars().showMask(false);
    }
    std::function<void()> build = builderOf(target, change);
    if (!build) {
        diagnose("no scene is installed for {}", int(target));
        return hudBars().showMask(false);
    }
    leaveScreens(target, change.keepScreens);
    prepareReturn(target);
    closeCloud([target, build = std::move(build)] {
        findCloud()->whenPicturesAreUp([target, build] { switchBehindCloud(target, build); });
    });
    zoomAway(target);
}

void closeCloud(std::function<void()> covered) {
    if (!findCloud()) director().scene().addChild(makeNode<Cloud>(), kCloudTag, kCloudTag);
    findCloud()->close(std::move(covered));
}

void yunOpen() {
    Cloud* cloud = findCloud();
    if (!cloud) return;
    cloud->open();
    if (dd.cityLayer) dd.cityLayer->setZoomScale(mapCentre(), 0.3F, 0.8F);
    if (dd.worldLayer) dd.worldLayer->setZoomScale(mapCentre(), 0.3F, 1);
}

void clearScene() {
    dd.cityLayer.reset();
    dd.worldLayer.reset();
    dd.pveLayer.reset();
    dd.battleLayer.reset();
}

void leaveShownScene() {
    clearBackEvent();
    if (Node* left = director().scene().findChild(kSceneLayerTag)) {
        left->stopAllActions();
        left->removeFromParent();
    }
    clearScene();
}

void addSceneLayer(Ref<Node> layer) {
    director().scene().addChild(std::move(layer), 1, kSceneLayerTag);
}

void letGoOfUnusedPictures() {
    if (qz.savesMemory()) director().scheduler().post([] { pictures().purgeUnused(); });
}

void regCallBack(SceneKind scene, int id, std::function<void()> call) {
    dd.mCallBackList[scene][id] = std::move(call);
}

void dealCallBack(SceneKind scene) {
    for (const auto& [id, call] : std::exchange(dd.mCallBackList[scene], {})) guarded(call);
}

}  // namespace qelt
