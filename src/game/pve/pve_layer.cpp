/*
 * Runs the field on which the player's zombies stand, walk about and are tapped. Entering it reads
 * the places and enemies from the config and asks the server for the zombies; the answer starts
 * `showPve`, whose timer gives waiting zombies their figures one by one. A row of `dd.myZombie`
 * has "state" 0 while it waits and 1 once `place` has dealt with it. The figure in `spr`, the walk
 * in `zmoblemoveinfo` and the `use` flag in `_pos` belong to the same zombie and have to change
 * together, which `place` and `forget` see to.
 */
#include "game/pve/pve_layer.h"

#include <cmath>
#include <numbers>

#include "engine/gfx/pictures.h"
#include "engine/gfx/sprite.h"
#include "engine/scene/actions.h"
#include "engine/scene/director.h"
#include "framework/back_key.h"
#include "framework/cloud.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/sounds.h"
#include "framework/upward/hud_alerts.h"
#include "framework/upward/hud_bars.h"
#include "framework/upward/toasts.h"
#include "framework/upward/tutorial.h"
#include "game/guide/lessons.h"
#include "game/hud/hud_entry.h"
#include "game/hud/notice_bar.h"
#include "game/pve/zombie_figure.h"
#include "message/city/outskirts.h"
#include "message/global_message.h"
#include "native/vellamor_scroll_view.h"
#include "state/config/city_queries.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"
#include "state/rules/zombie_field.h"
#include "state/tables/tables.h"

