#include "game/city/city_layer.h"

#include <typeinfo>

#include "engine/base/files.h"
#include "engine/base/preferences.h"
#include "engine/base/start_trace.h"
#include "engine/gfx/pictures.h"
#include "engine/scene/director.h"
#include "framework/back_key.h"
#include "framework/cloud.h"
#include "framework/error_report.h"
#include "framework/net_layer.h"
#include "framework/platform.h"
#include "framework/upward/hud_alerts.h"
#include "framework/upward/hud_bars.h"
#include "framework/view_helpers.h"
#include "game/city/building_sprite.h"
#include "game/city/city_buildings.h"
#include "game/city/city_intro.h"
#include "game/city/city_objects.h"
#include "game/city/city_replies.h"
#include "game/city/city_soldiers.h"
#include "game/city/city_tick.h"
#include "game/city/city_tiles.h"
#include "game/city/city_walkers.h"
#include "game/city/map_notices.h"
#include "game/city/plot_markers.h"
#include "game/city/store_prices.h"
#include "game/guide/guide_control.h"
#include "game/guide/lessons.h"
#include "game/hud/alerts.h"
#include "game/hud/dialogs/alarm_overlay.h"
#include "game/hud/hud_entry.h"
#include "game/hud/music.h"
#include "game/hud/top_bar.h"
#include "game/world/world_ui_layer.h"
#include "message/city_message.h"
#include "native/vellamor_scroll_view.h"
#include "state/dd.h"
#include "state/qz.h"
#include "state/split.h"

