/*
 * Drives the world map without a window: a stage supplies the scene, a virtual clock supplies the
 * time, and the tests inspect the map's data, its nodes and its draw list. Map data arrives by
 * area and is owned by the area that reported it, so replacing or dropping an area takes away only
 * its own share. Changes reach the nodes at a step or while the draw list is built, so tests step
 * before they look. Marches move by the clock alone, which makes their place at a given moment
 * exact.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/anim/skeleton_data.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/pictures.h"
#include "native/vellamor_tiled_map.h"
#include "state/rules/terrain.h"
#include "state/rules/world_sites.h"
#include "tests/support/stage.h"

namespace qelt {
namespace {

constexpr Id kMe = 7, kStranger = 8;

int cell(int x, int y) {
    return cellId({x, y}, kHomeWorldWidth);
}

// Counts the nodes with that name, or all.
int countNodes(const Node& node, std::string_view name = {}) {
    // The comparison gives 1 or 0, so the node itself is counted before its children.
    int count = name.empty() || node.name() == name;
    for (const auto& child : node.children()) count += countNodes(*child, name);
    return count;
}

// A node is tried before its children, and earlier children with all they contain before later
// ones. The result is null if none matches; the pointer belongs to the tree and may not outlive a
// change to it.
const Node* firstNamed(const Node& node, std::string_view name) {
    if (node.name() == name) return &node;
    for (const auto& child : node.children())
        if (const Node* found = firstNamed(*child, name)) return found;
    return nullptr;
}

class TiledMap : public testing::Test, public test::Stage {
protected:
    TiledMap() {
        pictures().addSheet("images/world/world.plist");
        pictures().addSheet("images/world/mapback.plist");
        Node& view = scene().add();
        view.setSize({720, 1280});
        // The map hangs on a plain node of its own inside the view. That node is what lookAt()
        // moves, so the map keeps its own position.
        map =
            &view.add().add<vellamorTiledMap>(MapPlan{kHomeWorldWidth, [](CellXY at) { return terrainAt(at, false); }});
        // The view is set before the start, so the map's first look at its surroundings is already
        // at this cell.
        lookAt(cell(300, 300));
        map->start();
    }

    // This brings the centre of the cell to (360, 640), the middle of the 720 by 1280 view. The
    // parent is not scaled, so the distance inside the map is multiplied by the map's zoom.
    void lookAt(int cid) { map->parent()->setPosition(Vec2{360, 640} - map->cellCentre(cid) * map->scale()); }

    static MapMarch march(Id id, int area, int from = cell(300, 300), int to = cell(310, 300)) {
        // The march takes from 100 to 110, ten seconds for ten cells by default. It is reported at
        // 100, its own start, so it begins when it is added and moves one cell a second.
        return {.id = id, .avatar = 10, .from = from, .to = to, .start = 100, .end = 110, .stime = 100, .aid = area};
    }

    VirtualClock clock;
    // Declared after the clock, so it is released first and never refers to a clock that is gone.
    Subscription clockInUse = useClock(clock);
    vellamorTiledMap* map = nullptr;
};

TEST_F(TiledMap, ReportsReadyOnceOnALaterFrame) {
    int reports = 0;
    // The map was started in the constructor, before anyone listened, so a report sent straight
    // from start() would be missed and the count would stay 0.
    const Subscription listening =
        director().events().listen("core", [&](auto& text) { reports += text == "world ok"; });
    step(5);
    EXPECT_EQ(reports, 1);
}

TEST_F(TiledMap, FindsTheTileUnderAPointAtAnyZoom) {
    // A tile's lower left corner: its centre (126 (W + x - y), 70 (2H - x - y - 1)) less half a tile.
    EXPECT_EQ(map->getMapPosByCid(1), (Vec2{639 * 126, 639 * 140}));
    // For (3, 5) the centre is 126 * 638 across and 70 * 1271 up; less the half tile of 126 by 70
    // that gives 637 * 126 and 1270 * 70. Cell id 1 is (0, 0).
    EXPECT_EQ(map->getMapPosByCid(cell(3, 5)), (Vec2{637 * 126, 1270 * 70}));
    EXPECT_EQ(map->getMapPosByCid(cell(639, 0)), (Vec2{1278 * 126, 639 * 70}));
    for (const float zoom : {0.7F, 1.2F}) {
        map->setScale(zoom);
        lookAt(cell(0, 5));
        const auto under = [&](Vec2 offset) { return map->inTilePos(Vec2{360, 640} + offset * zoom); };
        // A tile is a diamond reaching 126 to the side and 70 up or down, so 120 to the right is
        // still inside. At (70, -40) the shares 70/126 and 40/70 add up to more than 1, which is
        // in the next tile.
        EXPECT_EQ(under({120, 0}), (CellXY{0, 5}));
        EXPECT_EQ(under({70, -40}), (CellXY{1, 5}));
        EXPECT_EQ(under({-70, -40}), (CellXY{0, 6}));
        // This point lies off the map's edge. The result is the cell that would be there, not the
        // nearest real one.
        EXPECT_EQ(under({-70, 40}), (CellXY{-1, 5}));
        // The same corner in the map's parent: at the zoom, from where the map stands.
        const Vec2 corner = map->getMapPos({3, 5});
        EXPECT_NEAR(corner.x, map->position().x + 637 * 126 * zoom, 0.05F) << zoom;
        EXPECT_NEAR(corner.y, map->position().y + 1270 * 70 * zoom, 0.05F) << zoom;
    }
}

TEST_F(TiledMap, AnAreaIsReplacedWholeAndForgottenAlone) {
    const MapUser owner{kStranger, 2, 900, "Varga", "IRW"};
    // Cell 1 gets its tag from the list of users, and cell 2 is filled by the last list; both
    // belong to area 1.
    map->saveData(1, {{1, CellType::City, 4, 1200, kStranger}}, kMe, {owner}, {}, {{.cid = 2, .id = 998}});
    map->saveData(2, {{20, CellType::Resource}}, kMe, {}, {}, {});
    EXPECT_EQ(map->getMapData(1)->tag, "IRW");
    EXPECT_EQ(map->getMapData(2)->uid, 998);

    // The new report names neither cell, so both disappear, although one came as a site and the
    // other from the last list.
    map->saveData(1, {{3, CellType::Camp}}, kMe, {}, {}, {});
    EXPECT_FALSE(map->getMapData(1) || map->getMapData(2));
    map->delArea(1);
    EXPECT_FALSE(map->getMapData(3));
    EXPECT_TRUE(map->getMapData(20));
}

TEST_F(TiledMap, RelationsFollowThePlayersAlliance) {
    // The picture number of the stranger's city keeps its hundred while its last digit follows the
    // relation: 104 as sent, 103 when friendly, 102 in the player's own alliance and 100 once the
    // player has none.
    map->saveData(1, {{1, CellType::City, 104, 100, kStranger}, {2, CellType::City, 2, 100, kMe}}, kMe,
                  {{kStranger, 2, 0, "Varga", "IRW"}, {kMe, 1, 0, "Me", "DWN"}}, {}, {});
    map->setUnionShip(2, Relation::Friendly);
    EXPECT_EQ(map->getMapData(1)->avatar, 103);
    // The player moves from alliance 1 to 2. The own city takes over the tag IRW, which is known
    // only from the stranger's record.
    map->setMyUnionID(1, 2, kMe);
    EXPECT_EQ(map->getMapData(1)->avatar, 102);
    EXPECT_EQ(map->getMapData(2)->tag, "IRW");
    map->setMyUnionID(2, 0, kMe);
    EXPECT_EQ(map->getMapData(1)->avatar, 100);
    EXPECT_EQ(map->getMapData(2)->avatar, 0);
}

TEST_F(TiledMap, AFightStacksItsEffectsAndTheBeatenZombieGoes) {
    const int cid = cell(300, 300);
    MapOther zombie{.cid = cid, .id = 1, .blood = kFullBlood, .image = 2010};
    map->changeOther(1, zombie);
    step();
    const int standing = countNodes(*map);

    for (const int effect : {int(map_effect::NpcFightBack), 2011, int(map_effect::NpcFightFront)})
        map->addEffect(cid, effect);
    step();
    // Three effects came and the standing picture went, which makes two more nodes.
    EXPECT_EQ(countNodes(*map), standing + 2) << "the fighting zombie takes the standing one's place";

    // None takes the three effects away and brings the standing zombie back; the battle added next
    // has to disappear without being told to.
    map->addEffect(cid, map_effect::None);
    map->addEffect(cid, map_effect::Battle);
    wait(4);
    EXPECT_EQ(countNodes(*map), standing) << "a battle ends by itself";

    // In this state the zombie's data is gone at once. The camp is put on the same cell before the
    // wait, so a removal that is still pending must not take it along.
    zombie.state = 3;
    map->changeOther(1, zombie);
    EXPECT_FALSE(map->getMapData(cid));
    map->changeData(1, {cid, CellType::Camp}, kMe, std::nullopt);
    wait(3);
    EXPECT_TRUE(map->getMapData(cid)) << "whoever comes next is not buried with it";
}

// A long name under a city reaches under the picture of the neighbour lower on the map beside it: it moves away
// from that side, and only from a side that has one.
TEST_F(TiledMap, ANameKeepsClearOfTheNeighbourBesideItBelow) {
    const int city = cell(300, 300);
    const MapUser owner{kStranger, 2, 900, "Varga of the Long Road", "IRW"};
    // Names are not tied to cells in the tree, so this takes the visible one whose height on the
    // screen is nearest to the cell's centre. It needs a step beforehand: without any visible name
    // there would be nothing to return.
    const auto nameOf = [this](int cid) -> const Node& {
        const Vec2 under = map->toScreen(map->cellCentre(cid));
        const Node* closest = nullptr;
        float best = 1e9F;
        // A lambda cannot call itself by name, so it is handed to itself as the first argument.
        const auto visit = [&](const auto& self, const Node& node) -> void {
            for (const auto& child : node.children()) {
                if (child->name() == "name" && child->isVisible()) {
                    const float off = std::abs(child->screenBounds().centre().y - under.y);
                    if (off < best) std::tie(best, closest) = std::pair{off, child.get()};
                }
                self(self, *child);
            }
        };
        visit(visit, *map);
        return *closest;
    };
    const auto shiftOf = [&](int cid) {
        return nameOf(cid).parent()->screenBounds().centre().x - map->toScreen(map->cellCentre(cid)).x;
    };
    map->saveData(1, {{city, CellType::City, 104, 1200, kStranger}}, kMe, {owner}, {}, {});
    step();
    EXPECT_NEAR(shiftOf(city), 0, 0.5F);

    // Both neighbours lie 70 lower on the map, (301, 300) at 126 to the right and (300, 301) at
    // 126 to the left.
    for (const int side : {cell(301, 300), cell(300, 301)}) {
        map->saveData(1, {{city, CellType::City, 104, 1200, kStranger}, {side, CellType::Resource, 40'000, 1, 0, 11}},
                      kMe, {owner}, {}, {});
        step();
        const Node& label = nameOf(city);
        const Rect level = label.parent()->findChild("level")->screenBounds(), words = label.screenBounds();
        // The level stands to the left of the words and is part of what must keep clear, so the
        // rectangle runs from the level's left edge to the right end of the words.
        const Rect name{level.x, words.y, words.right() - level.x, words.height};
        const float neighbour = map->toScreen(map->cellCentre(side)).x;
        if (side == cell(301, 300)) {
            EXPECT_LT(shiftOf(city), 0);
            // The name has to end at least 72 before the middle of the neighbour, on whichever
            // side that is.
            EXPECT_LE(name.right(), neighbour - 72);
        } else {
            EXPECT_GT(shiftOf(city), 0);
            EXPECT_GE(name.x, neighbour + 72);
        }
    }
    map->saveData(1,
                  {{city, CellType::City, 104, 1200, kStranger},
                   {cell(301, 300), CellType::Resource, 40'000, 1, 0, 11},
                   {cell(300, 301), CellType::Resource, 40'000, 1, 0, 11}},
                  kMe, {owner}, {}, {});
    step();
    EXPECT_NEAR(shiftOf(city), 0, 0.5F) << "between two neighbours it stays in the middle";
}

TEST_F(TiledMap, AMarchIsDrawnOnceAndLastsWhileAnAreaReportsIt) {
    map->addTroops({march(5, 1), march(5, 2), march(5, 1)});  // an area that reports it again counts once
    clock.advance(1000);
    step();
    EXPECT_EQ(countNodes(*map, "troop"), 1);
    const Vec2 there = map->cellCentre(cell(301, 300));
    // One second of ten has passed, so the march is one cell along, at (301, 300).
    EXPECT_LT((map->getFlowTroop(5).value() - there).length(), 1);
    EXPECT_EQ(map->isTouchTroops(there + Vec2{30, 30}).value().id, 5);
    EXPECT_FALSE(map->isTouchTroops(there + Vec2{126, 0}));

    // With id 0 the call gives up all that one area reported. Area 2 still reports march 5, so it
    // stays until that area goes too.
    map->delTroop(1, 0);
    EXPECT_TRUE(map->getFlowTroop(5));
    map->delTroop(2, 0);
    EXPECT_FALSE(map->getFlowTroop(5));
    // One taken away by itself is no longer the area's to take.
    map->addTroops({march(7, 1), march(7, 3)});
    // With area 0 the march is removed whoever reported it, and the claims of areas 1 and 3 go
    // with it. When area 3 reports it again, dropping area 1 must not touch it.
    map->delTroop(0, 7);
    map->addTroops({march(7, 3)});
    map->delTroop(1, 0);
    EXPECT_TRUE(map->getFlowTroop(7));
    map->delTroop(0, 7);
    map->delTroop(3, 0);
    EXPECT_FALSE(map->getFlowTroop(7));

    // March 6 also carries the time 100 as the moment of its report, so its ten seconds start here
    // and not when the test began.
    map->addTroops({march(6, 1)});
    clock.advance(10'000);
    step();
    EXPECT_FALSE(map->getFlowTroop(6)) << "it has arrived";
    EXPECT_EQ(countNodes(*map, "troop"), 0);
}

// The map shows its marches at its tick and again as it draws, on the same clock: what changed in between still shows.
TEST_F(TiledMap, WhatChangesBetweenTheTickAndTheDrawShowsInThatFrame) {
    clock.advance(1000);
    step();
    const auto troopsDrawn = [this] {
        // Building the draw list draws without a tick, so whatever shows here was brought up to
        // date by the drawing itself.
        director().buildDrawList();
        return countNodes(*map, "troop");
    };
    map->addTroops({march(5, 1)});
    EXPECT_EQ(troopsDrawn(), 1) << "a march that came";
    EXPECT_EQ(troopsDrawn(), 1) << "drawn again as it was";
    map->delTroop(0, 5);
    EXPECT_EQ(troopsDrawn(), 0) << "a march that went";
    map->addTroops({march(6, 1)});
    step();
    // The march is somewhere between (300, 300) and (310, 300), so looking at (400, 400) leaves it
    // far outside the view.
    lookAt(cell(400, 400));
    EXPECT_EQ(troopsDrawn(), 0) << "a view that moved away";
}

// A march's name would stand on the name plate of the city it leaves or of its target: it shows only on the way.
TEST_F(TiledMap, AMarchsNameShowsOnlyClearOfBothEnds) {
    MapMarch named = march(5, 1, cell(300, 300), cell(302, 300));
    named.name = "Corvin";
    lookAt(cell(301, 300));
    map->addTroops({named});
    // Times add up from call to call: 0.1, 5.0 and 9.9 seconds of a journey of ten. The middle one
    // is at cell 301, halfway between the two ends.
    const auto nameShown = [this](Millis after) {
        clock.advance(after);
        step();
        const Node* plate = firstNamed(*map, "plate");
        return plate != nullptr && plate->isVisible();
    };
    EXPECT_FALSE(nameShown(100)) << "leaving the city";
    EXPECT_TRUE(nameShown(4'900)) << "on the way";
    EXPECT_FALSE(nameShown(4'900)) << "reaching the target";
}

// Passing a named site on its way, the march's name would stand on the site's plate: it gives way while they meet.
TEST_F(TiledMap, AMarchsNameGivesWayToTheSitesItPasses) {
    const int site = cell(303, 300);
    map->saveData(1, {{site, CellType::City, 104, 1200, kStranger}}, kMe, {{kStranger, 2, 900, "Varga", "IRW"}}, {},
                  {});
    // Six cells in ten seconds put the march at 301.5, 303 and 304.5 for the three checks, with
    // the site at 303.
    MapMarch named = march(5, 1, cell(300, 300), cell(306, 300));
    named.name = "Corvin";
    lookAt(site);
    map->addTroops({named});
    const auto nameShown = [this](Millis after) {
        clock.advance(after);
        step();
        const Node* troop = firstNamed(*map, "troop");
        // The site has a plate as well, so the search starts at the parent of the march's own
        // node.
        const Node* plate = troop ? firstNamed(*troop->parent(), "plate") : nullptr;
        return plate != nullptr && plate->isVisible();
    };
    EXPECT_TRUE(nameShown(2'500)) << "before the site";
    EXPECT_FALSE(nameShown(2'500)) << "beside it";
    EXPECT_TRUE(nameShown(2'500)) << "past it";
}

TEST_F(TiledMap, WhatIsOutOfViewCostsNoNodesAndNoQuads) {
    const auto cost = [this] {
        step();
        return std::pair(director().buildDrawList().quads().size(), countNodes(*map));
    };
    const auto before = cost();
    for (int i = 1; i <= 500; ++i) {
        // All of this happens between rows 10 and 90, far from the row 300 in view, so none of it
        // may be built.
        map->addTroops({march(i, 1, cell(i, 10), cell(600 - i, 90))});
        map->changeData(1, {cell(i, 10), CellType::City, 0, 100}, kMe, std::nullopt);
    }
    // Looking elsewhere and back must not leave nodes of the other view behind, or the count would
    // differ from the one before.
    lookAt(cell(100, 400));
    step();
    lookAt(cell(300, 300));
    EXPECT_EQ(cost(), before);
}

TEST_F(TiledMap, TheSignpostPointsAtTheTarget) {
    // Three cells back in x and three on in y is straight to the left on the screen, 270 degrees
    // clockwise from up. The cells are 4.24 apart in a straight line, written as 4km.
    const Bearing left = map->getRotate(cell(300, 300), cell(297, 303)).value();
    EXPECT_TRUE(left.show);
    EXPECT_NEAR(left.rate, 270, 0.01);
    EXPECT_EQ(left.dis, "4km");
    EXPECT_NEAR(map->getRotate(cell(300, 300), cell(290, 290))->rate, 0, 0.01);
    // The next cell is too near to need a signpost, and 0 is no cell, so there is no bearing at
    // all.
    EXPECT_FALSE(map->getRotate(cell(300, 300), cell(301, 300))->show);
    EXPECT_FALSE(map->getRotate(cell(300, 300), 0));
}

TEST_F(TiledMap, SitesAndWildLandCannotBeSelectedButMostLandCan) {
    EXPECT_EQ(map->getMapResIndex(138457), 702);
    EXPECT_EQ(map->getMapResIndex(135253), 701);
    EXPECT_FALSE(terrain_index::isSelectable(map->getMapResIndex(69229)));
    std::map<int, int> cells;
    // The sample is a block of 100 by 100 cells from (300, 300), so the limits below are shares of
    // 10'000.
    for (int i = 0; i < 10'000; ++i) ++cells[map->getMapResIndex(cell(300 + i % 100, 300 + i / 100))];
    EXPECT_GT(cells[terrain_index::Open], 6500);
    for (const int wild : {terrain_index::Forest, terrain_index::Mountain, terrain_index::Lake}) {
        EXPECT_GT(cells[wild], 300) << wild;
    }
}

// The map stands a site's picture on the centre of its top cell. The citadel must stand on the site's middle: across
// its square and with its front wall in the lower half of the southmost cell, so that the keep is over the site's
// cells, whether the site is two cells wide or the room's three.
TEST(SitePictures, StandOnTheirWholeSquareOfCells) {
    test::Stage stage;
    struct Case {
        Sites sites;
        int effect;  // of the first; the room's count on from it
        bool inRoom;
    };
    for (const auto& [sites, effect, inRoom] : {Case{strongholdSites(false), map_effect::Stronghold, false},
                                                Case{districtCores(), map_effect::DistrictCore, false},
                                                Case{strongholdSites(true), map_effect::RoomStronghold + 1, true},
                                                Case{Sites(&capitalSite(), 1), map_effect::Capital, false}}) {
        int next = effect;
        for (const Site& site : sites) {
            // In the room each site has its own picture, numbered on from the first; elsewhere all
            // sites of a kind share one.
            const int shown = inRoom ? next++ : effect;
            const Ref<const SkeletonData> data = SkeletonData::load(fmt::format("images/world/effects/{}", shown));
            ASSERT_FALSE(data->bones.empty()) << shown;
            const SkeletonData::Bone& body = data->bones.front();
            const MapPlan plan{site.worldWidth, [inRoom](CellXY at) { return terrainAt(at, inRoom); }};
            const Vec2 top = plan.centreOf(site.anchor);
            // Going on in both x and y leads straight down on the screen, so this is the southmost
            // cell of the square.
            const CellXY last = site.anchor + CellXY{site.size - 1, site.size - 1};
            const float middle = (plan.centreOf(site.anchor).y + plan.centreOf(last).y) / 2;
            // The picture's corner is measured from the centre of the top cell, and y grows
            // upwards, so this is the picture's lower edge on the map.
            const float front = top.y + body.corner.y;
            EXPECT_NEAR(body.corner.x + body.frame.size().width / 2, 0, 2) << shown;
            // For a site of two cells the southmost centre is 140 below the top one and the tip of
            // the square 210 below, so the front has to end between the two. For three cells it is
            // between 280 and 350.
            EXPECT_LT(front, plan.centreOf(last).y) << "site " << site.id << " leaves its front cells bare";
            EXPECT_GT(front, middle - float(site.size) * MapPlan::kTileHeight / 2) << "site " << site.id;
        }
    }
}

}  // namespace
}  // namespace qelt
