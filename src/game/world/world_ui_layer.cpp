#include "game/world/world_ui_layer.h"

#include <algorithm>

#include "engine/anim/skeleton.h"
#include "engine/anim/skeleton_data.h"
#include "engine/gfx/grid_node.h"
#include "engine/gfx/kept_uploads.h"
#include "engine/gfx/pictures.h"
#include "engine/scene/director.h"
#include "engine/ui/layout.h"
#include "framework/back_key.h"
#include "framework/cloud.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/upward/hud_alerts.h"
#include "framework/upward/hud_bars.h"
#include "framework/upward/tutorial.h"
#include "framework/world_grid.h"
#include "game/guide/lessons.h"
#include "game/hud/hud_entry.h"
#include "game/hud/music.h"
#include "game/hud/queues/queue_panel.h"
#include "game/hud/world_strip.h"
#include "game/view/union/alliance_left.h"
#include "game/world/overview_chart.h"
#include "game/world/world_control.h"
#include "game/world/world_map_layer.h"
#include "message/union/membership.h"
#include "native/map/cell_figures.h"
#include "native/vellamor_scroll_view.h"
#include "state/config/world_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr std::string_view kSheets[]{"images/world/world.plist", "images/world/mapback.plist"};
constexpr float kOpeningScale = 0.8F;
constexpr float kGlideSeconds = 0.3F;

// A subscription is renewed this long before it lapses, and counted on for so long until the answer comes.
constexpr Seconds kRenewalLead = 20, kAssumedSubscription = 30;

int homeCell() {
    return dd.mycity.as<int>("cid");
}

bool inRoom() {
    return dd.KSRoom > 0;
}

WorldData& worldData() {
    return *worldControl()._worldData;
}

// The part of the view that is on the screen.
Size shownView() {
    return {float(qz.width), float(qz.height) - HudBars::kBottomBarHeight};
}

Vec2 viewCentre() {
    if (!dd.openGrid) return shownView().centre();
    const Vec2 middle = changeTouchPos({float(qz.width) / 2, float(qz.height) / 2});
    return middle - Vec2{0, HudBars::kBottomBarHeight / 2 * 1.2F / kGridProjection};
}

// "" until the war has begun, and once it is over.
std::string roomTimeLeft() {
    if (!inRoom()) return {};
    Seconds begins = 0, ends = 0;
    for (const auto room : dd.KFRoomInfo) {
        begins = room["startime"];
        ends = room["endtime"];
    }
    const Seconds now = getServerTime();
    return begins < now && now < ends ? getLeftTime(ends - now) : "";
}

// The kinds of zombie, by their map pictures.
std::vector<int> zombieKinds() {
    std::vector<int> kinds;
    for (const NpcRow& npc : dd.cfgNpc) kinds.push_back(npc.mapimage);
    std::ranges::sort(kinds);
    kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
    std::erase(kinds, 0);
    return kinds;
}

// A kind of zombie's skeleton is parsed, and its picture decoded, when the first of them comes into view, which would
// cost the world's first frames a few hundred microseconds a kind: while the city is shown, a kind a frame, their files
// are read and kept, and their pictures decoded on the loading threads.
void readSkeletonsAhead(std::vector<int> zombies) {
    if (zombies.empty()) return;
    director().scheduler().post([zombies = std::move(zombies)]() mutable {
        guarded([&] {
            const Ref<const SkeletonData> skeleton = SkeletonData::load(npcSkeleton(zombies.back()));
            std::vector<Ref<Texture>> pictured;
            for (const SkeletonData::Bone& bone : skeleton->bones) pictured.push_back(bone.frame.texture());
            pictures().prepare(std::move(pictured));
        });
        zombies.pop_back();
        readSkeletonsAhead(std::move(zombies));
    });
}

}  // namespace

