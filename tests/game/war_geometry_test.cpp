// Where the alliance-war screens stand, at both phone heights: the numbers they keep whatever their look.
#include "app/screens/screens.h"
#include "engine/ui/label.h"
#include "engine/ui/list_view.h"
#include "framework/screens/buildings.h"
#include "framework/screens/war.h"
#include "framework/wating_layer.h"
#include "game/kit/row_table.h"
#include "game/pve/pve_layer.h"
#include "message/events/strongholds.h"
#include "message/fight_report.h"
#include "message/hero_message.h"
#include "message/union_war_message.h"
#include "state/tables/tables.h"
#include "tests/game/geometry.h"
#include "tests/game/screen_geometry.h"

namespace qelt::test {
namespace {

class WarGeometry : public ScreensAtPhoneHeights {
protected:
    // The fight popup of city zombie 1, a Runner.
    Widget& openZombieFight() {
        auto enemy = std::make_shared<std::map<int, PveEnemy>>();
        (*enemy)[1] = PveEnemy{.name = "Runner", .tips = "", .image = 1};
        return open(screen::pve, PveArgs{.zombie = 1, .enemy = enemy});
    }

    // Heroes 41, 42, … of kinds 1, 2, …, at home at level 5 with whole health.
    static void addReadyHeroes(std::initializer_list<int> hids) {
        for (const int hid : hids) {
            dd.heros.upsert("hid", hid)
                .set("id", hid - 40)
                .set("level", 5)
                .set("status", 0)
                .set("PVEHpMax", 100)
                .set("PVEHpNow", 100)
                .set("PVEHpTime", getServerTime());
        }
    }
};

// The rules, the strongholds, the district core and the sentry tower take the whole screen; the arena's list ends on
// its sign-up bar at the foot, the other rules' fill the screen under the title bar.
TEST_P(WarGeometry, TheWarScreensTakeTheWholeScreen) {
    const Rect whole{kAny, kAny, 720, float(height())};
    for (const RulesPage page : {RulesPage::Stronghold, RulesPage::CrossServer, RulesPage::RoomStronghold}) {
        Widget& rules = open(screen::StrongholdInfoShow, page);
        const float bar = page == RulesPage::CrossServer ? rules.child("oper").size().height : 0;
        expectPlacesIn(rules,
                       {{"", {0, 0, 720, float(height())}}, {"scrollview", {0, bar, 720, heightMinus(105) - bar}}});
        close(screen::StrongholdInfoShow);
    }
    expectPlaces(open(screen::StrongTower, SentryTowerArgs{.cid = 1, .district = 1}), {{"", whole}});
    close(screen::StrongTower);
    expectPlaces(open(screen::StrongholdInfoEEX, DistrictCoreArgs{.core = 1, .cid = 1}), {{"", whole}});
    close(screen::StrongholdInfoEEX);
    expectPlaces(open(screen::StrongholdInfo, 1), {{"", whole}});
}

// The rules behind the help button of the sentry tower, the district core and a stronghold: the shade covers the
// whole screen, title bar included, at once, and the box rises into its middle.
TEST_P(WarGeometry, AHelpBoxStandsInTheMiddleOfAWholeScreenShade) {
    const auto check = [&](Widget& screen) {
        SCOPED_TRACE(screen.name());
        tap(screen.child<Widget>("info/help"));
        wait(0.1F);
        expectPlacesIn(screen, {{"pop", {0, 0, 720, float(height())}}});
        wait(0.5F);
        const Node& shade = screen.child("pop");
        expectPlacesIn(screen, {{"pop", {0, 0, 720, float(height())}}});
        EXPECT_EQ(screen.child("pop/view").screenBounds().centre(), shade.screenBounds().centre());
    };
    check(open(screen::StrongTower, SentryTowerArgs{.cid = 1, .district = 1}));
    close(screen::StrongTower);
    check(open(screen::StrongholdInfoEEX, DistrictCoreArgs{.core = 1, .cid = 1}));
    close(screen::StrongholdInfoEEX);
    check(open(screen::StrongholdInfo, 1));
}

// A fight's participants: a list of 720 by H − 110 from the bottom; an entry 690 by 136 closed, 15 in, and open its
// header 136, the troops' title 58, 54 a kind, and for an attacker the items' and the resources' rows of 150.
TEST_P(WarGeometry, AParticipantsEntryIsTheSumOfItsParts) {
    FightReport report;
    report.A.info = {{.type = FightParticipant::Type::Player, .id = 11, .name = "Aldric", .ico = 1001}};
    report.B.info = {{.type = FightParticipant::Type::Player, .id = 21, .name = "Brenna", .ico = 1002}};
    report.amyInfo = {{11, 1, 100, 10, 5}, {11, 2, 50, 5, 1}, {11, 3, 20, 2, 0}, {21, 1, 80, 8, 4}};
    report.resInfo = {{11, GiftKind::Item, 1001, 2}};
    Widget& screen = open(screen::fightShowOthers, report);
    // The holder of a participant's row, which is tagged as the row was; its entry fills it.
    const auto entry = [&](int tag) -> Widget& { return screen.child("list").child<Widget>(Tag(tag)); };
    const auto header = [&](int tag) -> Widget& { return entry(tag).child<Widget>("entry/header"); };
    expectPlaces(screen, {{"", {kAny, kAny, 720, float(height())}}, {"list", {0, 0, 720, heightMinus(110)}}});
    expectPlaces(entry(1), {{"", {15, kAny, 690, 136}}});
    tap(header(1).child("open"));
    wait(0.2F);
    expectPlaces(entry(1),
                 {{"", {kAny, kAny, 690, 136 + 58 + 3 * 54 + 150 + 150}}, {"entry/header", {0, kAny, 690, 136}}});
    tap(header(101).child("open"));
    wait(0.2F);
    expectPlaces(entry(101), {{"", {kAny, kAny, 690, 136 + 58 + 54}}});
    tap(header(1).child("closeBtn"));
    wait(0.2F);
    expectPlaces(entry(1), {{"", {kAny, kAny, 690, 136}}});
}

// The joint-operations centre: the building menu's room less 184.
TEST_P(WarGeometry, TheJointOperationsCentreIsTheMenusRoomLess184) {
    constexpr int kPlot = 104;
    build(kPlot, building::JointOperations, 10);
    openPlot(kPlot);
    Widget* centre = pop.getDialog(screen::warHouse);
    ASSERT_NE(centre, nullptr);
    expectPlaces(*centre, {{"", {kAny, kAny, 720, heightMinus(214 + 184)}}});
}

// An alliance rank from the server as wide as ten digits widens its badge rather than spilling out of it.
TEST_P(WarGeometry, AWarRowsRankBadgeGrowsWithItsNumber) {
    constexpr int kPlot = 104;
    build(kPlot, building::JointOperations, 10);
    dd.myUnionBattle.upsert("attackUid", 7).set("type", 1).set("unionOffical", 2'147'483'647);
    openPlot(kPlot);
    Widget* centre = pop.getDialog(screen::warHouse);
    ASSERT_NE(centre, nullptr);
    auto& office = centre->child<RowTable>("wars").findRow(0)->child<Label>("office");
    wait(0.1F);
    EXPECT_EQ(office.text(), "2147483647");
    EXPECT_FALSE(office.spills());
    EXPECT_GE(office.bounds().width, 44);
}

// A rally's screen is 214 shorter than the screen. Its slots: the leader's keeps its room for the reinforcement line;
// every slot after it, a member's, a free one or the locked one, takes the compact 170.
TEST_P(WarGeometry, ARallysSlotsAfterTheFirstAre170High) {
    Widget& rally = open(screen::warhouseinfo, RallyArgs{.leader = kUid, .warType = 1, .name = "Varga"});
    const Seconds now = getServerTime();
    const auto member = [](Id uid, const char* name) {
        std::vector<Field> fields{Field(uid), Field(FixedText{name, 15}), Field(1001), Field(0),
                                  Field(0),   Field(FixedText{"", 15}),   Field(0),    Field(0)};
        for (int i = 0; i < 24; ++i) fields.push_back(Field(i == 0 ? 500 : 0));
        for (int i = 0; i < 6; ++i) fields.push_back(Field(0));
        fields.push_back(Field(5));
        return fields;
    };
    receive(Qmb_getUnionWarInfo, 0, 1, 123400, 1, now - 60, now + 600, 1000, 5000, 3, 0, 12000, 2, member(kUid, "Lord"),
            member(9, "Ann"));
    wait(0.2F);
    expectPlaces(rally, {{"", {kAny, kAny, 720, heightMinus(214)}}});
    const float first = placeAt(rally, "contain2/listcontain/#1").bounds().height;
    EXPECT_GT(first, 170);
    expectPlaces(rally, {{"contain2/listcontain/#2", {kAny, kAny, kAny, 170}},
                         {"contain2/listcontain/#3", {kAny, kAny, kAny, 170}},
                         {"contain2/listcontain/#4", {kAny, kAny, kAny, 170}}});
}

// A rally has at most 25 places: a reply that says more are open (a wild count) builds no more than that.
TEST_P(WarGeometry, AWildOpenedCountBuildsNoMoreThanARallysPlaces) {
    Widget& rally = open(screen::warhouseinfo, RallyArgs{.leader = kUid, .warType = 1, .name = "Varga"});
    const Seconds now = getServerTime();
    receive(Qmb_getUnionWarInfo, 0, 1, 123400, 1, now - 60, now + 600, 1000, 5000, 40, 0, 12000, 0);
    wait(0.2F);
    EXPECT_EQ(rally.child<RowTable>("contain2/listcontain").rowCount(), 25);
}

// A member's soldier view: its icons in three columns centred 125, 360 and 595 from the area's left edge, in rows
// 280 apart from the top; the area 296 high for one row and 579 for more, the view 100 higher, and 120 more with its
// action bar, which a garrison's own member gets. The view rises from under the screen's foot in 0.5 s.
TEST_P(WarGeometry, ASoldierViewsIconsStandInColumnsOf235AndRowsOf280) {
    const auto detail = [&](WarStatus status) {
        const Seconds now = getServerTime();
        const auto member = [](Id uid, const char* name, Id hero, int kinds) {
            std::vector<Field> fields{Field(uid), Field(FixedText{name, 15}), Field(1001), Field(0),
                                      Field(0),   Field(FixedText{"", 15}),   Field(hero), Field(hero > 0 ? 12 : 0)};
            for (int i = 0; i < 24; ++i) fields.push_back(Field(i < kinds ? 500 : 0));
            for (int i = 0; i < 6; ++i) fields.push_back(Field(0));
            fields.push_back(Field(5));
            return fields;
        };
        receive(Qmb_getUnionWarInfo, 0, 1, 123400, int(status), now - 60, now + 600, 1000, 5000, 3, 0, 12000, 2,
                member(kUid, "Lord", 1, 1), member(9, "Ann", 0, 7));
        wait(0.2F);
    };
    Widget& rally = open(screen::warhouseinfo, RallyArgs{.leader = kUid, .warType = 1, .name = "Varga"});
    detail(WarStatus::Gathering);
    const auto viewOf = [&](int slot) -> const Widget& {
        tap(rally.child<RowTable>("contain2/listcontain").findRow(slot - 1)->child("infobtn"));
        wait(0.6F);
        return rally.child<Widget>("armyInfo/view");
    };
    const Widget& view = viewOf(1);  // the hero and one kind: one row
    const Node& grid = placeAt(view, "list/grid");
    const auto middle = [&](int icon) { return placeAt(grid, fmt::format("#{}", icon)).bounds().centre(); };
    expectPlaces(view, {{"list", {kAny, kAny, 720, 296}}});
    EXPECT_FLOAT_EQ(view.size().height, 296 + 100);
    EXPECT_FLOAT_EQ(middle(1).x, 125);
    EXPECT_FLOAT_EQ(middle(2).x, 360);
    tap(rally.child("armyInfo/view/close"));
    wait(0.2F);

    ASSERT_FALSE(rally.child("armyInfo").isVisible());
    // It rises from under the screen's foot to stand on it in 0.5 s.
    tap(rally.child<RowTable>("contain2/listcontain").findRow(1)->child("infobtn"));
    EXPECT_LT(view.position().y, -view.size().height / 2) << "a frame after the tap, still mostly under the foot";
    wait(0.5F);
    EXPECT_EQ(view.position(), (Vec2{0, 0}));
    tap(rally.child("armyInfo/view/close"));
    wait(0.2F);
    viewOf(2);  // seven kinds: three rows
    ASSERT_EQ(view.child<Widget>("num_text").text(), "3,500");
    expectPlaces(view, {{"list", {kAny, kAny, 720, 579}}});
    EXPECT_FLOAT_EQ(view.size().height, 579 + 100);
    EXPECT_FLOAT_EQ(middle(3).x, 595);
    EXPECT_FLOAT_EQ(middle(1).y - middle(4).y, 280);
    EXPECT_FLOAT_EQ(middle(4).y - middle(7).y, 280);
    EXPECT_FLOAT_EQ(grid.size().height - placeAt(grid, "#1").bounds().top(), 0) << "the first row at the top";
    tap(rally.child("armyInfo/view/close"));
    wait(0.2F);

    detail(WarStatus::Garrison);
    viewOf(1);
    EXPECT_TRUE(view.child("oper").isVisible());
    expectPlaces(view, {{"list", {kAny, kAny, 720, 296 + 120}}, {"oper", {kAny, 0, kAny, 120}}});
    EXPECT_FLOAT_EQ(view.size().height, 296 + 120 + 100);
    EXPECT_GE(placeAt(grid, "#2").screenBounds().y, view.child("oper").screenBounds().top()) << "clear of the bar";
    tap(rally.child("armyInfo/view/close"));
    wait(0.2F);
    viewOf(2);  // not the player's: no bar
    EXPECT_FALSE(view.child("oper").isVisible());
    expectPlaces(view, {{"list", {kAny, kAny, 720, 579}}});
}

// A district core's garrison: a member's entry 180 high closed, and 180 a line of five kinds more open.
TEST_P(WarGeometry, ACoresMemberOpensBy180ALine) {
    Widget& core = open(screen::StrongholdInfoEEX, DistrictCoreArgs{.core = 20, .cid = 1});
    std::vector<Field> soldiers(24, Field(0));
    for (const std::size_t kind : {0U, 1U, 2U, 3U, 4U, 5U, 6U}) soldiers[kind] = Field(10);  // b1 to b6 and q1
    const std::vector<Field> alliance{Field(2), Field(FixedText{"ABC", 3}), Field(FixedText{"Allies", 15}), Field(6)};
    receive(Qmv_GetLCStrongholdG2Detail, 0, 20, 3, 2000, alliance, 1000, 1, 0, 40, 50, 60, 1, 8, FixedText{"Bo", 15}, 1,
            10, 20, FixedText{"", 15}, 2, 9, soldiers, std::vector<Field>(6, Field(0)), 5);
    wait(0.2F);
    const auto member = [&]() -> Widget& { return *core.child<RowTable>("list").findRow(1); };
    expectPlaces(member(), {{"", {kAny, kAny, kAny, 180}}});
    tap(member().child("item/down"));
    wait(0.2F);
    expectPlaces(member(), {{"", {kAny, kAny, kAny, 3 * 180}}, {"item", {kAny, 2 * 180, kAny, 180}}});
    tap(member().child("item/up"));
    wait(0.2F);
    expectPlaces(member(), {{"", {kAny, kAny, kAny, 180}}});
}

// A district core's list fills the room between its info bar and the garrison's bottom bar, and takes the bar's room
// too on the technology tab, where the bar goes.
TEST_P(WarGeometry, ACoresListTakesTheBottomBarsRoomWhenTheBarGoes) {
    Widget& core = open(screen::StrongholdInfoEEX, DistrictCoreArgs{.core = 20, .cid = 1});
    const std::vector<Field> alliance{Field(2), Field(FixedText{"ABC", 3}), Field(FixedText{"Allies", 15}), Field(6)};
    receive(Qmv_GetLCStrongholdG2Detail, 0, 20, 3, 2000, alliance, 1000, 0, 0, 40, 50, 60, 0);
    wait(0.2F);
    const auto box = [&](std::string_view path) { return core.child(path).bounds(); };
    const float gap = box("info").y - box("list").top();
    EXPECT_GE(gap, 0);
    EXPECT_FLOAT_EQ(box("list").y - box("oper").top(), gap);
    tap(placeAt(core, "topNavi/navi2"));
    wait(0.2F);
    ASSERT_FALSE(core.child("oper").isVisible());
    EXPECT_FLOAT_EQ(box("info").y - box("list").top(), gap);
    EXPECT_LT(box("list").y, box("oper").top()) << "the list reaches down into the bar's room";
    EXPECT_FLOAT_EQ(box("list").y, box("oper").y);
}

// A technology's detail: the shade shows at once, and the panel rises into its place from its own height under it
// in 0.3 s, each time it opens.
TEST_P(WarGeometry, ACoresTechnologyPanelRisesOverItsShade) {
    Widget& core = open(screen::StrongholdInfoEEX, DistrictCoreArgs{.core = 20, .cid = 1});
    const std::vector<Field> alliance{Field(2), Field(FixedText{"ABC", 3}), Field(FixedText{"Allies", 15}), Field(6)};
    receive(Qmv_GetLCStrongholdG2Detail, 0, 20, 3, 2000, alliance, 1000, 0, 0, 40, 50, 60, 0);
    wait(0.2F);
    tap(placeAt(core, "topNavi/navi2"));
    receive(Qmv_LCStrongholdG2TechAction, 0, 0, 20, 0, 0, 500, 2, 1, 3, 40, 100, 15, 20, 2, 1, 10, 100, 20, 25);
    wait(0.2F);
    const Node& shade = core.child("masking");
    const Node& panel = core.child("masking/utecinfo");
    const Vec2 shadeAt = shade.position();
    const Vec2 middle = shade.size().centre();
    for (const int opening : {1, 2}) {
        SCOPED_TRACE(opening);
        tap(core.child<RowTable>("list").findRow(1)->child("item/down"));
        ASSERT_TRUE(shade.isVisible());
        EXPECT_LT(panel.screenBounds().top(), shade.toScreen(middle).y) << "it starts low";
        wait(0.4F);
        EXPECT_EQ(shade.position(), shadeAt) << "the shade does not move";
        EXPECT_EQ(panel.bounds().centre(), middle) << "the panel ends in the middle of the shade";
        tap(core.child<Widget>("masking/utecinfo/shut"));
        wait(0.2F);
        EXPECT_FALSE(shade.isVisible());
    }
}

// A stronghold in a cross-server room has no tabs: its header and list move up into their place.
TEST_P(WarGeometry, AStrongholdInARoomMovesItsHeaderIntoTheTabsPlace) {
    Widget& home = open(screen::StrongholdInfo, 21);
    const float tabsTop = home.child("topNavi").bounds().top();
    const float infoTop = home.child("info").bounds().top(), listTop = home.child("list").bounds().top();
    ASSERT_LT(infoTop, tabsTop);
    close(screen::StrongholdInfo);
    dd.KSRoom = 7;
    Widget& room = open(screen::StrongholdInfo, 21);
    ASSERT_FALSE(room.child("topNavi").isVisible());
    EXPECT_FLOAT_EQ(room.child("info").bounds().top(), tabsTop);
    EXPECT_FLOAT_EQ(room.child("list").bounds().top(), listTop + (tabsTop - infoTop));
    dd.KSRoom = 0;
}

// A zombie's fight popup covers the screen; a reward's tip has its lower left corner 200 right of and 130 above the
// reward's, clear of the list's heading, and is held inside the screen where that would cut it.
TEST_P(WarGeometry, AZombiesRewardTipStandsBesideItsReward) {
    dd.myZombie = tables::myZombie();
    dd.myZombie.upsert("id", 1)
        .set("info", 1)
        .set("level", 5)
        .set("show", std::string_view("1^20101^2|1^20102^1|1^20103^1"));
    Widget& popup = openZombieFight();
    expectPlacesIn(popup, {{"", {0, 0, 720, float(height())}}});
    auto& rewards = popup.child<Widget>("choose/rewards");
    ASSERT_GE(rewards.content().children().size(), 2U);
    popup.child<Label>("choose/rewardsTitle").setText("Possible rewards");  // as wide as it reads in English
    for (const std::size_t at : {1U, 2U}) {
        auto& slot = static_cast<Widget&>(placeAt(rewards, "#" + std::to_string(at)));
        tap(slot);
        const Widget& tip = popup.child<Widget>("tip1");
        ASSERT_TRUE(tip.isVisible());
        Vec2 want = popup.toLocal(slot.toScreen(Vec2{0, 0})) + Vec2{200, 130} +
                    Vec2{tip.size().width / 2, tip.size().height / 2};
        want.x = std::min(want.x, 720 - tip.size().width / 2 - 8);
        EXPECT_EQ(tip.position(), want) << "reward " << at;
        // The heading's words, from its left padding: the tip stands right of them or above them.
        const auto& heading = popup.child<Label>("choose/rewardsTitle");
        const Rect words = heading.screenBounds(), box = tip.screenBounds();
        EXPECT_TRUE(box.x >= words.x + 12 + heading.textSize().width || box.y >= words.top()) << "reward " << at;
    }
}

// A zombie's rewards stand 144 apart from the left; a locked button's label sits 12 lower than an open one's, and
// goes back up when the lock ends.
TEST_P(WarGeometry, AZombiesRewardsStand144ApartAndALockedLabelSinks) {
    const Seconds now = getServerTime();
    dd.myZombie = tables::myZombie();
    dd.myZombie.upsert("id", 1)
        .set("info", 1)
        .set("level", 5)
        .set("time", now - 100)  // given up a moment ago: the give-up button waits a day
        .set("show", std::string_view("1^20101^2|1^20102^1|1^20103^1"));
    Widget& popup = openZombieFight();
    auto& rewards = popup.child<Widget>("choose/rewards");
    const float first = placeAt(rewards, "#1").bounds().x;
    EXPECT_FLOAT_EQ(placeAt(rewards, "#2").bounds().x - first, 144);
    EXPECT_FLOAT_EQ(placeAt(rewards, "#3").bounds().x - first, 2 * 144);
    const auto labelY = [&](const char* button) {
        return popup.child(std::string("choose/") + button + "/label").position().y;
    };
    EXPECT_FLOAT_EQ(labelY("giveup"), labelY("fight") - 12);
    clock.advance(Millis(86400) * 1000);
    wait(1.1F);
    EXPECT_FLOAT_EQ(labelY("giveup"), labelY("fight"));
}

// The fight's background is a tenth wider and higher than the screen, and a blow shakes it; the chosen hero's slot
// stands at full size, the others at 0.8. A hero too weak for the zombie says so 73 right of and 98 above the middle
// of the hero's slot; the two sides slide 300 in; a won fight's drops stand 144 apart from the left.
TEST_P(WarGeometry, AZombieFightsTipsAndDropsStandByTheirSlots) {
    runPveScene();
    wait(1);
    hideWating();
    dd.myZombie.upsert("id", 1).set("info", 1).set("level", 5).set("show", std::string_view("1^20101^2"));
    addReadyHeroes({41});
    Widget& popup = openZombieFight();
    const float high = float(height());
    EXPECT_EQ(popup.child("background").size(), (Size{792, 1.1F * std::max(high, 1280.0F)}));
    // Five slots at least; the chosen hero's grows to 1, the others stay at 0.8.
    wait(0.3F);
    const auto& slots = popup.child("choose/heroes").content().children();
    ASSERT_EQ(slots.size(), 5U);
    for (const auto& slot : slots) {
        EXPECT_FLOAT_EQ(slot->scale(), slot->tag() == 41 ? 1 : 0.8F) << slot->tag();
        if (slot->tag() != 41) {
            EXPECT_LT(slot->zOrder(), popup.child("choose/heroes").content().child(Tag(41)).zOrder());
        }
    }

    tap(popup.child("choose/fight"));
    pump(Message(Qmb_hero_CityZombieFight.id, 133));
    const Widget& tip = popup.child<Widget>("weakTip");
    ASSERT_TRUE(tip.isVisible());
    const Node& slot = popup.child("choose/heroes").content().child(Tag(41));
    Vec2 want = popup.toLocal(slot.toScreen(slot.size().centre())) + Vec2{73, 98};
    want.x = std::clamp(want.x, tip.size().width / 2 + 8, 720 - tip.size().width / 2 - 8);
    EXPECT_EQ(tip.position(), want);

    tap(popup.child("choose/fight"));
    const std::vector<Long> turn{1, 100, 100, 1, 0, 60, 0, 0, 1, 0, 10, 0, 0, 90, 40};
    pump(Message(Qmb_hero_CityZombieFight.id, 0, 1, 0, 1, 41, 7, 5, 10, 0, 1, turn, 3, 1, 20101, 2, 1, 20102, 1, 1,
                 20103, 1, 100, 90, getServerTime()));
    // The two sides slide 300 in from their edges, the hero's from the left and the zombie's from the right.
    const char* const sides[] = {"heroPic", "heroSheet", "zombiePic", "zombieSheet"};
    std::vector<Vec2> starts;
    for (const char* side : sides) starts.push_back(popup.child(std::string("battle/field/") + side).position());
    // The log and its buttons start one panel-height under their place and rise into it in 0.3 s.
    const Node& detail = popup.child("battle/detail");
    EXPECT_EQ(detail.position(), (Vec2{0, -detail.size().height}));
    wait(0.1F);
    ASSERT_TRUE(popup.child("battle").isVisible());
    wait(0.5F);
    for (std::size_t n = 0; n < 4; ++n) {
        const Vec2 moved = popup.child(std::string("battle/field/") + sides[n]).position() - starts[n];
        EXPECT_EQ(moved, (Vec2{n < 2 ? 300.0F : -300.0F, 0})) << sides[n];
    }
    EXPECT_EQ(detail.position(), (Vec2{0, 0}));
    // The tap area's word pulses between 1.05 and 0.95, a tenth of a second each way.
    const Node& pulse = popup.child("battle/field/tap/label");
    float least = 2, most = 0;
    for (int frame = 0; frame < 30; ++frame) {
        step();
        least = std::min(least, pulse.scale());
        most = std::max(most, pulse.scale());
    }
    EXPECT_NEAR(most, 1.05F, 0.001F);
    EXPECT_NEAR(least, 0.95F, 0.001F);
    // A blow shakes the background by (10, 10), (−10, 10), (−10, −10) and (10, −10), 0.04 s each: up and back.
    const Node& background = popup.child("background");
    const Vec2 home = background.position();
    tap(popup.child("battle/detail/attack"));
    float lowest = 0, highest = 0;
    for (int frame = 0; frame < 15; ++frame) {
        step();
        lowest = std::min(lowest, background.position().y - home.y);
        highest = std::max(highest, background.position().y - home.y);
    }
    EXPECT_NEAR(highest, 20, 3);
    EXPECT_NEAR(lowest, 0, 0.01F);
    EXPECT_NEAR(background.position().x, home.x, 0.01F);
    EXPECT_NEAR(background.position().y, home.y, 0.01F);
    tap(popup.child("battle/detail/endNow"));
    wait(0.1F);
    ASSERT_TRUE(popup.child("win").isVisible());
    auto& drops = popup.child<Widget>("win/inner/drops");
    const float first = placeAt(drops, "#1").bounds().x;
    EXPECT_FLOAT_EQ(placeAt(drops, "#2").bounds().x - first, 144);
    EXPECT_FLOAT_EQ(placeAt(drops, "#3").bounds().x - first, 2 * 144);
}

// A hero's slot stands at 0.8, so a long name breaks into two lines at full size rather than shrinking to a smudge,
// and keeps clear of the level mark under it, which keeps clear of the health bar.
TEST_P(WarGeometry, AZombieFightsHeroSlotGivesALongNameTwoLines) {
    dd.myZombie = tables::myZombie();
    dd.myZombie.upsert("id", 1).set("info", 1).set("level", 5).set("show", std::string_view("1^20101^2"));
    addReadyHeroes({41, 42});
    Widget& popup = openZombieFight();
    const Node& heroes = popup.child("choose/heroes").content();
    auto& longName = heroes.child(Tag(42)).child<Label>("name");
    auto& shortName = heroes.child(Tag(41)).child<Label>("name");
    longName.setText("Bruno the Fireman");
    shortName.setText("Lin");
    wait(0.1F);
    EXPECT_FALSE(longName.spills());
    EXPECT_GT(longName.textSize().height, 1.5F * shortName.textSize().height) << "two lines at the same size";
    const Node& slot = heroes.child(Tag(42));
    EXPECT_GE(longName.bounds().y, slot.child("mark").bounds().top());
    EXPECT_GE(slot.child("mark").bounds().y, slot.child("hp").bounds().top());
}

// The zombie stands beside its name and words on a stage that takes a taller screen's room, over the room that its
// rewards' tips rise into, and the heroes stay clear over the buttons at the foot. The room goes to what the screen
// shows: the zombie is as tall as its stage, or as wide as three fifths of it (its name and words keep the rest), and
// each reward's name stands under it at either height, so that the gap over the heroes' heading is the tutorial's
// words' and no more.
TEST_P(WarGeometry, TheZombiesPictureTakesATallerScreensRoom) {
    dd.myZombie = tables::myZombie();
    dd.myZombie.upsert("id", 1).set("info", 1).set("level", 5).set("show", std::string_view("1^20101^2"));
    addReadyHeroes({41, 42});
    Widget& popup = openZombieFight();
    const Rect picture = popup.child("choose/zombie").screenBounds();
    const Rect stage = popup.child("choose/zombie").parent()->screenBounds();
    EXPECT_FLOAT_EQ(picture.height, height() == 1280 ? 210 : 458);
    EXPECT_FLOAT_EQ(picture.width, std::min(picture.height, (stage.width - 44) * 3 / 5)) << "at height " << height();
    const auto& rewards = popup.child<Widget>("choose/rewards");
    const Node& name = placeAt(rewards, "#1").child("title");
    EXPECT_TRUE(name.isVisible()) << "at height " << height();
    const float foot = name.screenBounds().y;
    const float heroesHeading = popup.child("choose/heroesTitle").screenBounds().top();
    EXPECT_LE(foot - heroesHeading, 0.11F * float(height())) << "empty over the heroes, at height " << height();
    for (const char* words : {"choose/name", "choose/disc", "choose/exp"}) {
        const Rect beside = popup.child(words).screenBounds();
        EXPECT_GE(beside.x, picture.right()) << words;
        EXPECT_GE(beside.y, picture.y) << words;
        EXPECT_LE(beside.top(), picture.top()) << words;
    }
    // Between the stage and the rewards lies the room kept for a tip of three lines, which rises from 24 over them.
    const Rect heading = popup.child("choose/rewardsTitle").screenBounds();
    EXPECT_GE(picture.y - 15 - placeAt(rewards, "#1").screenBounds().top(), 24 + 105) << "at height " << height();
    EXPECT_LE(popup.child("choose/rewards").screenBounds().top(), heading.y);
    const Rect heroes = popup.child("choose/heroes").screenBounds();
    const Rect fight = popup.child("choose/fight").screenBounds();
    EXPECT_GE(heroes.y, fight.top() + 20) << "at height " << height();
    EXPECT_GE(popup.child("choose/rewards").screenBounds().y, heroes.top());
    // The tutorial's words over the choice stand 426 to 616 over the screen's foot, between the rewards and the
    // heroes: no text and no reward lies half under them.
    const auto clear = [](const Rect& r) { return r.top() <= 426 || r.y >= 616 || (r.y >= 426 && r.top() <= 616); };
    EXPECT_TRUE(clear(popup.child("choose/rewards").screenBounds())) << "at height " << height();
    int labels = 0;
    const auto check = [&](const Node& node, const auto& self) -> void {
        for (const auto& child : node.children()) {
            if (!child->isVisible()) continue;
            if (dynamic_cast<const Label*>(child.get()) && child->screenBounds().width > 0) {
                ++labels;
                EXPECT_TRUE(clear(child->screenBounds())) << child->name() << " at height " << height();
            }
            self(*child, self);
        }
    };
    check(popup.child("choose"), check);
    EXPECT_GT(labels, 5);
}

INSTANTIATE_TEST_SUITE_P(Phones, WarGeometry, testing::ValuesIn(kPhoneHeights));

}  // namespace
}  // namespace qelt::test
