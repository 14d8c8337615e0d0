// Finding one's way around the world map.
#include "engine/gfx/grid_node.h"
#include "engine/scene/director.h"
#include "framework/upward/hud_bars.h"
#include "framework/world_grid.h"
#include "game/world/world_control.h"
#include "game/world/world_map_layer.h"
#include "game/world/world_ui_layer.h"
#include "native/map/march_layer.h"
#include "state/dd.h"
#include "state/qz.h"
#include "tools/driver/journey.h"
#include "tools/driver/sight.h"

namespace qelt::drive {
namespace {

// "X Y" as the player sees them, or "home DX DY", or "home".
int readCell(Step& step) {
    const int width = qz.world_maplayerSize.width;
    const bool fromHome = step.accept("home");
    // Coordinates without "home" start from -1 -1, because the player counts from 1 and the grid
    // from 0: "1 1" becomes 0 0. After "home" the numbers are offsets from the player's city, and
    // may be left out.
    CellXY at = fromHome ? cellXY(int(dd.mycity["cid"]), width) : CellXY{-1, -1};
    // Braces evaluate their parts from left to right, so X is read before Y. Ordinary call
    // arguments wouldn't promise that.
    if (!fromHome || !step.atEnd()) at = at + CellXY{int(step.number()), int(step.number())};
    if (!isOnMap(at, width)) throw Error("that cell is off the map");
    return cellId(at, width);
}

// Tells whether a tap at this point would land on the map: it must lie in the area the bars leave
// free, with nothing in front except the map's grandparent. The world must be showing, as
// findWorld() is used here without a null check.
bool reachesMap(Vec2 point) {
    const Node* front = director().touches().frontAt(point);
    return hudBars().mapArea().contains(point) && (!front || front == findWorld()->map().parent()->parent());
}

// Waits until the world shows and stands still.
WorldUILayer& awaitWorld(Rig& rig) {
    rig.client();
    Vec2 before;
    // Compares where cell 1 is drawn with where it was at the look before. Seen at 10, then 14,
    // then 14, it is at rest on the third look. A view that follows a march keeps moving, so it
    // passes without standing still.
    const auto isAtRest = [&before] {
        const WorldUILayer* world = findWorld();
        if (!world || !world->isTracking()) return false;
        const Vec2 corner = world->screenPointOf(1);
        return std::exchange(before, corner) == corner || world->followedMarch() != 0;
    };
    if (!rig.waitUntil(isAtRest, 2 * Rig::kPatience)) throw Error("the world map is not showing");
    return *findWorld();
}

// Needs a showing world, so callers go through awaitWorld first. The setter takes a number one
// below the cell id: cell 1 goes in as 0.
void goTo(Rig& rig, int cid) {
    constexpr Millis kAreaLoads = 200;
    findWorld()->setSceneCenterByGid(cid - 1, true);
    // Twice the latency leaves time for a request and its answer. At a latency of 50 the wait is
    // 300.
    rig.wait(kAreaLoads + 2 * rig.options.latency);
}

// The view moves only when the cell can't be touched where it is.
void tapCell(Rig& rig, Step& step) {
    WorldUILayer& world = awaitWorld(rig);
    const int cid = readCell(step);
    // The cell's screen point is worked out afresh at each look, since goTo moves the view under
    // it. The tap below asks for it again for the same reason.
    const auto canTouch = [&] { return reachesMap(world.screenPointOf(cid)); };
    if (!canTouch()) goTo(rig, cid);
    if (!rig.waitUntil(canTouch)) throw Error("the cell is covered");
    tapAt(rig, world.screenPointOf(cid));
}

void expectCentre(Rig& rig, Step& step) {
    WorldUILayer& world = awaitWorld(rig);
    const int cid = readCell(step);
    if (rig.waitUntil([&] { return world.getSceneCenterGid() == cid; })) return;
    // Read again after the wait, so the error names where the view ended up.
    const CellXY at = MapidToXY(world.getSceneCenterGid());
    throw Error("the view is centred on {} {}", at.x, at.y);
}

// Where a mark on the map is drawn: the tilted look bends the flat map on its way to the screen.
Rect drawnArea(const Rect& flat) {
    // Both the switch and the grid object are needed. While either is missing, the flat area is
    // already the drawn one.
    return dd.openGrid && dd.worldGrid3D ? dd.worldGrid3D->warpedBounds(flat) : flat;
}

// Once the open ring stands still, none of its buttons or their labels comes within a few points of a name plate, a
// site's state or holder or a repair notice on the map, its own cell's or another's. With `title`, its title also
// keeps further from those and lies over no picture of what stands on another cell.
void expectRingClear(Rig& rig, bool title) {
    constexpr float kRingMargin = 4;
    // Looks the ring up anew at each call, so parts that have moved or gone aren't kept from an
    // earlier look.
    const auto ringParts = [&rig] {
        std::vector<Seen> parts;
        for (const std::string_view path : {"info", "f2/icon", "f2/label", "f3/icon", "f3/label", "f4/icon", "f4/label",
                                            "share", "collect", "info_btn"}) {
            for (Seen& seen : rig.look().atPath(fmt::format("map/map/{}", path))) parts.push_back(seen);
        }
        return parts;
    };
    std::vector<Rect> before;
    const auto standsStill = [&] {
        std::vector<Rect> now;
        for (const Seen& part : ringParts()) now.push_back(part.area);
        // Still means two looks in a row with the same areas, and at least one part. Without the
        // test for emptiness, a ring that isn't open would pass as one at rest. `now` is copied
        // into `before`, not moved, because it is compared right after.
        return !now.empty() && std::exchange(before, now) == now;
    };
    if (!rig.waitUntil(standsStill)) throw Error("no ring is open and still");
    std::vector<Seen> marks;
    for (const std::string_view path :
         {"WorldMapLayer/plate/name", "WorldMapLayer/plate/level", "WorldMapLayer/site_marker",
          "WorldMapLayer/holder_marker", "WorldMapLayer/repair_marker/title"}) {
        for (Seen& seen : rig.look().atPath(path)) marks.push_back(seen);
    }
    std::string crossings;
    for (const Seen& part : ringParts()) {
        // Grows the part by the margin on each side: x 100 and width 40 become x 96 and width 48.
        // Meeting this larger area means being closer than the margin.
        const Rect near{part.area.x - kRingMargin, part.area.y - kRingMargin, part.area.width + 2 * kRingMargin,
                        part.area.height + 2 * kRingMargin};
        for (const Seen& mark : marks) {
            const Rect area = drawnArea(mark.node->screenBounds());  // whole, though the flat map cuts it
            if (!near.intersects(area)) continue;
            // Crossings are gathered rather than thrown at once, so one run reports each pair that
            // is too close.
            crossings +=
                fmt::format("\n  the ring's {} {} ({} {} {} {}) lies over {} \"{}\" ({} {} {} {})",
                            part.node->parent()->name(), part.node->name(), part.area.x, part.area.y, part.area.width,
                            part.area.height, mark.node->name(), mark.text, area.x, area.y, area.width, area.height);
        }
    }
    if (title) {
        // The title was among the parts checked above with a margin of 4. A mark 6 points away
        // passes there and is reported here; one 3 points away is reported by both.
        constexpr float kTitleMargin = 8;
        for (const Seen& part : rig.look().atPath("map/map/info")) {
            const Rect near{part.area.x - kTitleMargin, part.area.y - kTitleMargin, part.area.width + 2 * kTitleMargin,
                            part.area.height + 2 * kTitleMargin};
            for (const Seen& mark : marks) {
                const Rect area = drawnArea(mark.node->screenBounds());
                if (near.intersects(area)) {
                    crossings += fmt::format("\n  the ring's title comes within {} of {} \"{}\"", kTitleMargin,
                                             mark.node->name(), mark.text);
                }
            }
            for (const Rect& picture : findWorld()->holdingAreas(std::nullopt)) {
                // Pictures are held against the title's bare area, without a margin: a title may
                // come right up to a picture but not lie over it.
                if (!part.area.intersects(picture)) continue;
                crossings +=
                    fmt::format("\n  the ring's title ({} {} {} {}) lies over a holding's picture ({} {} {} {})",
                                part.area.x, part.area.y, part.area.width, part.area.height, picture.x, picture.y,
                                picture.width, picture.height);
            }
        }
    }
    if (!crossings.empty()) throw Error("the ring covers the map's marks:{}", crossings);
}

// March names and site names share one path, so they are told apart by whether a MarchLayer stands
// somewhere above the node.
bool isMarchPlate(const Node& node) {
    for (const Node* at = node.parent(); at; at = at->parent()) {
        if (dynamic_cast<const MarchLayer*>(at)) return true;
    }
    return false;
}

// A march's name never touches a site's own name plate while it walks.
void expectPlatesApart(Rig& rig, Millis span) {
    constexpr float kGap = 2;
    std::string touching;
    // Looks for the unwanted case and stops at the first pair found. Marches are compared with
    // sites, not with one another. A march's plate ending at x 100 reaches to 102 with the gap, so
    // a site's plate starting at 101 beside it counts as touching.
    const auto touches = [&] {
        std::vector<Seen> marches, sites;
        for (Seen& seen : rig.look().atPath("WorldMapLayer/plate/name")) {
            (isMarchPlate(*seen.node) ? marches : sites).push_back(seen);
        }
        for (const Seen& march : marches) {
            const Rect area = drawnArea(march.node->screenBounds());
            const Rect near{area.x - kGap, area.y - kGap, area.width + 2 * kGap, area.height + 2 * kGap};
            for (const Seen& site : sites) {
                const Rect other = drawnArea(site.node->screenBounds());
                if (!near.intersects(other)) continue;
                touching = fmt::format("the march's \"{}\" ({} {} {} {}) touches \"{}\" ({} {} {} {})", march.text,
                                       area.x, area.y, area.width, area.height, site.text, other.x, other.y,
                                       other.width, other.height);
                return true;
            }
        }
        return false;
    };
    // The wait is turned round: success means two plates met, and passing takes the whole span.
    // With no march in view the check passes too.
    if (rig.waitUntil(touches, span)) throw Error("{}", touching);
}

}  // namespace

void addWorldVerbs(Verbs& verbs) {
    verbs["await-world"] = [](Journey& journey, Step&) { awaitWorld(journey.rig()); };
    verbs["goto-cell"] = [](Journey& journey, Step& step) {
        // Comes before readCell, so the map's width and the home cell are read once the world is
        // up.
        awaitWorld(journey.rig());
        goTo(journey.rig(), readCell(step));
    };
    verbs["tap-cell"] = [](Journey& journey, Step& step) { tapCell(journey.rig(), step); };
    verbs["close-menu"] = [](Journey& journey, Step&) {
        constexpr Millis kMenuOpens = 200;
        // Gives a menu that is still opening time to appear, so that closeAll finds it.
        journey.rig().wait(kMenuOpens);
        worldControl().closeAll();
    };
    verbs["select-march"] = [](Journey& journey, Step&) {
        awaitWorld(journey.rig());
        // The march's id is read when the action runs, not when the step is read.
        journey.rig().act([] { worldControl().showGid(dd.myTroops["id"], true); });
    };
    verbs["ring-clear"] = [](Journey& journey, Step& step) { expectRingClear(journey.rig(), step.accept("title")); };
    verbs["plates-apart"] = [](Journey& journey, Step& step) {
        // Without "for" and a duration, the plates are watched for the rig's usual patience.
        expectPlatesApart(journey.rig(), step.accept("for") ? step.duration() : Rig::kPatience);
    };
    verbs["centred-on"] = [](Journey& journey, Step& step) { expectCentre(journey.rig(), step); };
    verbs["look-3d"] = [](Journey& journey, Step& step) {
        journey.rig().client();
        // Any number but 0 turns the tilted look on. drawnArea reads the same switch, so
        // ring-clear and plates-apart measure by the look chosen here.
        dd.openGrid = step.number() != 0;
        setWorldGridEnable(dd.openGrid);
    };
}

}  // namespace qelt::drive