void runWorldScene(std::optional<int> cell) {
    clearBackEvent();
    Node& scene = director().scene();
    scene.removeChildByTag(kSceneLayerTag);

    const auto layer = makeNode<WorldUILayer>();
    WorldControl& control = worldControl();
    control._worldUILayer = layer;
    clearScene();
    dd.worldLayer = layer;
    dd.currentLayer = layer;
    layer->initUI(cell);
    control._worldData = createMapData(*layer);
    control.init();
    scene.addChild(layer, 1, kSceneLayerTag);
}

WorldUILayer* findWorld() {
    auto* world = dynamic_cast<WorldUILayer*>(dd.worldLayer.get());
    return world && world->isRunning() ? world : nullptr;
}

void WorldUILayer::initUI(std::optional<int> cell) {
    setName("WorldUILayer");
    hudElement<WorldStrip>().showRoom(inRoom(), roomTimeLeft());
    initMapLayer();
    initSignpost();
    _targetCid = cell.value_or(0) > 0 ? *cell : homeCell();
    hudBars().showMask(false);
}

void WorldUILayer::initMapLayer() {
    for (const auto sheet : kSheets) {
        if (!pictures().hasSheet(sheet)) pictures().addSheet(sheet);
    }
    const Size view = shownView();
    const auto scroll = makeNode<vellamorScrollView>();
    scroll->setAnchor({0, 0});
    scroll->setSize(view);
    scroll->setPosition(0, HudBars::kBottomBarHeight);
    scroll->setClipsChildren(false);  // tilted, its lower edge would show above the bottom bar
    scroll->setAutoSpeed(1.2F, -600, 1000);
    add3DNodeGrid(*this, scroll);
    _scroll = scroll;

    const Ref<WorldMapLayer> tiles = createWorldMapLayer(*this);
    scroll->addChild(tiles);
    _curMapLayer = tiles;
    scroll->setInnerSize(tiles->size());
    scroll->setZoom(0.7F, 1.2F, 0.6F, 1.3F);
    scroll->setBoundary(view.width / 2, -view.width / 2, -view.height / 2, view.height / 2);
    scroll->setScrollISO();
    scroll->setShownSize(view);
}

void WorldUILayer::initSignpost() {
    const Ref<Widget> signpost = loadLayout("world/signpost");
    signpost->setPosition(float(qz.width) - 80, float(qz.height) - 260);
    signpost->onTap([this] { centreOnHome(); });
    addChild(signpost, 1);
    _signpost = signpost;
}

void WorldUILayer::handleEvent(NodeEvent event) {
    switch (event) {
        case NodeEvent::Enter: onEnter(); break;
        case NodeEvent::EnterFinished: onStart(); break;
        case NodeEvent::Exit: onExit(); break;
        case NodeEvent::Cleanup: letGoOfUnusedPictures(); break;
        case NodeEvent::ExitStarted: break;
    }
}

void WorldUILayer::onEnter() {
    _scroll->setZoomMove({}, 0, kOpeningScale);
    setSceneCenterByGid(_targetCid - 1LL);
    map().start();
    _listeners.add(qz.net->registerEvent(Qmb_union_AllyQuit, onAllyQuit));
    addCityUI();
    hudMusic().pause();
    getMyStronghold();
    if (!pictures().preparesAhead()) return;
    // A skeleton's picture lies beside it under the same name.
    for (const int kind : zombieKinds()) {
        if (Ref<Texture> picture = pictures().findTexture(npcSkeleton(kind) + ".png"))
            _keptZombies.push_back(std::make_shared<KeptUpload>(std::move(picture)));
    }
}

void WorldUILayer::getMyStronghold() {
    _listeners.add(qz.net->registerEvent(Qmb_map_GetMyStrongholdLists, [this](const StrongholdList& list) {
        if (!list.code.ok()) return;
        _info = list.strongholds;
        _index = 1;
        // The bar takes its final set of buttons at once, mostly behind the cloud, rather than a second or more after
        // the map shows, when the per-frame refresh begins.
        if (auto* strip = findHudElement<WorldStrip>()) strip->showButtons(_info);
    }));
    qz.net->rpc(myStrongholdListRequest(), Mask::Clear);
}

