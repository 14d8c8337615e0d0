// Where the HUD's floating gains, notices, prompt and alarm stand, at both phone heights.
#include <functional>

#include "app/screens/screens.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/snowfall.h"
#include "engine/gfx/pictures.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/popups.h"
#include "framework/screens/hud.h"
#include "framework/screens/items.h"
#include "framework/upward/hud_bars.h"
#include "game/city/collection.h"
#include "game/city/map_notices.h"
#include "game/city/plot_markers.h"
#include "game/guide/guide_control.h"
#include "game/hud/dialogs/cell_search.h"
#include "game/hud/dialogs/player_card.h"
#include "game/hud/event_buttons.h"
#include "game/hud/gains.h"
#include "game/hud/notice_bar.h"
#include "game/hud/task_bar.h"
#include "game/hud/top_bar.h"
#include "message/pvp_report.h"
#include "state/config/city_rows.h"
#include "state/gift_list.h"
#include "state/player.h"
#include "state/tables/tables.h"
#include "tests/game/geometry.h"
#include "tests/game/hud_fixture.h"
#include "tests/support/fake_scene.h"

namespace qelt::test {
namespace {

class HudGeometry : public AtPhoneHeights<HudFixture> {
protected:
    HudGeometry() { registerScreens(); }
};

// A gain floats over its slot, under the top bar and the city's notice line (171 under the top), silver in the first
// slot that the player's level leaves free, gold at (600, H − 60), a resource's with its slot's icon after it; a found
// item falls from the middle of the screen, at 0.6 of its size.
TEST_P(HudGeometry, GainsStartWhereTheyShould) {
    const struct {
        Resource resource;
        int level;
        Vec2 fromTop;  // x, and how far under the top
    } cases[]{
        {Resource::Wood, 15, {175, 171}},   {Resource::Food, 15, {300, 171}},   {Resource::Stone, 15, {420, 171}},
        {Resource::Iron, 15, {535, 171}},   {Resource::Silver, 15, {655, 171}}, {Resource::Silver, 14, {535, 171}},
        {Resource::Silver, 10, {420, 171}}, {Resource::Stone, 10, {420, 171}},  {Resource::Gold, 15, {600, 60}},
    };
    for (const auto& [resource, level, fromTop] : cases) {
        dd.myinfo.set("level", level);
        at("effect").removeAllChildren();
        hudElement<TopBar>().setResource(resource, 5);
        const Node& gain = at("effect").child(Tag(resource));
        EXPECT_EQ(gain.position(), (Vec2{fromTop.x, heightMinus(fromTop.y)}))
            << columnOf(resource) << " at level " << level;
        // Under the figures stands the power pill, so a resource's gain carries its slot's icon, and gold's none.
        const auto* icon =
            gain.children().empty() ? nullptr : dynamic_cast<const Image*>(gain.children().front().get());
        if (resource == Resource::Gold) {
            EXPECT_EQ(icon, nullptr);
        } else {
            // Wholly under the top bar, whose power pill a gain over it read as, and under the notice line, whose words
            // it hid.
            EXPECT_LT(gain.screenBounds().top(), hudElement<NoticeBar>().screenBounds().y) << columnOf(resource);
            ASSERT_NE(icon, nullptr) << columnOf(resource) << " at level " << level;
            EXPECT_EQ(icon->picture(), hudElement<TopBar>().icon(resource).picture());
            EXPECT_FALSE(icon->picture().empty());
        }
    }

    at("effect").removeAllChildren();
    hud().showGetItem(101);
    ASSERT_EQ(at("effect").children().size(), 1U);
    const Node& item = *at("effect").children().front();
    EXPECT_EQ(item.position(), (Vec2{360, float(height()) / 2}));
    EXPECT_FLOAT_EQ(item.scale(), 0.6F);
}

// The power gain's foot stands 80 over the middle of the screen, its banner at (230, 165) in it.
TEST_P(HudGeometry, APowerGainStandsOverTheMiddle) {
    hudElement<PowerGain>().showGain(50);
    const Node& gain = at("power");
    ASSERT_TRUE(gain.isVisible());
    EXPECT_EQ(gain.screenBounds().y, float(height()) / 2 + 80);
    EXPECT_EQ(gain.child(1).position(), (Vec2{230, 165}));
}

// The confirm box and the candy box stand 100 over the middle of the screen, on a panel over the whole of it; each
// grows there from half its size in 1 s as it fades in over 0.3 s.
TEST_P(HudGeometry, BoxesStand100OverTheMiddle) {
    dialogs().onShowSure(dialogs().node(), {.title = "1"});
    dialogs().onShowSureEx(CandyOutcome::Gold, 10);
    for (const char* box : {"besure", "besureEx"}) EXPECT_EQ(at(box).child("warning").scale(), 0.5F) << box;
    wait(0.32F);
    for (const char* box : {"besure", "besureEx"}) EXPECT_EQ(at(box).child("warning").opacity(), 255) << box;
    wait(0.72F);
    for (const char* box : {"besure", "besureEx"}) EXPECT_EQ(at(box).child("warning").scale(), 1) << box;
    wait(0.5F);
    for (const char* box : {"besure", "besureEx"}) {
        SCOPED_TRACE(box);
        expectPlaces(at(box), {{"", {0, 0, 720, float(height())}}});
        EXPECT_EQ(at(box).child("warning").position(), (Vec2{360, float(height()) / 2 + 100}));
    }
}

// The coordinate search's box stands 200 over the middle of the screen, on a panel over the whole of it.
TEST_P(HudGeometry, TheSearchBoxStands200OverTheMiddle) {
    hudElement<CellSearch>().showSearch();
    wait(1.5F);
    expectPlaces(at("search"), {{"", {0, 0, 720, float(height())}}});
    EXPECT_EQ(at("search/view").position(), (Vec2{360, float(height()) / 2 + 200}));
}

// The map's room lies between the bars, 112 at the top and 214 at the foot, so the camera and the cloud aim at its
// middle, (H − 326) / 2 over the bar; the mask that blocks touches while the map moves covers the whole screen.
TEST_P(HudGeometry, TheMapsRoomLiesBetweenTheBars) {
    expectPlacesIn(cityUI(), {{"mapArea", {0, 214, 720, heightMinus(326)}}, {"mask", {0, 0, 720, float(height())}}});
}

// A toast stands 580 under the top of the screen, whatever its height.
TEST_P(HudGeometry, AToastStands580UnderTheTop) {
    toasts().onShowTips("\tone");
    EXPECT_EQ(at("warning_1/toast").screenBounds().centre().y, heightMinus(580));
}

// The synthesis, demolish and share dialogs rise from under the screen to stand on the bottom bar, 214 up, over a
// panel of the whole screen.
TEST_P(HudGeometry, SheetsRiseOntoTheBottomBar) {
    dd.mybuilds.upsert("pos", 101).set("bid", building::Farm).set("level", 3);
    if (!pictures().hasSheet("images/world/world.plist")) pictures().addSheet("images/world/world.plist");
    ASSERT_FALSE(dd.cfgPropsynthersis.empty());
    const struct {
        const char* panel;
        std::function<void()> open;
    } sheets[]{{"hecheng", [] { dialogs().showHeChengView(dd.cfgPropsynthersis.keys().front()); }},
               {"remove", [] { dialogs().onShowRemove(101); }},
               {"share", [] {
                    dialogs().showShare(SharedCell{.cid = 5,
                                                   .image = "world/800.png",
                                                   .sharename = "Camp",
                                                   .res_type = SharedCell::Kind::Camp,
                                                   .level = 3});
                }}};
    for (const auto& [panel, open] : sheets) {
        SCOPED_TRACE(panel);
        open();
        const Node& view = at(panel).child("view");
        EXPECT_LE(view.screenBounds().top(), 0) << "it starts under the screen";
        wait(0.6F);
        expectPlaces(at(panel), {{"", {0, 0, 720, float(height())}}, {"view", {0, 214, 720, kAny}}});
        at(panel).setVisible(false);
    }
}

// A chat line is 450 wide and wraps to 3 lines at most.
TEST_P(HudGeometry, AChatLineIs450WideAndAtMostThreeHigh) {
    qz.dbmanager.sql_query(
        R"(insert into client_chat (type, targetid, id, name, chat, "group") values (1, 0, 1, 'Ann', 'Hello', 0))");
    const std::string longText(400, 'w');
    qz.dbmanager.sql_query(fmt::format(
        R"(insert into client_chat (type, targetid, id, name, chat, "group") values (1, 0, 2, 'Bo', '{}', 0))",
        longText));
    hud().onChating(1, 2);
    const Node& list = at("bottom/chatArea/lists");
    expectPlaces(list, {{"#1", {kAny, kAny, 450, kAny}}, {"#2", {kAny, kAny, 450, kAny}}});
    EXPECT_FLOAT_EQ(placeAt(list, "#2").size().height, 3 * placeAt(list, "#1").size().height);
}

// A gift notice stands 60 left of its point, with an icon of 60 by 60 and its amount 80 from its left edge.
TEST_P(HudGeometry, AGiftNoticeStandsLeftOfItsPoint) {
    const Vec2 point{360, float(height()) / 2};
    toasts().showGiftNotice(Gift{.kind = GiftKind::Gold, .count = 50}, point);
    ASSERT_EQ(at("effect").children().size(), 1U);
    const Node& notice = *at("effect").children().front();
    EXPECT_EQ(notice.position(), (point - Vec2{60, 0}));
    expectPlaces(notice, {{"icon", {0, kAny, 60, 60}}, {"count", {80, kAny, kAny, kAny}}});
}

// The join prompt and its backdrop take the whole screen from the bottom edge.
TEST_P(HudGeometry, TheJoinPromptTakesTheWholeScreen) {
    pop.onShowPopDialog(screen::joinMsg);
    wait(1);
    Widget* prompt = pop.getDialog(screen::joinMsg);
    ASSERT_TRUE(prompt);
    const Rect whole{0, 0, 720, float(height())};
    expectPlaces(*prompt, {{"", whole}, {"back", whole}});
}

// The alarm is stretched to the map area's height and drawn around its middle.
TEST_P(HudGeometry, TheAlarmCoversTheMapArea) {
    hud().showDangrous(Alarm::Battle);
    const Node& area = at("mapArea");
    const auto& glow = static_cast<const Skeleton&>(area.child(9));
    EXPECT_EQ(glow.position(), area.size().centre());
    EXPECT_FLOAT_EQ(glow.size().height * glow.scaleY(), area.size().height);
    EXPECT_EQ(glow.scaleX(), 1);
    EXPECT_EQ(glow.zOrder(), 0);
    EXPECT_EQ(area.size().width, 720);
}

// The player card shows at its place at once, without moving there.
TEST_P(HudGeometry, ThePlayerCardShowsInPlace) {
    if (!pictures().hasSheet("images/world/world.plist")) pictures().addSheet("images/world/world.plist");
    const Rect rest = hudElement<PlayerCard>().screenBounds();
    dialogs().showPeek(dialogs().node(), {.name = "Ann", .level = 3, .image = "world/800.png"}, {});
    EXPECT_TRUE(at("peek").isVisible());
    EXPECT_EQ(at("peek").screenBounds(), rest);
    wait(1);
    EXPECT_EQ(at("peek").screenBounds(), rest);
}

// The bubbles, offer areas and decorations of the city map stand at their places on the map, the bubbles around
// them. The map is drawn small here, so that each stands in view, where it is not moved to be seen.
TEST_P(HudGeometry, TheCityMapsNoticesStandAtTheirPlaces) {
    const Seconds now = getServerTime();
    dd.myinfo.set("TaskNewbieId", 1).set("TaskNewbieTime", now + 100);
    dd.myinfo.set("ActiveID", 1).set("ActiveEnd", now + 100);
    dd.mygifts.set("ResCharge", 1).set("ResChargeTime", now + 100);
    dd.LotteryPaidTimeActive = now - 1;
    dd.LotteryPaidTimeEndActive = now + 100;
    dd.KFRoomInfo = tables::KFRoomInfo();
    dd.KFRoomInfo.upsert("roomid", 5).set("startime", now + 100).set("endtime", now + 200);
    dd.HolidayAppearance = 2;
    auto& map = scene().add<Node>();
    map.setScale(0.1F);
    map.setPosition(100, 300);
    auto& notices = map.add<MapNotices>();
    notices.checkCityEffects();
    expectPlaces(notices, {{"specialTask", {2277 - 110, 1337 - 55, 220, 110}},
                           {"ResCharge", {2077 - 110, 1287 - 55, kAny, kAny}},
                           {"activity", {1877 - 110, 1167 - 55, kAny, kAny}},
                           {"lottery", {631 - 110, 1560 - 55, kAny, kAny}},
                           {"crossServer", {3500 - 110, 1560 - 55, kAny, kAny}},
                           {"ResChargeArea", {1970, 1106, 110, 110}}});
    expectPlaces(notices.child("specialTask"), {{"label", {10, 5, 200, 100}}});
    const Node& offer = notices.child("ResChargeArea");
    ASSERT_EQ(offer.children().size(), 1U);
    EXPECT_EQ(offer.children().front()->position(), (Vec2{45, 50}));
    const Node& decoration = notices.child("decoration");
    EXPECT_EQ(decoration.position(), (Vec2{460, 280} + decoration.size().centre()));
    // From the top down: the task's, the lottery's and the cross-server bubbles, the bank's, the offers' and the
    // activity's, then the touch areas and the decorations.
    for (const char* top : {"specialTask", "lottery", "crossServer"}) {
        EXPECT_GT(notices.child(top).zOrder(), notices.child("ResCharge").zOrder()) << top;
    }
    EXPECT_EQ(notices.child("ResCharge").zOrder(), notices.child("activity").zOrder());
    EXPECT_GT(notices.child("activity").zOrder(), notices.child("ResChargeArea").zOrder());
    EXPECT_EQ(notices.child("ResChargeArea").zOrder(), decoration.zOrder());
}

// A bubble whose place lies under a bar comes into view without landing on another bubble or the offer's area.
TEST_P(HudGeometry, ABubbleMovedIntoViewStandsClearOfTheOthers) {
    const Seconds now = getServerTime();
    dd.myinfo.set("ActiveID", 1).set("ActiveEnd", now + 100).set("level", 5);
    dd.mygifts.set("ResCharge", 1).set("ResChargeTime", now + 100);
    const Rect open = hudBars().openMapArea();
    constexpr float kScale = 0.5F;
    auto& map = scene().add<Node>();
    map.setScale(kScale);
    // The activity's place 10 over the open part's foot, too low for the whole bubble; the offer's bubble 60 over it.
    map.setPosition(360 - 1877 * kScale, open.y + 10 - 1167 * kScale);
    auto& notices = map.add<MapNotices>();
    notices.checkCityEffects();
    const Node& activity = notices.child("activity");
    ASSERT_TRUE(activity.isVisible());
    ASSERT_GT(activity.opacity(), 0);
    const Node* shown[]{&activity, &notices.child("ResCharge"), &notices.child("ResChargeArea")};
    for (const Node* bubble : {shown[0], shown[1]}) {
        const Rect r = bubble->screenBounds();
        EXPECT_TRUE(r.y >= open.y - 0.5F && r.top() <= open.top() + 0.5F) << bubble->name();
    }
    for (std::size_t i = 0; i < std::size(shown); ++i) {
        for (std::size_t j = i + 1; j < std::size(shown); ++j) {
            EXPECT_FALSE(shown[i]->screenBounds().intersects(shown[j]->screenBounds()))
                << shown[i]->name() << " on " << shown[j]->name();
        }
    }
}

// Under the Halloween look the pumpkins stand 65 and 20 from the map's corner, the Halloween offer's area at the
// city-growth offer's spot; unclaimed bank rewards put a bubble at (797, 1769).
TEST_P(HudGeometry, TheHalloweenLookAndTheBanksBubbleStandAtTheirPlaces) {
    const Seconds now = getServerTime();
    dd.HolidayAppearance = 5;
    dd.mygifts.set("BonusCharge", 1).set("BonusChargeTime", now + 100).set("bankGetLevel", 0);
    dd.mybuilds.upsert("pos", 40).set("bid", building::Bank).set("level", dd.cfgBuilding[building::Bank].maxlevel);
    auto& map = scene().add<Node>();
    map.setScale(0.1F);
    map.setPosition(100, 300);
    auto& notices = map.add<MapNotices>();
    notices.checkCityEffects();
    expectPlaces(notices, {{"bank", {797 - 110, 1769 - 55, 220, 110}}, {"BonusChargeArea", {1970, 1106, 110, 110}}});
    EXPECT_GT(notices.child("bank").zOrder(), notices.child("BonusCharge").zOrder());
    const Node& decoration = notices.child("decoration");
    EXPECT_EQ(decoration.position(), (Vec2{65, 20} + decoration.size().centre()));
}

// Flying icons end over their slots of the top bar, 80 under the top, silver's by the player's level; gold's 35 right
// of the gold box's edge and 60 under the top; a batch's stars at (190, H − 80).
TEST_P(HudGeometry, FlyingIconsEndOverTheirSlots) {
    const float gold = at("top/gold").screenBounds().x + 35;
    const struct {
        Resource resource;
        int level;
        Vec2 fromTop;
    } cases[]{
        {Resource::Wood, 15, {133, 80}},   {Resource::Food, 15, {254, 80}},   {Resource::Stone, 15, {373, 80}},
        {Resource::Iron, 15, {493, 80}},   {Resource::Silver, 15, {612, 80}}, {Resource::Silver, 11, {493, 80}},
        {Resource::Silver, 10, {373, 80}}, {Resource::Gold, 15, {gold, 60}},
    };
    for (const auto& [resource, level, fromTop] : cases) {
        dd.myinfo.set("level", level);
        EXPECT_EQ(flyTarget(resource), (Vec2{fromTop.x, heightMinus(fromTop.y)})) << columnOf(resource) << " " << level;
    }
    EXPECT_EQ(gold, 505);
    EXPECT_EQ(powerStarTarget(), (Vec2{190, heightMinus(80)}));
}

// A reward's resources rise into slots 60 apart from x 160, from 220 to 280 under the top.
TEST_P(HudGeometry, RewardedResourcesRiseIntoTheirSlots) {
    if (!pictures().hasSheet(PlotMarkers::kSheet)) pictures().addSheet(PlotMarkers::kSheet);
    showResRews("3^1^100|oops|7^1^5");
    const auto& icons = at("effect").children();
    ASSERT_EQ(icons.size(), 2U);
    EXPECT_EQ(icons[0]->position(), (Vec2{160, heightMinus(220)}));
    EXPECT_EQ(icons[1]->position(), (Vec2{220, heightMinus(220)}));
    wait(0.97F);
    ASSERT_EQ(icons.size(), 2U);
    EXPECT_NEAR(icons[1]->position().y, heightMinus(280), 0.5F);
    EXPECT_EQ(icons[1]->position().x, 220);
}

// Sliding in, the top bar comes down from the top edge, the bottom bar up from 214 under the screen and the queue
// panel from 255 under it, each to its home in 1 s.
TEST_P(HudGeometry, TheBarsSlideInFromBeyondTheScreen) {
    const float queuesHome = at("action").position().y;
    hud().onShow(true);
    const struct {
        const char* bar;
        float from;
        float home;
    } bars[]{{"top", float(height()), heightMinus(112)}, {"bottom", -214, 0}, {"action", -255, queuesHome}};
    for (const auto& [bar, from, home] : bars) EXPECT_EQ(at(bar).position().y, from) << bar;
    wait(1.05F);
    for (const auto& [bar, from, home] : bars) EXPECT_EQ(at(bar).position().y, home) << bar;
}

// A holiday's garlands stand by their lower left corners on the bottom bar, the winter's snow falls from 150 over the
// middle of the map's top.
TEST_P(HudGeometry, HolidayGarlandsHangAtTheirHeights) {
    const struct {
        int look;
        float upper, lower;
    } looks[]{{2, 178, 110}, {3, 165, 40}, {4, 165, 73}, {5, 160, 73}};
    for (const auto& [look, upper, lower] : looks) {
        dd.HolidayAppearance = look;
        buildHud();
        SCOPED_TRACE(look);
        for (const auto& [tag, y] : {std::pair{88888, upper}, {88887, lower}}) {
            const Node& garland = at("bottom").child(Tag(tag));
            EXPECT_EQ(garland.bounds().origin(), (Vec2{0, y}));
            EXPECT_EQ(garland.zOrder(), 99);
        }
    }
    dd.HolidayAppearance = 2;
    buildHud();
    const Node& area = at("mapArea");
    const Node* snow = nullptr;
    for (const auto& child : area.children()) {
        if (dynamic_cast<const Snowfall*>(child.get())) snow = child.get();
    }
    ASSERT_TRUE(snow);
    EXPECT_EQ(snow->position(), (Vec2{360, area.size().height + 150}));
}

// The task arrow stands 140 right of the plate's right end and bounces 80 to the right, back in 0.6 s, then rests
// 0.6 s; it is turned a quarter.
TEST_P(HudGeometry, TheTaskArrowBouncesOffThePlatesEnd) {
    guide().restart();
    guide().resumeAt(200);
    dd.myinfo.set("level", 3);
    dd.myTasks.set("builds", 1000100).set("buildsState", 0);
    auto& bar = hudElement<TaskBar>();
    bar.updateTask();
    const Node& arrow = bar.child(199);
    const float plate = bar.child("tips").bounds().width;
    const float at = 400 + plate - 260;
    EXPECT_EQ(arrow.zOrder(), 199);
    EXPECT_EQ(arrow.rotation(), 90);
    wait(0.01F);
    EXPECT_NEAR(arrow.position().x, at + 80, 3);
    wait(0.29F);
    EXPECT_NEAR(arrow.position().x, at + 40, 3);
    wait(0.6F);
    EXPECT_NEAR(arrow.position().x, at, 0.01F);
    wait(0.31F);
    EXPECT_NEAR(arrow.position().x, at + 80, 3);
}

// A broadcast starts at x 520 of the ticker, a line over its foot; a plain text leaves in 10 s more than its width at
// 50 a second, after half a second's wait.
TEST_P(HudGeometry, ABroadcastCrossesTheTicker) {
    auto& bar = hudElement<NoticeBar>();
    Widget& text = at("top/notice/move/noticeText");
    bar.startNoticeMove("Rally at the old bridge", false);
    EXPECT_EQ(text.position(), (Vec2{520, 1}));
    const float width = text.size().width;
    wait(0.5F + 10 + std::ceil(width / 50) - 0.05F);
    EXPECT_NEAR(text.position().x, -width, 5);
    EXPECT_EQ(text.position().y, 1);
}

// A gain's label swells to 1.25 in 0.05 s, settles, holds 2 s and rises 40 as it fades over 1 s; a found item rises
// 30 in 0.1 s and falls to the foot of the screen's middle in 0.8 s.
TEST_P(HudGeometry, GainsRiseAndFoundItemsFall) {
    hudElement<TopBar>().setResource(Resource::Wood, 5);
    const Node& label = at("effect").child(Tag(Resource::Wood));
    const Vec2 start = label.position();
    wait(0.05F);
    EXPECT_NEAR(label.scale(), 1.25F, 0.01F);
    wait(2.125F + 0.5F);
    EXPECT_NEAR(label.position().y, start.y + 20, 1);
    EXPECT_NEAR(label.position().x, start.x, 0.01F);

    at("effect").removeAllChildren();
    hud().showGetItem(101);
    const auto item = at("effect").children().front();
    wait(0.1F);
    EXPECT_NEAR(item->position().y, float(height()) / 2 + 30, 1);
    wait(0.8F);
    EXPECT_EQ(item->position(), (Vec2{360, 0}));
}

// A gift notice rises 100 in 0.5 s and 100 more as it fades.
TEST_P(HudGeometry, AGiftNoticeRisesTwice100) {
    const Vec2 point{360, float(height()) / 2};
    toasts().showGiftNotice(Gift{.kind = GiftKind::Gold, .count = 50}, point);
    const auto notice = at("effect").children().front();
    wait(0.5F);
    EXPECT_NEAR(notice->position().y, point.y + 100, 0.01F);
    wait(0.5F);
    EXPECT_NEAR(notice->position().y, point.y + 200, 0.01F);
}

// A battle icon pulses between 0.95 and 1.05, 0.3 s down and 0.2 s up.
TEST_P(HudGeometry, ABattleIconPulses) {
    dd.myPvp = std::make_shared<PvpReport>(PvpReport{{}, getServerTime()});
    hud().checkBattles();
    const Node& icon = at("battles/report");
    wait(0.3F);
    EXPECT_NEAR(icon.scale(), 0.95F, 0.005F);
    wait(0.2F);
    EXPECT_NEAR(icon.scale(), 1.05F, 0.005F);
}

// The event buttons' animations: the tower climb's at half size, a spree's by its icon, the other offers' whole.
TEST_P(HudGeometry, EventButtonsAnimationsTakeTheirSizes) {
    const Seconds now = getServerTime();
    dd.myinfo.set("towerBegin", now - 1).set("towerEnd", now + 100);
    dd.mygifts.set("ActiveCharge", 1).set("ActiveChargeTime", now + 100);
    dd.mygifts.set("OnceCharge", 1).set("OnceChargeTime", now + 100);
    dd.mygifts.set("SurpriseRechargeId", 1).set("SurpriseRechargeTime", now + 100);
    dd.EvtSpreeATopup = tables::EvtSpreeATopup();
    dd.EvtSpreeATopup.append().set("startime", now - 1).set("endtime", now + 100).set("uiico", 4);
    checkUnionHelp();
    const struct {
        const char* button;
        float scale;
    } buttons[]{{"buttonlist1/tower", 0.5F},
                {"buttonlist/kfevent", 0.6F},
                {"buttonlist/ActiveCharge", 1},
                {"buttonlist/Once", 1},
                {"buttonlist/SurpriseRecharge", 1}};
    for (const auto& [button, scale] : buttons) {
        EXPECT_EQ(at("mainBtns").child(button).child("decoration").scale(), scale) << button;
    }

    // The countdowns under the two columns' tiles, each 10 wider than its tile on either side, keep 20 apart, and the
    // outer one inside the screen.
    wait(0.1F);
    const Rect inner = at("mainBtns/buttonlist1/tower").child("time").screenBounds();
    const Rect outer = at("mainBtns/buttonlist/kfevent").child("time").screenBounds();
    EXPECT_EQ(inner.width, 100);
    EXPECT_GE(outer.x - inner.right(), 20);
    EXPECT_LE(outer.right(), 720);

    // A button that goes leaves no gap: the ones after it close up.
    const Rect eventOffer = at("mainBtns/buttonlist/ActiveCharge").screenBounds();
    dd.mygifts.set("ActiveCharge", 0);
    checkUnionHelp();
    wait(0.1F);
    EXPECT_EQ(at("mainBtns/buttonlist/Once").screenBounds(), eventOffer);
}

// The item confirmation rises linearly from 255 under its rest on the bottom bar in 0.5 s; the green card's offer from
// under the screen to 500.
TEST_P(HudGeometry, TheItemDialogsRiseToTheirPlaces) {
    dialogs().onShowSureUseTools(dialogs().node(), "部队召回", 1018, 1, {});
    const Node& confirm = at("usetools/view");
    EXPECT_EQ(confirm.position().y, 214 - 255);
    wait(0.25F);
    EXPECT_NEAR(confirm.position().y, 214 - 127.5F, 0.5F);
    wait(0.3F);
    EXPECT_EQ(confirm.position().y, 214);

    dialogs().onShowTools();
    const Node& offer = at("tool/view");
    EXPECT_LE(offer.screenBounds().top(), 0);
    wait(0.55F);
    EXPECT_EQ(offer.screenBounds().y, 500);
}

// The buying and picking sheets rest on the bottom bar, their top 120 higher with an item's box open, a sheet without
// items 190 lower; over a stacked screen, which covers the bar, they rest on the foot of the screen, above it.
TEST_P(HudGeometry, TheBuyingAndPickingSheetsRestOnTheBar) {
    for (const int item : {2001, 2002, 2011, 2012, 2013, 2014}) dd.mytools.upsert("tid", item).set("count", 1);
    const struct {
        const char* panel;
        std::function<void()> open;
    } sheets[]{{"buyres", [] { dialogs().onShowBuyRes(dialogs().node(), queue::Training, 1, 10, nullptr); }},
               {"multools", [] { dialogs().onShowMulTools(dialogs().node(), {.showtype = 2}); }}};
    for (const auto& [panel, open] : sheets) {
        SCOPED_TRACE(panel);
        open();
        wait(0.6F);
        Node& view = at(panel).child("view");
        EXPECT_EQ(view.position(), (Vec2{0, 214}));
        const float closed = view.bounds().height;
        tap(placeAt(view, "tools/lists/#1"));
        wait(0.6F);
        EXPECT_FLOAT_EQ(view.bounds().height - closed, 120);
        EXPECT_EQ(view.position(), (Vec2{0, 214}));
        const int underStacked = at(panel).zOrder();
        dialogs().closePublic(true);
        wait(0.1F);

        pop.onShowPopDialog(screen::equipforge);
        wait(1);
        open();
        wait(0.6F);
        EXPECT_EQ(view.position(), (Vec2{0, 0}));
        EXPECT_GT(at(panel).zOrder(), underStacked);
        dialogs().closePublic(true);
        pop.onClosePopDialog(screen::equipforge);
        wait(1);
    }

    dialogs().onShowBuyRes(dialogs().node(), queue::Training, 1, 10, nullptr);
    wait(0.6F);
    const float withItems = at("buyres/view").bounds().height;
    dialogs().closePublic(true);
    wait(0.1F);
    dd.mytools = tables::mytools();
    dialogs().onShowBuyRes(dialogs().node(), queue::Training, 1, 10, nullptr);
    wait(0.6F);
    EXPECT_FALSE(at("buyres/view/tools").isVisible());
    EXPECT_FLOAT_EQ(withItems - at("buyres/view").bounds().height, 190);
    EXPECT_EQ(at("buyres/view").position(), (Vec2{0, 214}));
}

// The layer for floating gains and the touch blocker of a scene change take the whole screen from its foot.
TEST_P(HudGeometry, TheFullScreenLayersCoverTheScreen) {
    const Rect whole{0, 0, 720, float(height())};
    expectPlaces(cityUI(), {{"effect", whole}, {"mask", whole}});
}

// The slots' icons stand with their middles at x 29, 150, 269, 389 and 508 of the resource area, their figures from
// 24 to the right; silver's takes the slot that oil and steel leave free: x 269 and 293 up to level 10, 389 and 413 up
// to 14, 508 and 531 above (within half a unit: the figures are 23.5 right of the icons).
TEST_P(HudGeometry, SilverTakesTheFirstFreeSlot) {
    for (const auto& [level, icon, figure] :
         {std::tuple{10, 269.0F, 293.0F}, {14, 389.0F, 413.0F}, {15, 508.0F, 531.0F}}) {
        dd.myinfo.set("level", level);
        hudElement<TopBar>().checkResIcon();
        wait(0.01F);
        const float area = at("top/resArea").screenBounds().x;
        EXPECT_EQ(at("top/resArea/silver_icon").screenBounds().centre().x - area, icon) << level;
        EXPECT_NEAR(at("top/resArea/silver").screenBounds().x - area, figure, 0.5F) << level;
    }
    const float area = at("top/resArea").screenBounds().x;
    const struct {
        const char* icon;
        const char* figure;
        float x;
    } slots[]{{"wood_icon", "wood", 29},
              {"food_icon", "food", 150},
              {"stone_icon", "stone", 269},
              {"icon_iron", "iron", 389}};
    for (const auto& [icon, figure, x] : slots) {
        EXPECT_EQ(at("top/resArea").child(icon).screenBounds().centre().x - area, x) << icon;
        EXPECT_NEAR(at("top/resArea").child(figure).screenBounds().x - area, x + 24, 0.5F) << figure;
    }
    EXPECT_EQ(area, 104);
}

// The widest figures of the short form below a thousand billions show whole in their slot: they shrink to it
// rather than losing their end to an ellipsis ("100.…").
TEST_P(HudGeometry, TheWidestFiguresShowWhole) {
    auto& figure = static_cast<Label&>(at("top/resArea/wood"));
    for (const char* shown : {"100.0K", "999.9M", "999.9B"}) {
        figure.setText(shown);
        wait(0.01F);
        const bool fitsAsSet = measureText({.runs = {{shown}}, .style = figure.style()}).width <= figure.size().width;
        EXPECT_TRUE(fitsAsSet || figure.drawnFontSize() < figure.style().size) << shown;
        EXPECT_FALSE(figure.spills()) << shown;
    }
}

// Going from the candy box to the offer it found brings the offer's spot on the map, (1970, 1106), to the middle of
// the map's room at zoom 1 in 0.5 s, half a second after the box closes.
TEST_P(HudGeometry, TheCandyBoxLeadsToTheOffersSpot) {
    FakeCity& city = enterFakeCity();
    dialogs().onShowSureEx(CandyOutcome::SurpriseOffer, 0);
    wait(1.1F);
    tap(at("besureEx/warning/sure1"));
    wait(0.4F);
    EXPECT_EQ(city.moveSeconds, 0);
    wait(0.2F);
    EXPECT_EQ(city.moveSeconds, 0.5F);
    EXPECT_EQ(city.zoom, 1);
    EXPECT_EQ(city.offset, (Vec2{360 - 1970, hudBars().mapArea().height / 2 - 1106}));
}

// The candy box stays open under the list of who got some, and the list covers it whole, its title included.
TEST_P(HudGeometry, TheCandyListCoversTheCandyBox) {
    enterFakeCity();
    dialogs().onShowSureEx(CandyOutcome::Gold, 144);
    wait(1.1F);
    tap(at("besureEx/warning/sure1"));
    wait(1.1F);
    const Rect box = at("besureEx/warning").screenBounds(), list = at("besureEx/root/view").screenBounds();
    EXPECT_LE(list.x, box.x);
    EXPECT_GE(list.right(), box.right());
    EXPECT_LE(list.y, box.y);
    EXPECT_GE(list.top(), box.top()) << "the box's title shows above the list";
}

INSTANTIATE_TEST_SUITE_P(Phones, HudGeometry, testing::ValuesIn(kPhoneHeights));

}  // namespace
}  // namespace qelt::test