namespace qelt {
namespace {

using namespace zombie_field;

constexpr Tag kScrollTag = 11;
constexpr float kDepthSeconds = 0.1F;
constexpr float kPlacementSeconds = 0.1F;
constexpr float kFirstWalkCheck = 5, kNextWalkCheck = 1, kRestAfterWalk = 2;
constexpr float kWalkSpeed = 20;  // map units a second
constexpr int kDepthBase = 3000;
constexpr Size kTapBox{132, 160};
constexpr float kTapSlack = 10;
constexpr std::array<std::string_view, 5> kSheets{"images/pve/pve_1.plist", "images/pve/pve_5.plist",
                                                  "images/pve/pve_2.plist", "images/pve/pve_3.plist",
                                                  "images/pve/pve_4.plist"};

// Where a walk goes: a random point within the spot's radius, other than where the figure stands.
template <class Spot>
std::optional<Vec2> getDis(const Spot& spot, Vec2 standing) {
    // With a radius of 0 each draw would be the spot itself, and for a figure standing there the
    // loop would not end.
    if (spot.radius <= 0) return std::nullopt;
    Vec2 goal;
    do {
        // With a radius of 40, draws of 0.5 and 0.25 give a distance of 20 and a quarter turn, so
        // the goal lies 20 to the left of the spot.
        const float d = gameRandom().unit() * spot.radius;
        const float a = gameRandom().unit() * 2 * std::numbers::pi_v<float>;
        goal = {spot.x - d * std::sin(a), spot.y - d * std::cos(a)};
    } while (goal == standing);
    return goal;
}

// The seconds that a walk takes.
float getTowPosLegth(Vec2 from, Vec2 to) {
    // The time grows with the distance, so the pace stays the same: 60 map units take 3 seconds.
    return (to - from).length() / kWalkSpeed;
}

std::string sheetOf(int kind) {
    return fmt::format("images/pve/pve_{}.plist", kind);
}

std::string textOf(const std::string& source, Long id) {
    // A language of -1 keeps the config's own text, and so does an id of 0.
    if (qz.lang == -1) return source;
    return id != 0 ? langString(Id(id)) : source;
}

}  // namespace

void runPveScene() {
    leaveShownScene();
    const auto layer = makeNode<pveLayer>();
    dd.pveLayer = layer;
    dd.currentLayer = layer;
    // The scroll view has to exist before the layer joins the scene, because `onEnter` already
    // uses it.
    layer->initBattle();
    addSceneLayer(layer);
}

pveLayer* findPve() {
    auto* field = dynamic_cast<pveLayer*>(dd.pveLayer.get());
    // A field that `dd` still holds but that is no longer running counts as none, so late answers
    // and pushes leave it alone.
    return field && field->isRunning() ? field : nullptr;
}

pveLayer::pveLayer() {
    setName("pve");
}

void pveLayer::initBattle() {
    const Rect area = hudBars().mapArea();
    auto& scroll = add<vellamorScrollView>();
    scroll.setTag(kScrollTag);
    scroll.setBounce(false);
    scroll.setZoom(0.9F, 1.0F, 0.85F, 1.2F);
    scroll.setAnchor({0, 0});
    scroll.setSize(area.size());
    scroll.setPosition(0, area.y);
    scroll.setZOrder(0);
    _scroll = scroll;

    auto& map = scroll.add<Sprite>("images/pve/back.png");
    map.setName("map");
    map.setSize({float(kMapWidth), float(kMapHeight)});
    scroll.setInnerSize({float(kMapWidth), float(kMapHeight)});
    _map = map;

    for (const auto sheet : kSheets) {
        if (!pictures().hasSheet(sheet)) pictures().addSheet(sheet);
    }
}

void pveLayer::handleEvent(NodeEvent event) {
    switch (event) {
        case NodeEvent::Enter: onEnter(); break;
        case NodeEvent::EnterFinished: onStart(); break;
        case NodeEvent::Exit: onEnd(); break;
        case NodeEvent::Cleanup: letGoOfUnusedPictures(); break;
        case NodeEvent::ExitStarted: break;
    }
}

void pveLayer::onEnter() {
    playBackMusic(music::Battle, true);
    const float height = _scroll->size().height;
    _scroll->setZoomMove({360 - float(kMapWidth) / 2, height / 2 - float(kMapHeight) / 2}, 0, 1);
    performWithDelay(
        *this, [] { addCityUI(); }, 0.5F);
}

void pveLayer::onStart() {
    yunOpen();
    _listeners.add(qz.net->registerEvent(Qmb_Pve_GetCityZombie, [this](Code c) { onGetCityZombie(c); }));
    _listeners.add(qz.net->registerEvent(Qmb_notify_SNCityZombie,
                                         [this](const std::optional<RowPush>& push) { onSNZombie(push); }));
    zmoblemoveinfo.clear();
    spr.clear();
    readConfig();

    // Pushes may come before the list does, so the field's own columns are there from the start.
    NetTable zombies = tables::myZombie();
    for (const char* column : {"sprite", "pos", "update", "state"}) zombies.addCol(column);
    dd.myZombie = std::move(zombies);

    // The request goes out last, so that its answer finds the listener, the places and the empty
    // table ready.
    qz.net->rpc(cityZombiesRequest(), Mask::Clear);
    hudBars().onShow(true);
    schedule(
        *this,
        [] {
            if (!dd.mainUI) return;
            hudAlerts().checkBattles();
            hudAlerts().checkTags();
            // The notice line stands over the field as over the city, so its clock goes on here too.
            if (auto* notices = findHudElement<NoticeBar>())
                notices->setClock(showTimesWithOutSeconds(getServerTimeByGMT()));
        },
        1);
}

void pveLayer::readConfig() {
    _pos.clear();
    for (const ZombiePlaceRow& row : zombiePlaces(qz.dbmanager)) {
        // The config counts y from the top and the map from the bottom, so a y of 0 lands at
        // `kMapHeight`.
        _pos[row.pos] = {float(row.x), float(kMapHeight - row.y), float(row.radius), false};
    }
    // `addZombie` offers the places 1 to `_count`, so an id beyond the number of rows is not used.
    _count = int(_pos.size());
    _mods = zombieKinds(qz.dbmanager);
    // A new map is filled and `_enemy` is pointed at it only when it is complete, so whoever still
    // holds the former one is not disturbed.
    auto known = std::make_shared<std::map<int, PveEnemy>>();
    for (const EnemyRow& row : qelt::enemies(qz.dbmanager)) {
        (*known)[row.enemyid] = {textOf(row.name, row.nameId), textOf(row.disc, row.discId), row.pic};
    }
    _enemy = std::move(known);
}

void pveLayer::onGetCityZombie(Code code) {
    // After a refusal neither the timers nor the touch listener are started, and the field stays
    // empty.
    if (refuse(code)) return;
    if (pveLayer* field = findPve()) field->showPve();
}

void pveLayer::showPve() {
    timedelte = 0;
    scheduleUpdate([this](float seconds) {
        if (timedelte > kDepthSeconds) {
            // The loop runs over a copy of the list, as a change of z order may rearrange the
            // map's own.
            for (const Ref<Node>& child : std::vector(_map->children())) {
                // Figures lower on the map are drawn in front: y = 200 gives 2800, y = 500 gives
                // 2500.
                child->setZOrder(kDepthBase - int(child->position().y));
            }
            timedelte = 0;
        }
        timedelte += seconds;
        keepFiguresClearOfWords();
    });
    schedule(
        *this, [this] { update(); }, kPlacementSeconds);
    if (!dd.myZombie.empty() && Lessons::placesZombies()) {
        const float height = _scroll->size().height;
        _scroll->setZoomMove({360 - float(kMapWidth) / 2, height / 2 - float(kMapHeight) / 2}, 0, _map->scale());
        tutorial().GuideCheck();
    }
    _map->setTouchListener({.began = [this](const Touch& t) { return touchBegan(t); },
                            .ended = [this](const Touch& t) { touchEnded(t); }});
}

void pveLayer::update() {
    for (const auto zombie : dd.myZombie) {
        if (zombie["state"] != 0) continue;
        const auto [pos, figure] = addZombie(zombie);
        // Without a place the row keeps its state 0 and is tried again on the next tick. The loop
        // goes on, since the choice depends on the zombie and another may still find room.
        if (pos == 0) continue;
        place(zombie, pos, *figure);
        // One figure a call spreads the work of making them: ten zombies take about a second to
        // appear.
        return;
    }
}

std::pair<int, Sprite*> pveLayer::addZombie(ConstTableRow zombie) {
    // Slots start as taken, and only places with a config row get their real state. With places 1
    // to 3 and the second in use, the list reads true, false, true, false; index 0 stands for no
    // place.
    Positions positions{std::vector<bool>(std::size_t(_count) + 1, true)};
    for (const auto& [id, spot] : _pos) {
        if (id >= 1 && id <= _count) positions.taken[std::size_t(id)] = spot.use;
    }
    const int pos = choosePosition(positions, zombie["info"], zombie["id"], Lessons::placesZombies(), gameRandom());
    if (pos == 0) return {0, nullptr};
    Position& spot = _pos[pos];
    // The place is taken here, but only `place` notes which zombie has it. A caller that got a
    // figure has to go on to `place`, or `forget` could not free the place again.
    spot.use = true;
    Sprite& figure = makeZombieFigure(*_map, zombie);
    figure.setPosition(spot.x, spot.y);
    return {pos, &figure};
}

void pveLayer::place(TableRow zombie, int pos, Sprite& figure) {
    const Id id = zombie["id"];
    // State 1 keeps `update` from making a second figure and lets `updateMove` walk this one.
    zombie.set("pos", pos).set("state", 1);
    spr[id] = figure;
    zmoblemoveinfo[id] = {true, pos};
    schedule(
        figure, [this](Node& self) { updateMove(static_cast<Sprite&>(self)); }, kFirstWalkCheck);
}

void pveLayer::updateMove(Sprite& figure) {
    // The figure's tag is the zombie's id and leads back to its row. If the row is gone or not
    // placed, the figure's actions end, this repeated check among them.
    const ConstTableRow zombie = dd.myZombie.findRow("id", figure.tag());
    if (!zombie || zombie["state"] != 1) return figure.stopAllActions();
    // While the tutorial leads the player through the field's fights, the field stands still, so that no walker comes
    // into a frame; the walks begin once the tutorial has gone back to the city.
    if (!walks(zombie["info"]) || Lessons::holdsZombies()) return;
    Walk& walk = zmoblemoveinfo[zombie["id"]];
    if (!walk.canmove) return;
    // The flag falls before a goal is sought. A place without a radius yields none, so the flag
    // stays down and later checks return here at once.
    walk.canmove = false;
    const Position& spot = _pos[zombie.as<int>("pos")];
    const std::optional<Vec2> goal = getDis(spot, figure.position());
    if (!goal) return;

    // This ends the standing frames and also the repeated check itself; `arrive` schedules it
    // again after the walk.
    figure.stopAllActions();
    const Vec2 from = figure.position();
    const int direction = getDir(from.x, from.y, goal->x, goal->y);
    // Two facings serve four directions: 1 is facing 1 as drawn, 2 is facing 1 mirrored, 3 is
    // facing 2 mirrored, and above that facing 2 as drawn.
    const int facing = direction <= 2 ? 1 : 2;
    const bool mirrored = direction == 2 || direction == 3;
    playZombieFrames(figure, zombie["info"], 2, facing, mirrored);
    figure.run(act::sequence(
        act::moveTo(getTowPosLegth(from, *goal), *goal),
        act::call([this, facing, mirrored](Node& self) { arrive(static_cast<Sprite&>(self), facing, mirrored); })));
}

void pveLayer::arrive(Sprite& figure, int facing, bool mirrored) {
    const auto held = spr.find(figure.tag());
    // Only the figure now held for this zombie may go on; one that was forgotten or replaced
    // meanwhile is left alone.
    if (held == spr.end() || held->second.get() != &figure) return;
    figure.stopAllActions();
    const ConstTableRow zombie = dd.myZombie.findRow("id", figure.tag());
    playZombieFrames(figure, zombie["info"], 1, facing, mirrored);
    performWithDelay(
        figure,
        [this](Node& self) {
            // The figure rests for 2 seconds and is then checked each second, so the next walk
            // begins about 3 seconds after the arrival.
            zmoblemoveinfo[self.tag()].canmove = true;
            schedule(
                self, [this](Node& me) { updateMove(static_cast<Sprite&>(me)); }, kNextWalkCheck);
        },
        kRestAfterWalk);
}

// While the tutorial's words stand over the field, a figure that reaches under them hides, so that no level badge
// peeks out half covered at their edge; one wholly under them is hidden by them anyway.
void pveLayer::keepFiguresClearOfWords() {
    const std::optional<Rect> words = Lessons::wordsBox();
    for (const auto& [id, held] : spr) {
        Sprite* figure = held.get();
        if (!figure) continue;
        bool under = words && words->intersects(figure->screenBounds());
        // The badge's parts are tested on their own, since they may reach beyond the figure's
        // bounds.
        if (const Node* badge = figure->findChild(Tag(kZombieBadgeTag)); words && badge) {
            for (const Ref<Node>& part : badge->children()) under = under || words->intersects(part->screenBounds());
        }
        // The two are equal just when the figure is in the wrong state, shown under the words or
        // hidden clear of them. A hidden figure can't be tapped either, as `touchBegan` passes
        // over it.
        if (figure->isVisible() == under) figure->setVisible(!under);
    }
}

Sprite* pveLayer::figureOf(Id zombie) const {
    const auto held = spr.find(zombie);
    return held == spr.end() ? nullptr : held->second.get();
}

void pveLayer::forget(Id zombie) {
    // The walk knows the number of the place, so the place has to be freed before the walk is
    // erased.
    if (const auto walk = zmoblemoveinfo.find(zombie); walk != zmoblemoveinfo.end()) {
        if (const auto spot = _pos.find(walk->second.pos); spot != _pos.end()) spot->second.use = false;
        zmoblemoveinfo.erase(walk);
    }
    if (Sprite* figure = figureOf(zombie)) figure->stopAllActions();
    spr.erase(zombie);
    // Erasing the entry of `spr` does not take the figure off the map; it is still a child there,
    // found by its tag and removed.
    if (Node* figure = _map->findChild(Tag(zombie))) {
        figure->setVisible(false);
        figure->stopAllActions();
        figure->removeFromParent();
    }
}

void pveLayer::updateZombie(Id zombie) {
    const TableRow row = dd.myZombie.findRow("id", zombie);
    if (!row) return;
    // Forgetting first frees the zombie's old place, so the choice that follows may fall on it
    // again.
    forget(zombie);
    const auto [pos, figure] = addZombie(row);
    if (pos != 0) place(row, pos, *figure);
}

void pveLayer::onSNZombie(const std::optional<RowPush>& push) {
    // Only a zombie that has gone is dealt with here; pushes for other reasons, without a valid id
    // or for a field that is not running are passed over.
    if (!push || push->reason != PushReason::Gone || push->id <= 0 || !findPve()) return;
    forget(push->id);
}

Claim pveLayer::touchBegan(const Touch& touch) {
    _chosen = 0;
    // The touch is turned into the map's own coordinates, in which the figures' positions are
    // given.
    const Vec2 point = _map->toLocal(touch.start);
    for (const Ref<Node>& child : _map->children()) {
        const auto* figure = dynamic_cast<const Sprite*>(child.get());
        if (!figure || !figure->isVisible()) continue;
        const Size box = figure->size();
        const Vec2 at = figure->position();
        // The position is the middle of the box: a figure 100 wide at x = 300 takes touches from
        // 250 to 350. The first child that fits is chosen.
        if (std::abs(point.x - at.x) <= box.width / 2 && std::abs(point.y - at.y) <= box.height / 2) {
            _chosen = figure->tag();
            return Claim::Take;
        }
    }
    return Claim::Decline;
}

void pveLayer::touchEnded(const Touch& touch) {
    const Vec2 travel = touch.point - touch.start;
    // The choice is cleared as it is read, so it serves one touch only.
    const Id chosen = std::exchange(_chosen, 0);
    // A finger that has moved more than 10 on either axis was dragging the map, so 11 to the right
    // opens nothing.
    if (std::abs(travel.x) > kTapSlack || std::abs(travel.y) > kTapSlack) return;
    Sprite* figure = figureOf(chosen);
    // The zombie may have been forgotten between the touch and the release.
    if (!figure) return;
    const Vec2 point = _map->toLocal(touch.point);
    const Vec2 at = figure->position();
    // The figure may have walked on since the touch, so the release is tested against its present
    // position, with a fixed box reaching 66 to each side and 80 up and down.
    if (std::abs(point.x - at.x) > kTapBox.width / 2 || std::abs(point.y - at.y) > kTapBox.height / 2) return;
    if (!pop.isShowing(screen::pve)) pop.onShowPopDialog(screen::pve, PveArgs{chosen, _enemy});
}

void pveLayer::onEnd() {
    // The timers end before the map is removed, because the placing of zombies and the depth order
    // both work on it.
    stopAllActions();
    unscheduleUpdate();
    if (dd.mainUI) hudAlerts().clearDangrous();
    tutorial().stopGuide();
    _listeners.clear();
    _map->stopAllActions();
    _map->removeFromParent();
    spr.clear();
    if (qz.savesMemory()) {
        for (const int kind : _mods) pictures().removeSheet(sheetOf(kind));
    }
    // The figures have gone with the map, so no row may go on saying that it has one.
    for (const auto zombie : dd.myZombie) zombie.set("state", 0);
}

}  // namespace qelt