void WorldUILayer::onStart() {
    yunOpen();
    hudBars().onShow(false);
    // A queue list opened over the city folds away, so that the map opens with nothing over its lower half.
    if (dd.hudState.queshow) hudElement<QueuePanel>().collapse();
    hudElement<WorldStrip>().setCidTips(_targetCid);
    hudElement<WorldStrip>().showButtons(_info);
    if (_targetCid > 0) worldData().requestMapQuery(_targetCid);
    schedule(*this, updateTroopsQue, 1);
    // By then the cloud has opened, and the first subscription has been answered.
    performWithDelay(
        *this, [this] { scheduleUpdate([this](float) { update(); }); }, 1);
}

void WorldUILayer::joinWorldComplete() {
    dealCallBack(SceneKind::World);
    if (Lessons::centresTargetOnWorldEntry()) setSceneCenterByGid(_targetCid - 1LL);
    tutorial().GuideCheck();
    initStronghold();
}

void WorldUILayer::initStronghold() {
    releaseStronghold();
    int roomEffect = map_effect::RoomStronghold;
    for (const Site& site : strongholdSites(inRoom())) {
        map().addEffect(site.gid1(), inRoom() ? ++roomEffect : map_effect::Stronghold);
    }
    for (const Site& core : inRoom() ? Sites() : districtCores())
        map().addEffect(core.gid1(), map_effect::DistrictCore);
    if (!inRoom()) map().addEffect(capitalSite().gid1(), map_effect::Capital);
}

void WorldUILayer::releaseStronghold() {
    for (const Sites sites : {strongholdSites(inRoom()), inRoom() ? Sites() : districtCores()}) {
        for (const Site& site : sites) map().addEffect(site.gid1(), map_effect::None);
    }
    if (!inRoom()) map().addEffect(capitalSite().gid1(), map_effect::None);
}

// A restart or the app's end may have taken the HUD, the connection or all of `dd` before it.
void WorldUILayer::onExit() {
    tutorial().stopGuide();
    _listeners.clear();
    releaseStronghold();
    WorldControl& control = worldControl();
    if (dd.mainUI) {
        hudAlerts().clearDangrous();
        control.hideDetails();
        control.closePannel();
    }
    if (const std::unique_ptr<WorldData> data = std::move(control._worldData)) {
        if (qz.net) data->requestMapQuery(0);
        data->removeListener();
    }
    removeAllChildren();
    unscheduleUpdate();
    _keptZombies.clear();
    if (!qz.savesMemory()) return;
    for (const auto sheet : kSheets) pictures().removeSheet(sheet);
    pictures().removeSheet(marchSheet(worldSeason()));
}

void WorldUILayer::update() {
    if (const int centre = getSceneCenterGid(); centre > 0) trackCentre(centre);
    if (_flowid > 0) followMarch();
    if (auto* strip = findHudElement<WorldStrip>()) {
        strip->showRoom(inRoom(), roomTimeLeft());
        strip->showButtons(_info);
    }
}

void WorldUILayer::trackCentre(int cid) {
    if (std::exchange(_lastID, cid) != cid) {
        hudElement<WorldStrip>().setCidTips(cid);
        showUserCitySignpost(cid);
    }
    WorldData& data = worldData();
    const int area = areaOf(cid, qz.world_maplayerSize.width);
    if (std::exchange(_areaId, area) != area) data.requestMapQuery(cid);
    if (const Seconds now = getServerTime(); now > data._lastUpdate - kRenewalLead) {
        data._lastUpdate = now + kAssumedSubscription;
        data.requestMapQuery(cid);
    }
}

