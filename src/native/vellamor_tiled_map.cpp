/*
 * Shows the part of the world map that is in view and passes the server's reports on to the store
 * and the march layer. A change in the store only marks the shown cells it touches as stale;
 * showWhatIsInView, run on each tick and again before drawing, rebuilds those, adds cells that
 * came into view and drops those that left. Bodies and plates live in two separate layers, so that
 * plates can lie above the marches. Nothing is drawn until start() is called, and the map must by
 * then be in the inner container of a scroll view.
 */
#include "native/vellamor_tiled_map.h"

#include <numbers>
#include <set>

#include "engine/gfx/pictures.h"
#include "engine/scene/director.h"
#include "native/map/cell_figures.h"
#include "native/map/map_ground.h"
#include "native/map/march_layer.h"

namespace qelt {
namespace {

// How far a cell's pictures may reach beyond its box. A site's hang from its top cell.
constexpr Insets kOverhang{.left = 260, .top = 280, .right = 260, .bottom = 380};
// About half of what a phone shows.
constexpr Vec2 kInSight{400, 520};
constexpr float kBattleSeconds = 3;

// The two reported states that end an NPC; changeOther stores an NPC in any other state as
// present.
enum NpcState { Gone = 1, Beaten = 3 };

}  // namespace

std::string marchSheet(MapSeason season) {
    return season == MapSeason::Summer ? "images/world/move.plist"
                                       : fmt::format("images/active_{}/move.plist", int(season));
}

// The ground and the march layer are built from the members, not from the parameter, which has
// been moved from by then. _plan and _store must therefore stay declared before them in the class.
vellamorTiledMap::vellamorTiledMap(MapPlan plan)
    : _plan(std::move(plan)),
      _ground(std::make_unique<MapGround>(_plan)),
      _bodies(add()),
      _plates(add()),
      _marches(add<MarchLayer>(_plan, _store)) {
    if (const std::string sheet = marchSheet(_plan.season); !pictures().hasSheet(sheet)) pictures().addSheet(sheet);
    _plates.setZOrder(1);  // a city's name stays readable under the marches that pass it
    _marches.seePlatesBy([this](int cid) -> const Node* {
        const auto shown = _shown.find(cid);
        return shown == _shown.end() ? nullptr : shown->second.plate.get();
    });
    setSize(_plan.size());
    // A cell that isn't shown needs no mark, since its entry starts out stale when it comes into
    // view. Several changes between two passes cost one rebuild.
    _store.onChange = [this](int cid) {
        const auto touch = [this](int changed) {
            if (const auto shown = _shown.find(changed); shown != _shown.end()) shown->second.stale = true;
        };
        touch(cid);
        // The plates of the two cells above it move aside for what stands here.
        const CellXY at = cellXY(cid, _plan.width);
        touch(cellId({at.x - 1, at.y}, _plan.width));
        touch(cellId({at.x, at.y - 1}, _plan.width));
    };
}

// Defined here because the header only declares MapGround, and the unique_ptr needs the whole type
// to delete it.
vellamorTiledMap::~vellamorTiledMap() = default;

void vellamorTiledMap::handleEvent(NodeEvent event) {
    // The sheet's picture lies beside it under the same name.
    const std::string sheet = marchSheet(_plan.season);
    if (event == NodeEvent::Enter)
        _marchPictures.emplace(pictures().findTexture(sheet.substr(0, sheet.rfind('.')) + ".png"));
    if (event == NodeEvent::Exit) _marchPictures.reset();
}

void vellamorTiledMap::addMapBackGroud(std::string_view picture, Size tile) {
    _ground->setBackground(pictures().get(picture), tile);
}

void vellamorTiledMap::start() {
    _started = true;
    setTicking(true);
    run(act::call([] { director().events().emit("core", "world ok"); }));
}

CellXY vellamorTiledMap::inTilePos(Vec2 viewPoint) const {
    // The parent's position is how far the view has scrolled. Taking it off gives a point in the
    // parent's space, which the inverse transform then brings into the map's own.
    return _plan.cellAt(toParentTransform().inverse().apply(viewPoint - parent()->position()));
}

Vec2 vellamorTiledMap::getMapPos(CellXY tile) const {
    return toParentTransform().apply(_plan.centreOf(tile) - Vec2{MapPlan::kTileWidth, MapPlan::kTileHeight} / 2);
}

Vec2 vellamorTiledMap::getMapPosByCid(int cid) const {
    return cellCentre(cid) - Vec2{MapPlan::kTileWidth, MapPlan::kTileHeight} / 2;
}

std::optional<Bearing> vellamorTiledMap::getRotate(int from, int to) const {
    if (!hasCell(from) || !hasCell(to)) return std::nullopt;
    const CellXY a = cellXY(from, _plan.width), b = cellXY(to, _plan.width);
    const Vec2 way = cellCentre(to) - cellCentre(from);
    // Written as 0 - way.y so that a level way gives +0 and never -0: due left is then 180 + 90 =
    // 270 rather than -90. Straight up gives -90 + 90 = 0, and due right 90.
    const float fromTheRight = std::atan2(0 - way.y, way.x) * 180 / std::numbers::pi_v<float>;
    return Bearing{.show = std::abs(way.x) * scale() > kInSight.x || std::abs(way.y) * scale() > kInSight.y,
                   .rate = fromTheRight + 90,
                   .dis = fmt::format("{}km", std::lround(std::hypot(a.x - b.x, a.y - b.y)))};
}

int vellamorTiledMap::getMapResIndex(int cid) const {
    // A cid off the map counts as a lake; the check must come before the plan is asked.
    switch (hasCell(cid) ? _plan.terrainAt(cellXY(cid, _plan.width)) : Terrain::Lake) {
        case Terrain::Forest: return terrain_index::Forest;
        case Terrain::Mountain: return terrain_index::Mountain;
        case Terrain::Lake: return terrain_index::Lake;
        case Terrain::StrongSpace: return terrain_index::StrongSpace;
        case Terrain::Tower: return terrain_index::Tower;
        case Terrain::Stronghold: return terrain_index::Stronghold;
        case Terrain::Open: break;
    }
    return terrain_index::Open;
}

std::string vellamorTiledMap::getCidImage(int index) const {
    // The index counts from 0 and cids from 1.
    return hasCell(index + 1) ? terrainPicture(_plan, cellXY(index + 1, _plan.width)) : "";
}

std::optional<MapMarch> vellamorTiledMap::isTouchTroops(Vec2 point) const {
    return _marches.marchAt(point);
}

std::optional<Vec2> vellamorTiledMap::getFlowTroop(Id march) const {
    return _marches.pointOf(march);
}

void vellamorTiledMap::saveData(int area, const std::vector<MapCell>& cells, Id myUid,
                                const std::vector<MapUser>& users, const std::vector<MapUnion>& unions,
                                const std::vector<MapOther>& other) {
    _store.myUid = myUid;
    for (const MapUnion& alliance : unions) _store.addUnion(alliance);
    for (const MapUser& user : users) _store.addUser(user);
    std::set<int> reported;
    for (const MapCell& cell : cells) {
        _store.put(area, cell);
        reported.insert(cell.cid);
    }
    for (const MapOther& object : other) {
        _store.put(area, object);
        reported.insert(object.cid);
    }
    // The report stands for the whole area, so what it no longer names goes, and an empty report
    // clears the area. Removing last spares the cells that are still there from vanishing and
    // coming back.
    _store.removeArea(area, [&reported](int cid) { return reported.contains(cid); });
}

void vellamorTiledMap::changeData(int area, const MapCell& cell, Id myUid, const std::optional<MapUser>& user) {
    _store.myUid = myUid;
    if (user) _store.addUser(*user);
    _store.put(area, cell);
}

void vellamorTiledMap::changeOther(int area, const MapOther& npc) {
    if (npc.state != Gone && npc.state != Beaten) return _store.put(area, npc);
    // The news of a fight comes late, and someone may have settled there since.
    const Occupant* there = _store.occupantOf(npc.cid);
    if (!there || !there->isNpc()) return;
    if (npc.state == Gone) return _store.remove(npc.cid);
    _store.markBeaten(npc.cid);
    // Looks the occupant up again by cid, because the pointer from above may no longer hold after
    // the delay. Only one still marked as beaten is removed.
    const auto bury = [this, cid = npc.cid] {
        if (const Occupant* fallen = _store.occupantOf(cid); fallen && fallen->beaten) _store.remove(cid);
    };
    performWithDelay(*this, bury, kNpcFallSeconds);
}

void vellamorTiledMap::delCache(int cid) {
    _store.remove(cid);
}

void vellamorTiledMap::delArea(int area) {
    _store.removeArea(area, [](int) { return false; });
}

std::optional<CellRecord> vellamorTiledMap::getMapData(int cid) const {
    const Occupant* occupant = _store.occupantOf(cid);
    // A beaten NPC is still in the store while it falls, but callers already see its cell as
    // empty.
    return occupant && !occupant->beaten ? std::optional(occupant->record) : std::nullopt;
}

void vellamorTiledMap::addTroops(const std::vector<MapMarch>& marches) {
    for (const MapMarch& march : marches) _marches.put(march);
}

void vellamorTiledMap::delTroop(int area, Id march) {
    // March 0 stands for all marches of the area; with any other id the area plays no part.
    if (march != 0) return _marches.remove(march);
    _marches.leaveArea(area);
}

void vellamorTiledMap::addEffect(int cid, int effect) {
    if (effect == map_effect::None) return _store.clearEffects(cid);
    _store.addEffect(cid, effect);
    if (effect != map_effect::Battle) return;
    // Nobody clears a battle. A new one on the same cell starts its time afresh.
    _bodies.stopActionByTag(cid);
    const auto end = [this, cid] { _store.removeEffect(cid, map_effect::Battle); };
    _bodies.run(act::sequence(act::delay(kBattleSeconds), act::call(end)), cid);
}

// Friendships and feuds were the old alliance's.
void vellamorTiledMap::setMyUnionID(Id, Id now, Id myUid) {
    _store.myUid = myUid;
    _store.moveMeTo(now);
    // Without the check for now > 0, leaving an alliance would make everyone whose alliance id is
    // 0 an ally.
    changeRelations(
        [now](Id unionid, Relation) { return now > 0 && unionid == now ? Relation::Allied : Relation::None; });
}

void vellamorTiledMap::setUnionShip(Id unionid, Relation relation) {
    changeRelations([=](Id owner, Relation before) { return owner == unionid ? relation : before; });
}

void vellamorTiledMap::changeRelations(const MapStore::Diplomacy& relationOf) {
    // The store and the march layer each apply the change, so both must get the same function or
    // cells and marches would disagree.
    _store.changeRelations(relationOf);
    _marches.changeRelations(relationOf);
}

void vellamorTiledMap::tick(float) {
    showWhatIsInView();
}

// The view may have moved since the tick.
void vellamorTiledMap::drawTree(DrawList& list, const Pen& inherited) {
    if (!_started) return;
    showWhatIsInView();
    Node::drawTree(list, inherited);
}

void vellamorTiledMap::draw(DrawList& list) {
    _ground->draw(list, overlap(areaInView(), list.visibleArea()));
}

Rect vellamorTiledMap::areaInView() const {
    // The parent is the inner container and its parent the scroll view, so both must exist before
    // the first tick.
    const Node& view = *parent()->parent();
    const Rect area = toScreenTransform().inverse().bounds(view.screenBounds());
    return {area.x - kOverhang.left, area.y - kOverhang.bottom, area.width + kOverhang.left + kOverhang.right,
            area.height + kOverhang.bottom + kOverhang.top};
}

void vellamorTiledMap::showWhatIsInView() {
    const Rect area = areaInView();
    _plan.forCellsIn(area, [this](CellXY at) {
        if (isOnMap(at, _plan.width)) showCell(at);
    });
    for (auto entry = _shown.begin(); entry != _shown.end();) {
        // showCell has just set the flag for each cell in view. Resetting it here readies the
        // entry for the next pass, and an entry found without it has left the view.
        if (std::exchange(entry->second.inView, false)) {
            ++entry;
        } else {
            entry->second.clear();
            entry = _shown.erase(entry);
        }
    }
    _marches.show(area);
}

void vellamorTiledMap::showCell(CellXY at) {
    const int cid = cellId(at, _plan.width);
    // A new entry starts out stale, so the first sight of a cell builds its figures. The entry
    // stays even when there are none, which saves asking again on every pass.
    ShownCell& shown = _shown[cid];
    shown.inView = true;
    if (!std::exchange(shown.stale, false)) return;
    shown.clear();
    const auto [body, plate] = makeCellFigures(_plan, _store, cid);
    // Cells with a larger sum lie lower on the screen and must cover those behind: (3, 4) gets 7
    // and is drawn over (2, 4) with 6.
    if (body) _bodies.addChild(body, at.x + at.y);
    if (plate) _plates.addChild(plate, at.x + at.y);
    shown.body = body;
    shown.plate = plate;
}

void vellamorTiledMap::ShownCell::clear() {
    // The layers hold these nodes as children, so erasing the entry alone would leave them on the
    // map.
    if (body) body->removeFromParent();
    if (plate) plate->removeFromParent();
}

}  // namespace qelt
