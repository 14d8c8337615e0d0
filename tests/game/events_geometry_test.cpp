// Where the events' screens stand, at both phone heights: the numbers they keep whatever their look.
#include <algorithm>

#include <fmt/format.h>

#include "app/screens/screens.h"
#include "engine/ui/list_view.h"
#include "engine/ui/scroll_view.h"
#include "framework/screens/store.h"
#include "framework/screens/tasks.h"
#include "framework/upward/hud_layers.h"
#include "framework/wating_layer.h"
#include "game/kit/row_table.h"
#include "state/config/item_rows.h"
#include "state/fixed_lists.h"
#include "state/rules/activities.h"
#include "state/tables/tables.h"
#include "tests/game/build_fixture.h"
#include "tests/game/geometry.h"

namespace qelt::test {
namespace {

class EventsGeometry : public AtPhoneHeights<BuildFixture> {
protected:
    EventsGeometry() { registerScreens(); }

    Widget& open(ScreenKey<> key) {
        pop.onShowPopDialog(key);
        wait(1);
        Widget* screen = pop.getDialog(key);
        if (screen == nullptr) throw std::runtime_error(std::string(key.name) + " did not open");
        return *screen;
    }
};

// The hub, the rebate, the tower climb, the festive tower, the festival and its recipes, the newcomer's task and the
// ranked and level-target screens take the whole screen; the hub's banner is 380 high.
TEST_P(EventsGeometry, TheEventScreensTakeTheWholeHeight) {
    for (const ScreenKey<> key :
         {screen::Activityshou, screen::ActivityneiExx, screen::towerfight, screen::TowerXmas, screen::hechengex}) {
        Widget& screen = open(key);
        expectPlacesIn(screen, {{"", {0, 0, 720, float(height())}}});
        pop.onClosePopDialog(key);
        wait(1);
    }
    pop.onShowPopDialog(screen::ActiveInfo, getServerTime() + 3600);
    wait(1);
    ASSERT_NE(pop.getDialog(screen::ActiveInfo), nullptr);
    expectPlacesIn(*pop.getDialog(screen::ActiveInfo), {{"", {0, 0, 720, float(height())}}});
    pop.onClosePopDialog(screen::ActiveInfo);
    wait(1);
    expectPlacesIn(open(screen::Activityshou), {{"banner", {kAny, kAny, kAny, 380}}});
    // The ranked and level-target screens, for an event of the hub.
    for (const ScreenKey<ActivityArgs> key : {screen::Activitynei, screen::ActivityneiEx}) {
        pop.onShowPopDialog(key, ActivityArgs{.id = 1});
        wait(1);
        Widget* shown = pop.getDialog(key);
        ASSERT_NE(shown, nullptr) << key.name;
        expectPlacesIn(*shown, {{"", {0, 0, 720, float(height())}}});
        pop.onClosePopDialog(key);
        wait(1);
    }
}

// The hub: a bar of 105, the banner 380 under it and the list in the rest, all 720 wide; with P pages the dots stand 30
// apart from 376 - 30 * P/2 (P even) or 394 - 30 * (P/2 + 1) (P odd), over the screen's own x.
TEST_P(EventsGeometry, TheHubsBannerStandsUnderItsBarWithItsDotsAboutTheMiddle) {
    dd.ActiveInfo = tables::ActiveInfo();
    const Seconds now = getServerTime();
    for (const Long realId : {501, 502, 503})
        dd.ActiveInfo.upsert("realId", realId)
            .set("type", 1)
            .set("id", 11 + (realId - 501))
            .set("startTime", now - 60)
            .set("endTime", now + 3600);
    Widget& screen = open(screen::Activityshou);
    pump(Message(0x1056, Code(0), Long(0)));  // an empty activity list keeps the rows and rebuilds from them
    wait(0.1F);
    const float h = float(height());
    expectPlacesIn(screen, {{"banner", {0, h - 105 - 380, 720, 380}}, {"list", {0, 0, 720, h - 485}}});
    for (int n = 1; n <= 3; ++n) {
        const Node& dot = placeAt(screen, fmt::format("banner/Check{}", n));
        EXPECT_NEAR(dot.parent()->toScreen(dot.position()).x, 394 - 30 * 2 + 30 * (n - 1), 0.01F) << "dot " << n;
    }
    EXPECT_FALSE(placeAt(screen, "banner/Check4").isVisible());
}

// The recipe list: the bar of 105 and the list under it over the rest of the height, 720 wide.
TEST_P(EventsGeometry, TheRecipeListTakesAllUnderTheBar) {
    pop.onShowPopDialog(screen::hechengJump, 1044);
    wait(1);
    Widget* screen = pop.getDialog(screen::hechengJump);
    ASSERT_NE(screen, nullptr);
    expectPlacesIn(*screen, {{"list", {0, 0, 720, float(height()) - 105}}});
}

// The level-target screen's list from its top: the title, the bar and the rewards, whose header stands over goals 1
// to 4 in that order, the lower two with their rank on the medal; the alliance events' card lies on a shade over the
// whole screen.
TEST_P(EventsGeometry, TheLevelTargetsGoalsStandFromTheFirstDown) {
    const Seconds now = getServerTime();
    pop.onShowPopDialog(
        screen::Activitynei,
        ActivityArgs{.id = 1, .levels = {{1, LevelActivity{.startTime = now - 60, .endTime = now + 3600}}}});
    wait(1);
    ASSERT_NE(pop.getDialog(screen::Activitynei), nullptr);
    auto& list = pop.getDialog(screen::Activitynei)->child<ListView>("list");
    const auto top = [&](const Node& node) { return node.screenBounds().top(); };
    const Node& rewards = list.innerContainer().child("rewards");
    EXPECT_EQ(list.offset().y, list.size().height - list.innerSize().height) << "at the list's top";
    const Node& title = list.innerContainer().child("titleBlock");
    const Node& bar = list.innerContainer().child("progressBlock");
    EXPECT_NEAR(top(title), list.screenBounds().top(), 0.01F);
    EXPECT_GT(top(title), top(bar));
    EXPECT_GT(top(bar), top(rewards));
    float above = top(rewards.child("header"));
    for (int goal = 1; goal <= 4; ++goal) {
        const float at = top(rewards.child(fmt::format("goal{}", goal)));
        EXPECT_LT(at, above) << "goal " << goal;
        above = at;
    }
    // The ranks 4 and 3 stand on the lower two thirds of their 72 high medal, on its disc under the ribbon.
    for (const int goal : {1, 2}) {
        const Node& badge = rewards.child(fmt::format("goal{}/badge", goal));
        EXPECT_EQ(badge.child("rank").bounds(), (Rect{0, 0, 72, 48})) << "goal " << goal;
    }
    pop.onClosePopDialog(screen::Activitynei);
    wait(1);
    pop.onShowPopDialog(screen::ActiveUse, ActivityArgs{.id = 101});
    wait(1);
    ASSERT_NE(pop.getDialog(screen::ActiveUse), nullptr);
    expectPlacesIn(*pop.getDialog(screen::ActiveUse), {{"backdrop", {0, 0, 720, float(height())}}});
}

// The ranked screen: the ranking bar stands under the list in the medal view and the list is shortened by its
// height; the medal ranking covers the tabs and the list, everything under the bar of 105.
TEST_P(EventsGeometry, TheRankingBarShortensTheListAndTheMedalRankingCoversAllUnderTheBar) {
    dd.ActiveInfo = tables::ActiveInfo();
    const Seconds now = getServerTime();
    dd.ActiveInfo.upsert("realId", 5)
        .set("type", 1)
        .set("id", 11)
        .set("startTime", now - 60)
        .set("endTime", now + 3600);
    pop.onShowPopDialog(screen::ActivityneiEx, ActivityArgs{.id = 5});
    wait(1);
    Widget* shown = pop.getDialog(screen::ActivityneiEx);
    ASSERT_NE(shown, nullptr);
    Widget& screen = *shown;
    // The record of an activity of this server whose medal ranking runs.
    Message record(0x1057, Code(0), Long(5), Long(11), Long(now - 60), Long(now + 3600), Long(5), Long(0));
    record.addZeros(3).add(Long(now - 60), Long(now + 7200), SuperLong{12}, Long(3), Long(15), SuperLong{900}, Long(2),
                           Long(0), Long(1));
    record.addZeros(8).add(Long(0));  // no servers in its group
    pump(record);
    wait(0.1F);
    const float h = float(height());
    const float listHeight = placeAt(screen, "list").size().height;
    EXPECT_FALSE(placeAt(screen, "rankBar").isVisible());

    tap(placeAt(screen, "viewBar/viewTabs/view3"));
    wait(0.1F);
    const Rect list = placeAt(screen, "list").screenBounds();
    const Rect bar = placeAt(screen, "rankBar").screenBounds();
    ASSERT_TRUE(placeAt(screen, "rankBar").isVisible());
    EXPECT_NEAR(list.height, listHeight - bar.height, 0.01F) << "the list gives the bar its height";
    EXPECT_LE(bar.top(), list.y + 0.01F) << "the bar stands under the list";

    tap(placeAt(screen, "rankBar/view"));
    // It rises from below in 0.3 s.
    EXPECT_LT(placeAt(screen, "rankPop").position().y, 0);
    wait(1);
    const Rect cover = placeAt(screen, "rankPop").screenBounds();
    const Rect tabs = placeAt(screen, "viewBar").screenBounds();
    EXPECT_NEAR(cover.top(), h - 105, 0.01F) << "right under the bar";
    EXPECT_LE(cover.y, list.y);
    EXPECT_TRUE(cover.x <= tabs.x && cover.right() >= tabs.right() && cover.top() >= tabs.top()) << "over the tabs";
}

// The ranked screen's list starts under the tabs that show: the view tabs on the run's page, the page tabs alone on the
// past rankings' page, the short bar alone for the arena and the lords' contest.
TEST_P(EventsGeometry, TheRankedListStartsUnderTheTabsThatShow) {
    dd.ActiveInfo = tables::ActiveInfo();
    const Seconds now = getServerTime();
    for (const auto& [realId, id] : {std::pair{5, 11}, {6, 35}})
        dd.ActiveInfo.upsert("realId", realId)
            .set("type", 1)
            .set("id", id)
            .set("startTime", now - 60)
            .set("endTime", now + 3600);
    const auto record = [&](Long realId, Long id) {
        Message reply(0x1057, Code(0), realId, id, Long(now - 60), Long(now + 3600), Long(5), Long(0));
        reply.addZeros(3).add(Long(now - 60), Long(now + 7200), SuperLong{12}, Long(3), Long(15), SuperLong{900},
                              Long(2), Long(0), Long(1));
        reply.addZeros(8).add(Long(0));
        pump(reply);
        wait(0.1F);
    };
    pop.onShowPopDialog(screen::ActivityneiEx, ActivityArgs{.id = 5});
    wait(1);
    ASSERT_NE(pop.getDialog(screen::ActivityneiEx), nullptr);
    Widget& screen = *pop.getDialog(screen::ActivityneiEx);
    record(5, 11);
    const Rect list = placeAt(screen, "list").screenBounds();
    const float gap = placeAt(screen, "viewBar").screenBounds().y - list.top();
    EXPECT_GE(gap, 0);
    tap(placeAt(screen, "pageTabs/page2"));
    wait(0.1F);
    ASSERT_FALSE(placeAt(screen, "viewBar").isVisible());
    const Rect history = placeAt(screen, "list").screenBounds();
    EXPECT_NEAR(history.top(), placeAt(screen, "pageTabs").screenBounds().y - gap, 0.01F)
        << "the list takes their room";
    EXPECT_NEAR(history.y, list.y, 0.01F);
    pop.onClosePopDialog(screen::ActivityneiEx);
    wait(1);

    pop.onShowPopDialog(screen::ActivityneiEx, ActivityArgs{.id = 6});
    wait(1);
    ASSERT_NE(pop.getDialog(screen::ActivityneiEx), nullptr);
    Widget& arena = *pop.getDialog(screen::ActivityneiEx);
    record(6, 35);
    ASSERT_TRUE(placeAt(arena, "shortBar").isVisible());
    EXPECT_FALSE(placeAt(arena, "pageTabs").isVisible());
    EXPECT_NEAR(placeAt(arena, "list").screenBounds().top(), placeAt(arena, "shortBar").screenBounds().y - gap, 0.01F)
        << "right under the short bar";
}

// A contest across servers lists its group's servers from the last at the top down to the first, right over the
// prizes' title.
TEST_P(EventsGeometry, TheGroupsServersStandLastFirstOverTheTitle) {
    dd.ActiveInfo = tables::ActiveInfo();
    const Seconds now = getServerTime();
    dd.ActiveInfo.upsert("realId", 7)
        .set("type", 1)
        .set("id", 11)
        .set("iskua", 1)
        .set("startTime", now - 60)
        .set("endTime", now + 3600);
    pop.onShowPopDialog(screen::ActivityneiEx, ActivityArgs{.id = 7, .iskua = 1});
    wait(1);
    ASSERT_NE(pop.getDialog(screen::ActivityneiEx), nullptr);
    Widget& screen = *pop.getDialog(screen::ActivityneiEx);
    Message record(0x1057, Code(0), Long(7), Long(11), Long(now - 60), Long(now + 3600), Long(7), Long(1));
    record.addZeros(3).add(Long(now - 60), Long(now + 7200), SuperLong{12}, Long(3), Long(15), SuperLong{900}, Long(2),
                           Long(4), Long(1));
    record.addZeros(8).add(Long(3));
    for (const Long server : {21, 22, 23}) record.add(Long(server - 20), server, SuperLong{100}).addZeros(8);
    pump(record);
    wait(0.1F);
    tap(placeAt(screen, "viewBar/viewTabs/view3"));
    wait(0.1F);
    // The info block, then the servers' box.
    Widget* box = static_cast<RowTable&>(placeAt(screen, "list")).findRow(1);
    ASSERT_TRUE(box);
    ASSERT_EQ(box->name(), "helpBox");
    const auto& lines = box->children();
    ASSERT_EQ(lines.size(), 4U);
    for (std::size_t n = 0; n < 3; ++n) {
        EXPECT_EQ(static_cast<const Widget&>(*lines[n]).findChild<Widget>("text")->text(), KauServerName(23 - Long(n)));
        EXPECT_GT(lines[n]->screenBounds().y, lines[n + 1]->screenBounds().top() - 0.01F) << "line " << n;
    }
}

// The festive tower's tip: its pointer 30 over the middle of the stage's drop that it explains.
TEST_P(EventsGeometry, TheFestiveTowersTipStands30OverItsItem) {
    Widget& screen = open(screen::TowerXmas);
    // The tower's state: nothing fought in the easy difficulty.
    pump(Message(0x111f, Code(0), Long(0), Long(0), Long(0), Long(0), Long(0), Long(1), Long(0), Long(0), Long(0),
                 Long(0), Long(0), Long(0), Long(0), Long(0), Long(0), Long(0), Long(0)));
    wait(0.1F);
    tap(placeAt(screen, "chapterView/stageArea/#1/stage1"));
    wait(0.5F);
    const Node& drop = screen.child("pop1/drop1");
    tap(drop);
    const Node& bubble = screen.child("bubble");
    ASSERT_TRUE(bubble.isVisible());
    const Vec2 pointer = bubble.toScreen({bubble.anchor().x * bubble.size().width, 0});
    const Rect item = drop.screenBounds();
    EXPECT_NEAR(pointer.x, item.centre().x, 0.01F);
    EXPECT_NEAR(pointer.y, item.centre().y + 30, 0.01F) << "at height " << height();
    EXPECT_EQ(bubble.size().width, 360);
    // Its pointer at a fifth of its width for an item left of 300, four fifths right of 550, else in the middle.
    const float x = item.centre().x;
    EXPECT_EQ(bubble.anchor().x, x < 300 ? 0.2F : x > 550 ? 0.8F : 0.5F) << "for an item at x " << x;
}

// The festive tower's road stretches with the screen, and its stages keep their places on it: each stands at the same
// share of the chapter view's height (800, 640, 460 and 300 of 962 at 1280), and the arrows at 420 of 962.
TEST_P(EventsGeometry, TheFestiveTowersStagesStandAtSharesOfTheRoad) {
    Widget& screen = open(screen::TowerXmas);
    pump(Message(0x111f, Code(0), Long(0), Long(0), Long(0), Long(0), Long(0), Long(1), Long(0), Long(0), Long(0),
                 Long(0), Long(0), Long(0), Long(0), Long(0), Long(0), Long(0), Long(0)));
    wait(0.1F);
    const Rect view = screen.child("chapterView").screenBounds();
    const auto downTheView = [&](const char* path) {
        return (view.top() - placeAt(screen, path).screenBounds().centre().y) / view.height;
    };
    const std::pair<const char*, float> marks[] = {{"chapterView/stageArea/#1/stage1", 800},
                                                   {"chapterView/stageArea/#1/stage2", 640},
                                                   {"chapterView/stageArea/#1/stage3", 460},
                                                   {"chapterView/stageArea/#1/stage4", 300},
                                                   {"chapterView/left", 420},
                                                   {"chapterView/right", 420}};
    for (const auto& [path, at1280] : marks)
        EXPECT_NEAR(downTheView(path), at1280 / 962, 0.001F) << path << " at height " << height();
}

// The festive tower's four panels each lie on a shade over all of the screen under the top bar, the box in its middle.
TEST_P(EventsGeometry, TheFestiveTowersPanelsShadeAllUnderTheBar) {
    Widget& screen = open(screen::TowerXmas);
    const float under = float(height()) - 105;
    for (const char* panel : {"pop1", "pop2", "win", "lose"}) {
        expectPlacesIn(screen, {{panel, {0, 0, 720, under}}});
        const Rect box = screen.child(panel).children().front()->screenBounds();
        EXPECT_NEAR(box.centre().y, under / 2, 0.5F) << panel << " at height " << height();
    }
}

// A view shows its own blocks only: the player's points, for a level that no stage row covers, have no prizes under
// them, not those of the ranking shown before.
TEST_P(EventsGeometry, TheRankedViewsShowOnlyTheirOwnBlocks) {
    dd.ActiveInfo = tables::ActiveInfo();
    const Seconds now = getServerTime();
    dd.ActiveInfo.upsert("realId", 7)
        .set("type", 1)
        .set("id", 11)
        .set("startTime", now - 60)
        .set("endTime", now + 3600);
    pop.onShowPopDialog(screen::ActivityneiEx, ActivityArgs{.id = 7});
    wait(1);
    ASSERT_NE(pop.getDialog(screen::ActivityneiEx), nullptr);
    Widget& screen = *pop.getDialog(screen::ActivityneiEx);
    Message record(0x1057, Code(0), Long(1), Long(11), Long(now - 60), Long(now + 3600), Long(7), Long(0));
    record.addZeros(3).add(Long(now - 60), Long(now + 7200), SuperLong{12}, Long(3), Long(0), SuperLong{900}, Long(2),
                           Long(0), Long(0));
    record.addZeros(8).add(Long(0));
    pump(record);
    wait(0.1F);
    auto& list = static_cast<RowTable&>(placeAt(screen, "list"));
    const auto blocks = [&] {
        std::vector<std::string> shown;
        for (int row = 0; row < list.rowCount(); ++row) {
            const Widget* block = list.findRow(row);
            shown.push_back(block ? block->name() : "?");
        }
        return shown;
    };
    const std::vector<std::string> points{"infoBlock", "progressBlock", "helpBox"};
    EXPECT_EQ(blocks(), points);
    tap(placeAt(screen, "viewBar/viewTabs/view2"));
    wait(0.1F);
    EXPECT_EQ(blocks(), (std::vector<std::string>{"infoBlock", "rewardBox"}));
    tap(placeAt(screen, "viewBar/viewTabs/view1"));
    wait(0.1F);
    EXPECT_EQ(blocks(), points);
    pop.onClosePopDialog(screen::ActivityneiEx);
    wait(1);
}

// The tower's mall strip under the title bar: a live offer 90 right of the one before, in a content 100 high and 90
// wide for each, less the last gap (never narrower than the strip).
TEST_P(EventsGeometry, TheTowersOffersStand90Apart) {
    dd.myEvtMall = tables::myEvtMall();
    const Seconds now = getServerTime();
    dd.myEvtMall.upsert("id", 7).set("latetime", now + 600);
    dd.myEvtMall.upsert("id", 8).set("latetime", now - 1);  // expired: no icon, no room
    dd.myEvtMall.upsert("id", 9).set("latetime", now + 900);
    Widget& screen = open(screen::towerfight);
    wait(1);  // the strip follows the offers once a second
    auto& strip = screen.child<RowTable>("mall");
    EXPECT_EQ(strip.innerSize().height, 100);
    EXPECT_EQ(strip.innerSize().width, std::max(strip.size().width, 2 * 90.0F - 2)) << "two live offers, or the view";
    for (int id = 10; id < 17; ++id) dd.myEvtMall.upsert("id", id).set("latetime", now + 600);
    wait(1);
    EXPECT_EQ(strip.innerSize().width, 9 * 90 - 2) << "nine live offers";
    expectPlaces(strip.innerContainer(), {{"@1", {0, 0, 88, 100}}, {"@2", {90, 0, 88, 100}}});
    EXPECT_EQ(strip.rowCount(), 9) << "the expired one takes no room";
    // One that runs out leaves on the next beat, and those after it move up.
    dd.myEvtMall.upsert("id", 7).set("latetime", now);
    passSeconds(1);
    wait(1);
    EXPECT_EQ(strip.rowCount(), 8);
    expectPlaces(strip.innerContainer(), {{"@1", {0, 0, 88, 100}}});
    // The strip stands 100 high right under the title bar, on H − 205, where an offer let go flies to.
    EXPECT_EQ(strip.screenBounds(), (Rect{16, float(height()) - 205, 688, 100}));
}

// The tower climb's moves: an offer let go flies from the screen's middle at 1.6, 30 up in 0.1 s, then into the strip
// at (360, H − 205); a beaten troop's copy at 1.5 rises 40 from where it stood in 1 s; a step lurches the background
// forward to 1.2, 1.4 and 1.6 and back to 1.0, 1.2 and 1.4 before it snaps home.
TEST_P(EventsGeometry, TheTowerClimbsFlightsAndZoomsGoWhereTheyShould) {
    dd.myEvtMall = tables::myEvtMall();
    const Seconds now = getServerTime();
    Widget& screen = open(screen::towerfight);
    // An offer granted while the climb is open shows at once.
    const PropRow* item = dd.cfgProp.find(1016);
    ASSERT_TRUE(item);
    pump(Message(0x1000001e, Long(0), Long(1), Long(1), Long(7), Long(now + 600), Long(200), Long(100), Long(5),
                 Long(item->name), Long(0), Long(0), FixedText{"1^1016^1", 128}));
    wait(1);
    ASSERT_TRUE(pop.isShowing(screen::SurpriseRecharge));
    Node& effects = hudLayers().layer(HudLayers::Layer::Effect);
    const std::size_t before = effects.children().size();
    director().backKey.emit();
    ASSERT_EQ(effects.children().size(), before + 1);
    const Ref<Node> flyer = effects.children().back();  // held, as it goes once it lands
    const auto at = [&] { return effects.toScreen(flyer->position()); };
    const float h = float(height());
    EXPECT_EQ(at(), (Vec2{360, h / 2}));
    EXPECT_FLOAT_EQ(flyer->scale(), 1.6F);
    wait(0.1F);
    EXPECT_NEAR(at().y, h / 2 + 30, 0.5F);
    wait(0.8F);
    EXPECT_NEAR(at().x, 360, 0.5F);
    EXPECT_NEAR(at().y, h - 205, 0.5F);
    wait(0.2F);

    // A troop on the step, then beaten.
    const auto climb = [&](Long state) {
        pump(Message(0x10000027, Long(0), Long(10), Long(5), Long(now), Long(2), Long(1), state, Long(2), Long(15001)));
        wait(0.1F);
    };
    climb(1);
    const Node& npc = screen.child("view/npcPanel/npc");
    ASSERT_TRUE(npc.isVisible());
    const Vec2 stood = npc.screenBounds().centre();
    // It breathes, to 1.5 over 2 s and back to 1.2.
    float least = 2, most = 0;
    wait(2.1F);
    for (int frame = 0; frame < 300; ++frame) {
        step();
        least = std::min(least, npc.scale());
        most = std::max(most, npc.scale());
    }
    EXPECT_NEAR(most, 1.5F, 0.01F);
    EXPECT_NEAR(least, 1.2F, 0.01F);
    Node& panel = *npc.parent();
    const std::size_t parts = panel.children().size();
    climb(2);
    ASSERT_EQ(panel.children().size(), parts + 1);
    const Ref<Node> ghost = panel.children().back();  // held, as it goes once it has risen
    EXPECT_FLOAT_EQ(ghost->scale(), 1.5F);
    EXPECT_NEAR(ghost->screenBounds().centre().x, stood.x, 0.01F) << "where the troop stood";
    EXPECT_NEAR(ghost->screenBounds().centre().y - stood.y, 4, 0.5F) << "a tenth of the way after 0.1 s";
    wait(0.8F);
    EXPECT_NEAR(ghost->screenBounds().centre().y - stood.y, 36, 0.5F) << "nine tenths of the way after 0.9 s";
    wait(2);

    Node& back = screen.child("view/back");
    const Vec2 home = back.position();
    hideWating();  // the climb's first request has no answer here
    tap(screen.child("view/touchArea"));
    float widest = 1;
    for (int frame = 0; frame < 150; ++frame) {
        step();
        widest = std::max(widest, back.scale());
    }
    EXPECT_NEAR(widest, 1.6F, 0.01F);
    EXPECT_FLOAT_EQ(back.scale(), 1);
    EXPECT_EQ(back.position(), home);
}

// The word game: 105 of title, a card of 240 and rules of 250 over a list 700 wide of what is left; words 170 apart
// from the top, highest first, and a tapped word's packet 110 high under it, lowering the words below.
TEST_P(EventsGeometry, TheWordGamesRowsStand170Apart) {
    Widget& screen = open(screen::hechengex);
    auto& list = screen.child<RowTable>("list");
    const float view = heightMinus(595);
    expectPlacesIn(screen, {{"list", {10, 0, 700, view}}});
    // Rows from the top: the words 5524 down to 5521, and the packet under a chosen one.
    const auto top = [&](int row) { return list.findCell(row)->bounds().top(); };
    const auto named = [&](int row) { return list.findRow(row)->name(); };
    float content = list.innerSize().height;
    EXPECT_EQ(content, std::max(view, 4 * 170.0F));
    EXPECT_EQ(top(0), content);
    EXPECT_EQ(top(1), content - 170);
    EXPECT_EQ(top(3), content - 3 * 170);

    tap(*list.findRow(1));
    wait(0.5F);
    content = list.innerSize().height;
    EXPECT_EQ(content, std::max(view, 4 * 170.0F + 110));
    EXPECT_EQ(named(2), "bubble");
    EXPECT_EQ(top(2), content - 2 * 170) << "the packet under its word";
    EXPECT_EQ(list.findCell(2)->size().height, 110);
    EXPECT_EQ(named(3), "word");
    EXPECT_EQ(top(3), content - 2 * 170 - 110);

    // The bottom word's packet comes last; where it would end under the list's foot the list rises by as much in
    // 0.3 s, so that it shows whole.
    tap(*list.findRow(1));
    wait(0.5F);
    EXPECT_EQ(list.rowCount(), 4) << "the packet closed";
    EXPECT_EQ(list.offset().y, view - std::max(view, 4 * 170.0F)) << "the list at its top";
    tap(*list.findRow(3));
    wait(0.1F);
    EXPECT_EQ(named(4), "bubble");
    EXPECT_EQ(top(4), std::max(view, 4 * 170.0F + 110) - 4 * 170) << "the packet under the last word";
    const float risen = list.offset().y;
    wait(0.3F);
    EXPECT_EQ(list.offset().y, 0) << "the packet's foot on the list's";
    if (view < 4 * 170.0F + 110) {
        EXPECT_LT(risen, 0) << "still rising after 0.1 s";
    }
}

// The rebate takes a taller phone's room: its banner grows, with its bag drawn as large as the banner leaves under the
// event's name, and the coins over what comes back take a share of the page below, so that little of the
// screen under the title bar shows nothing.
TEST_P(EventsGeometry, TheRebateGivesATallerPhonesRoomToItsPictures) {
    Widget& screen = open(screen::ActivityneiExx);
    const Rect banner = screen.child("banner").screenBounds(), bag = screen.child("banner/bag").screenBounds();
    EXPECT_GE(banner.height, 0.3F * heightMinus(105) - 30) << "at height " << height();
    EXPECT_FLOAT_EQ(bag.height, banner.height - 84);
    EXPECT_GE(std::min(bag.width, bag.height), 0.6F * banner.height) << "at height " << height();
    EXPECT_LE(bag.top(), screen.child("banner/name").screenBounds().y) << "the bag under the name";
    EXPECT_GE(screen.child("info/coins").size().height, 0.16F * float(height())) << "at height " << height();
    EXPECT_LE(emptyShare(*screen.child("banner").parent()), 0.32F) << "at height " << height();
    EXPECT_EQ(softEmoji(screen), std::vector<std::string>()) << "at height " << height();
}

INSTANTIATE_TEST_SUITE_P(Phones, EventsGeometry, testing::ValuesIn(kPhoneHeights));

}  // namespace
}  // namespace qelt::test