void prepareWorldPictures() {
    if (dd.myinfo["level"] < kWorldLevel) return;
    // The strip's emoji would take the world's first frame milliseconds each; they are small enough to keep.
    if (WorldStrip* strip = findHudElement<WorldStrip>()) pictures().paintAhead(*strip);
    if (qz.savesMemory()) return;
    for (const auto sheet : kSheets) pictures().loadSheetInBackground(sheet);
    pictures().loadSheetInBackground(marchSheet(worldSeason()));
    if (!pictures().preparesAhead()) return;
    // The overview's land would take its first opening tens of milliseconds; a run that decodes nothing ahead paints it
    // there, on the one thread.
    OverviewChart::paintAhead(inRoom());
    readSkeletonsAhead(zombieKinds());
}

bool isSignpostFlipped(float angle) {
    return (angle > 90 && angle <= 180) || (angle > -180 && angle < -90);
}

void WorldUILayer::showUserCitySignpost(int cid) {
    const std::optional<Bearing> home = map().getRotate(cid, homeCell());
    if (!home) return;
    _signpost->setVisible(home->show);
    if (!home->show) return;
    const float angle = home->rate - 90;  // the picture points to the right
    Node& arrow = _signpost->child("dis");
    arrow.setFlippedY(isSignpostFlipped(angle));
    arrow.setRotation(angle);
    _signpost->setText("label", home->dis);
}

void WorldUILayer::setFlowTroop(Id march) {
    _flowid = march;
    _scroll->stopAutoScroll();
}

std::optional<int> WorldUILayer::nextHeldStronghold() {
    if (_info.empty()) return std::nullopt;
    if (_index > _info.size()) _index = 1;
    return _info[_index++ - 1].id;
}

void WorldUILayer::followMarch() {
    if (const std::optional<Vec2> point = map().getFlowTroop(_flowid)) {
        return bringToCentre(*point * map().scale());
    }
    // The march's own menu stays open: this is no jump away from it.
    const ConstTableRow mine = dd.myTroops.findRow("id", std::exchange(_flowid, 0));
    if (mine) bringToCentre(map().getMapPointByMapGid(cellXY(mine.as<int>("to"), qz.world_maplayerSize.width)));
}

int WorldUILayer::getSceneCenterGid() const {
    return map().getMapGidByMapScenePos(viewCentre());
}

// A jump leaves the old spot: what was opened there would stand over another cell.
void WorldUILayer::setSceneCenterByGid(Long cellIndex, bool requestArea) {
    _flowid = 0;
    worldControl().closeAll();
    bringToCentre(getMapPointByGID(cellIndex));
    if (!requestArea) _areaId = areaOf(cellIndex + 1, qz.world_maplayerSize.width);
}

void WorldUILayer::bringToCentre(Vec2 mapPoint) {
    _scroll->stopAutoScroll();
    _scroll->innerContainer().Node::setPosition(viewCentre() - mapPoint);
}

void WorldUILayer::placeGidAt(Long cellIndex, Vec2 screenPoint) {
    // The view begins above the bottom bar; the 3D view first turns the point into one of the flat map.
    const Vec2 flat = dd.openGrid ? changeTouchPos(screenPoint) : screenPoint;
    _scroll->stopAutoScroll();
    _scroll->innerContainer().Node::setPosition(flat - Vec2{0, HudBars::kBottomBarHeight} -
                                                getMapPointByGID(cellIndex));
}

bool WorldUILayer::closeMenuOnBack() {
    return worldControl().closeAllOnBack();
}

void WorldUILayer::glideTo(int cid) {
    _flowid = 0;
    _scroll->scrollTo(viewCentre() - getMapPointByGID(cid - 1LL), kGlideSeconds);
}

void WorldUILayer::centreOnHome() {
    setSceneCenterByGid(homeCell() - 1LL, true);
}

Vec2 WorldUILayer::getMapPointByGID(Long cellIndex) const {
    return map().getMapPointByMapGid(cellXY(cellIndex + 1, qz.world_maplayerSize.width));
}

