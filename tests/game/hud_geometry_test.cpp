// Where the HUD's floating gains, notices, prompt and alarm stand, at both phone heights.
#include "app/screens/screens.h"
#include "engine/anim/skeleton.h"
#include "engine/gfx/pictures.h"
#include "framework/popups.h"
#include "framework/screens/hud.h"
#include "game/city/collection.h"
#include "game/city/map_notices.h"
#include "game/city/plot_markers.h"
#include "game/hud/top_bar.h"
#include "state/gift_list.h"
#include "state/player.h"
#include "tests/game/geometry.h"
#include "tests/game/hud_fixture.h"

namespace qelt::test {
namespace {

class HudGeometry : public AtPhoneHeights<HudFixture> {
protected:
    HudGeometry() { registerScreens(); }
};

// A wood gain floats from x 175; a found item falls from the middle of the screen, at 0.6 of its size.
TEST_P(HudGeometry, GainsStartWhereTheyShould) {
    hudElement<TopBar>().setResource(Resource::Wood, 5);
    EXPECT_EQ(at("effect").child(Tag(Resource::Wood)).position().x, 175);

    at("effect").removeAllChildren();
    hud().showGetItem(101);
    ASSERT_EQ(at("effect").children().size(), 1U);
    const Node& item = *at("effect").children().front();
    EXPECT_EQ(item.position(), (Vec2{360, float(height()) / 2}));
    EXPECT_FLOAT_EQ(item.scale(), 0.6F);
}

// A gift notice stands 60 left of its point, with an icon of 60 by 60 and its amount 80 from its left edge.
TEST_P(HudGeometry, AGiftNoticeStandsLeftOfItsPoint) {
    const Vec2 point{360, float(height()) / 2};
    hud().showGiftNotice(Gift{.kind = GiftKind::Gold, .count = 50}, point);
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
    EXPECT_EQ(area.size().width, 720);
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
    expectPlaces(notices, {{"specialTask", {2277 - 110, 1337 - 58, 220, 116}},
                           {"ResCharge", {2077 - 110, 1287 - 58, kAny, kAny}},
                           {"activity", {1877 - 110, 1167 - 58, kAny, kAny}},
                           {"lottery", {631 - 110, 1560 - 58, kAny, kAny}},
                           {"crossServer", {3500 - 110, 1560 - 58, kAny, kAny}},
                           {"ResChargeArea", {1970, 1106, 110, 110}}});
    const Node& offer = notices.child("ResChargeArea");
    ASSERT_EQ(offer.children().size(), 1U);
    EXPECT_EQ(offer.children().front()->position(), (Vec2{45, 50}));
    const Node& decoration = notices.child("decoration");
    EXPECT_EQ(decoration.position(), (Vec2{460, 280} + decoration.size().centre()));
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

INSTANTIATE_TEST_SUITE_P(Phones, HudGeometry, testing::ValuesIn(kPhoneHeights));

}  // namespace
}  // namespace qelt::test