namespace qelt {
namespace {

constexpr float kEntryZoom = 0.8F;
// The offset at which the city map starts, before the zoom: its middle.
constexpr Vec2 kCityStart{-2048, -1104};
constexpr Tag kScrollTag = 11;
constexpr int kGuideLayerOrder = 21;
constexpr float kNarrowestFrame = 200;
constexpr std::array<std::string_view, 3> kSheets{kBuildsSheet, "images/mv/citymov.plist",
                                                  "images/city/city_armys.plist"};

// The buildings' pictures, a line each, by the names that the search folders give them: the paths of this install's
// files would lead nowhere once it moves, and would pass over a newer picture that an update brings.
constexpr std::string_view kLastEntrysBuildings = "city_pictures";

}  // namespace

std::vector<Ref<Texture>> lastEntrysBuildings() {
    std::vector<Ref<Texture>> textures;
    for (const std::string& file : Split(preferences().getString(kLastEntrysBuildings), "\n")) {
        if (const Ref<Texture> texture = file.empty() ? nullptr : pictures().findTexture(file))
            textures.push_back(texture);
    }
    return textures;
}

void rememberBuildings() {
    std::string names;
    for (const Ref<Texture>& texture : BuildingSprite::builtPictures()) {
        if (const auto name = texture && texture->file() ? files().nameOf(*texture->file()) : std::nullopt)
            names += fmt::format("{}\n", *name);
    }
    if (names != preferences().getString(kLastEntrysBuildings)) preferences().setString(kLastEntrysBuildings, names);
}

namespace {

// The scene that the city goes into; null when the city is in it already.
Ref<Node> makeRoom(bool first) {
    if (first) {
        const Ref<Node> scene = makeNode();
        // Built behind the loading screen, which stays until the city's pictures are in the window.
        director().replaceScene(scene, Director::Reveal::Behind);
        dd.currentScene = scene;
        return scene;
    }
    Node& scene = director().scene();
    Node* shown = scene.findChild(kSceneLayerTag);
    if (shown && shown == dd._cityLayer.get()) return nullptr;
    if (shown) shown->removeFromParent();
    return scene.shared_from_this();
}

// A touch anywhere on the map folds the account panel away.
void foldSignInPanel() {
    if (!dd.cityLayer || qz.platform == Framework::kPlatformIos || qz.apk_version < kLastAppWithoutChooser) return;
    hudBars().foldSignInPanel();
}

}  // namespace

void runCityScene(bool first) {
    clearBackEvent();
    const Ref<Node> scene = makeRoom(first);
    if (!scene) return;
    attachHud(*scene);

    const auto layer = dd._cityLayer ? std::static_pointer_cast<CityLayer>(dd._cityLayer) : makeNode<CityLayer>();
    layer->_firstEntry = first;
    layer->_soundeffect = std::exchange(qz.set_sound, 0);
    clearScene();
    dd.cityLayer = layer;
    dd.currentLayer = layer;
    layer->initCity();
    if (!scene->findChild(GuideControl::kContainerTag)) {
        scene->addChild(makeNode(), kGuideLayerOrder, GuideControl::kContainerTag);
    }
    hudBars().showMask(false);
    if (!qz.savesMemory()) dd._cityLayer = layer;
    scene->addChild(layer, 1, kSceneLayerTag);
}

void prepareCityPictures() {
    if (isCurrentScene(SceneKind::City)) return;
    // The glow of an alarm comes back with the city: a march on its way there, as after a fight's replay.
    if (const auto alarm = currentAlarm()) prepareAlarm(*alarm);
    if (!dd._cityLayer) {
        // Before the first entry there is no layer to look at, but its ground's middle and its sheets are always shown.
        // So are the plots' markers in a grown city, and theirs is the largest picture of its first frame. The loading
        // screen waits for them to be in the window before it shows the city, and meanwhile waits for the login: so
        // they are decoded at the frames' priority, and go up while it waits.
        constexpr auto kSoon = Pictures::Need::Soon;
        std::vector<Ref<Texture>> tiles;
        for (const std::string& file : CityTiles::middleFiles()) tiles.push_back(pictures().findTexture(file));
        pictures().prepare(std::move(tiles), kSoon);
        for (const auto sheet : std::array{kSheets[0], kSheets[1], kSheets[2], PlotMarkers::kSheet}) {
            pictures().prepareSheetImage(sheet, kSoon);
        }
        // Once the data load has told what stands on the plots, their buildings too; until then, those that stood
        // there when the city was last entered, as they mostly still do for a player who comes back. They are many,
        // and most stand out of the first frame's sight: asked for soon, they would go up before the ground.
        if (pictures().preparesAhead()) {
            pictures().prepare(BuildingSprite::builtPictures());
            pictures().prepare(lastEntrysBuildings());
        }
        return;
    }
    // Seen as the entry will show it, which centres a city that was dragged elsewhere before it was left.
    auto& layer = static_cast<CityLayer&>(*dd._cityLayer);
    if (layer._building) layer.showMiddle(layer.mapScale());
    pictures().prepareDrawing(*dd._cityLayer);
    // The plots' markers are made anew on entering, so they aren't in the kept layer yet.
    for (const auto sheet : std::array{kSheets[0], kSheets[1], kSheets[2], PlotMarkers::kSheet}) {
        if (pictures().hasSheet(sheet)) pictures().loadSheetInBackground(sheet);
    }
}

CityLayer* findCity() {
    return dynamic_cast<CityLayer*>(dd.cityLayer.get());
}

// Asked for many times a second, so the one kind of city there is skips the search of the class tree.
CityLayer& city() {
    CityScene& scene = *dd.cityLayer;
    if (typeid(scene) == typeid(CityLayer)) return static_cast<CityLayer&>(scene);
    return dynamic_cast<CityLayer&>(scene);
}

CityLayer::CityLayer() {
    setName("CityLayer");
}

void CityLayer::initCity() {
    if (_scroll) return;
    auto& scroll = add<vellamorScrollView>();
    scroll.setTag(kScrollTag);
    scroll.setBounce(false);
    scroll.setAutoSpeed(1.5F, -800, 1000);
    scroll.setZoom(0.53F, 1.35F, 0.45F, 1.45F);
    scroll.setAnchor({0, 0});
    scroll.setSize(hudBars().mapArea().size());
    scroll.setPosition(0, hudBars().mapArea().y);
    _scroll = scroll;

    _map = scroll.add();
    _map->setName("map");
    _map->setSize(kCityMap);
    _map->setAnchor(kAnchorCentre);
    _map->setTouchListener({.ended = [](const Touch&) { foldSignInPanel(); }});
}

void CityLayer::reachUnderTopBar(bool reaches) {
    if (!_scroll) return;
    const Rect area = hudBars().mapArea();
    const float above = reaches ? director().screenSize().height - area.top() : 0;
    _scroll->setSize({area.width, area.height + above});
}

void CityLayer::handleEvent(NodeEvent event) {
    switch (event) {
        case NodeEvent::Enter: onEnter(); break;
        case NodeEvent::EnterFinished:
            platform_showLoadingBar(LoadingBarState::Hidden);
            enterFinish();
            traceStart("city entered");
            traceStartShown("city shown");
            if (qz.savesMemory()) pictures().purgeUnused();
            break;
        case NodeEvent::Exit: onEnd(); break;
        case NodeEvent::Cleanup: letGoOfUnusedPictures(); break;
        case NodeEvent::ExitStarted: break;
    }
}

void CityLayer::onEnter() {
    dd._canMove = false;
    if (_building) {
        showMiddle(mapScale());
        _building->updateBuilding(true);
        // A layer kept through an in-game restart meets a new login and a new HUD.
        if (!dd.inited) startGame();
        registrUIEvent(*this);
        return;
    }
    showMiddle(kEntryZoom);
    _tiles = _map->add<CityTiles>(qz.savesMemory());
    for (const auto sheet : kSheets) {
        if (!pictures().hasSheet(sheet)) pictures().addSheet(sheet);
    }
    _building = _map->add<CityBuildings>();
    _building->setZOrder(city_depth::_buildIndex);
    _building->onInitBuilds();
    _notices = _map->add<MapNotices>();
    _notices->setZOrder(city_depth::kNotices);
    if (dd.inited) {
        hudAlerts().checkGuide();
        hudElement<TopBar>().checkResIcon();
    } else {
        startGame();
    }
    registrUIEvent(*this);
}

// The first entry after a login.
void CityLayer::startGame() {
    city_onInitGame();
    qz.net->startMessages(1);
    hudAlerts().checkGuide();
    hudElement<TopBar>().checkResIcon();
}

void CityLayer::showMiddle(float zoom) {
    _scroll->setZoomMove(kCityStart * zoom + _scroll->size().centre(), 0, zoom);
}

void CityLayer::enterFinish() {
    constexpr float kWorldPicturesDelay = 2;
    yunOpen();
    _effect = addForVisit<CityWalkers>(city_depth::_effectIndex);
    _cityarmys = addForVisit<CitySoldiers>(city_depth::_wallIndex);
    Widget& gold = hudElement<TopBar>().child<Widget>("gold");
    initGoldSpine(gold.child("icon"), gold.findChild("addgold"));
    hudBars().onShow(false);
    _tiles->startLoading();
    hudMusic().pause();
    // Later than the cloud's opening zoom.
    performWithDelay(
        *this, [this] { checkEntry(); }, 0.5F);

    if (_firstEntry) {
        if (pictures().preparesAhead()) rememberBuildings();
        finishLoading();
        platform_showGame();
        performWithDelay(
            *this, [this] { checkFrame(); }, 1);
    }
    // Once the city's own pictures are on the screen.
    performWithDelay(
        *this, [] { prepareWorldPictures(); }, kWorldPicturesDelay);
    if (std::exchange(qz.restart, false)) {
        bindHudEvents();
        hudBars().onChatingChannel(int(StripChannel::World));
        finishLoading();
        qz.sounds_open = true;
    }
    qz.set_sound = _soundeffect;
    dealCallBack(SceneKind::City);
    platform_setIconTag(0);
    CheckCharge();
}

void CityLayer::finishLoading() {
    dd.loadingLayer.reset();
    dd.ContinuityLogn = false;
}

// A sound effect played before the phone's view has drawn stalls the game.
void CityLayer::checkFrame() {
    if (director().window().frameSize().width > kNarrowestFrame) {
        platform_framChange();
        qz.sounds_open = true;
        return;
    }
    cclog3("backShow");
    platform_showGame();
    performWithDelay(
        *this, [this] { checkFrame(); }, 1);
}

void CityLayer::checkEntry() {
    guide().init();
    Lessons::catchUp(_firstEntry);
    if (_firstEntry && dd.mylists.findRow("type", queue::Build)) showConstructionQueue();
    hudAlerts().checkGuide();
    dd._canMove = true;
    if (!guide().isOver()) guide().GuideCheck();
    starNewbie();
}

void CityLayer::starNewbie() {
    Lessons::startsWithIntro() ? playIntro() : startServices();
}

void CityLayer::startServices() {
    schedule(
        *this, [this] { dealScript(*this); }, 1);
    getUnionHelpData();
    updateCityArmys();
}

void CityLayer::onEnd() {
    stopAllActions();
    guide().stopGuide();
    _visit.clear();
    _effect.reset();
    _cityarmys.reset();
    _level = nullptr;
    _objects = nullptr;
    if (_building) _building->buildEvent_clear();
    if (dd.mainUI) hudAlerts().clearDangrous();
    if (!qz.savesMemory()) return;
    _map->removeAllChildren();
    for (const auto sheet : kSheets) pictures().removeSheet(sheet);
}

void CityLayer::keepForVisit(const Ref<Node>& node, int depth) {
    _map->addChild(node, depth);
    whileShowing(Subscription([added = Handle<Node>(node)] {
        if (added && added->parent()) added->removeFromParent();
    }));
}

PlotMarkers& CityLayer::markers() {
    if (!_level) _level = &addForVisit<PlotMarkers>(city_depth::_levelIndex);
    return *_level;
}

CityObjects& CityLayer::objects() {
    if (!_objects) _objects = &addForVisit<CityObjects>(0);
    return *_objects;
}

BuildingSprite* CityLayer::findPlot(Long pos) const {
    return _building ? _building->findChild<BuildingSprite>(Tag(pos)) : nullptr;
}

Vec2 CityLayer::mapOffset() const {
    return _scroll->offset();
}

void CityLayer::setZoomMove(Vec2 offset, float seconds, float scale) {
    _scroll->setZoomMove(offset, seconds, scale);
}

void CityLayer::setZoomScale(Vec2 centre, float seconds, float scale) {
    _scroll->setZoomScale(centre, seconds, scale);
}

void CityLayer::updateCityArmys() {
    if (_cityarmys) _cityarmys->updateCityArmys();
}

void CityLayer::playArmysEffect(int pos, Count figures, int soldierType) {
    if (_cityarmys) _cityarmys->playArmysEffect(pos, figures, soldierType);
}

void CityLayer::closeFlash() {
    for (BuildingSprite* plot : _building->plots()) plot->closeFlash();
}

}  // namespace qelt