Vec2 WorldUILayer::screenPointOf(int cid) const {
    const Vec2 flat = map().toScreen(cellCentre(cid));
    return dd.openGrid && dd.worldGrid3D ? dd.worldGrid3D->warp(flat) : flat;
}

// A tap glides the view to its cell: what is drawn on the map will stand that much further on.
Vec2 WorldUILayer::glideAhead(std::optional<int> cell) const {
    return cell ? viewCentre() - getMapPointByGID(*cell - 1LL) - _scroll->offset() : Vec2{};
}

std::vector<Rect> WorldUILayer::holdingAreas(std::optional<int> cell) const {
    const Vec2 shift = glideAhead(cell);
    const std::optional<Vec2> own = cell ? std::optional(map().cellCentre(*cell)) : std::nullopt;
    std::vector<Rect> areas;
    const auto visit = [&](const auto& self, const Node& node) -> void {
        for (const Ref<Node>& child : node.children()) {
            if (!child->isVisible()) continue;
            if (child->name() != "holding") {
                self(self, *child);
                continue;
            }
            if (own && std::abs(child->position().x - own->x) < 1 && std::abs(child->position().y - own->y) < 1)
                continue;
            for (const Ref<Node>& picture : child->children()) {
                if (!picture->isVisible()) continue;
                // A picture leaves some clear room round what it shows; a skeleton, such as a zombie pack, is drawn
                // round its position from pictures cut to what they show.
                const auto* figure = dynamic_cast<const Skeleton*>(picture.get());
                const float margin = figure ? 0 : 0.15F;
                Rect flat =
                    figure ? figure->toScreenTransform().bounds(figure->drawnBounds()) : picture->screenBounds();
                flat.x += shift.x + margin * flat.width;
                flat.y += shift.y + margin * flat.height;
                flat.width *= 1 - 2 * margin;
                flat.height *= 1 - 2 * margin;
                areas.push_back(dd.openGrid && dd.worldGrid3D ? dd.worldGrid3D->warpedBounds(flat) : flat);
            }
        }
    };
    visit(visit, map());
    return areas;
}

std::vector<Rect> WorldUILayer::markAreas(std::optional<int> cell) const {
    const Vec2 shift = glideAhead(cell);
    const auto drawn = [shift](const Node& mark) {
        Rect flat = mark.screenBounds();
        flat.x += shift.x;
        flat.y += shift.y;
        return dd.openGrid && dd.worldGrid3D ? dd.worldGrid3D->warpedBounds(flat) : flat;
    };
    std::vector<Rect> areas;
    const auto visit = [&](const auto& self, const Node& node) -> void {
        for (const Ref<Node>& mark : node.children()) {
            if (!mark->isVisible()) continue;
            const std::string& kind = mark->name();
            if (kind == "site_marker" || kind == "holder_marker") {
                areas.push_back(drawn(*mark));
            } else if (kind == "plate" || kind == "repair_marker") {
                for (const std::string_view part : {"name", "level", "title"}) {
                    const Node* shown = mark->findChild(part);
                    if (shown && shown->isVisible()) areas.push_back(drawn(*shown));
                }
            } else {
                self(self, *mark);
            }
        }
    };
    visit(visit, map());
    return areas;
}

void WorldUILayer::setZoomScale(Vec2 centre, float seconds, float scale) {
    // Given for the flat view; the tilted one has its middle elsewhere.
    _scroll->setZoomScale(_scroll->toScreen(centre - shownView().centre() + viewCentre()), seconds, scale);
}

void WorldUILayer::showGid(int cid) {
    worldControl().showGid(cid);
}

MapContent& WorldUILayer::mapContent() {
    return map();
}

Node& WorldUILayer::mapNode() {
    return map();
}

Vec2 WorldUILayer::cellCentre(int cid) const {
    return map().cellCentre(cid);
}

WorldPanels* WorldUILayer::panels() {
    return &worldControl();
}

}  // namespace qelt
