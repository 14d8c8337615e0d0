// Where the alliance-war screens stand, at both phone heights: the numbers they keep whatever their look.
#include "app/screens/screens.h"
#include "engine/ui/list_view.h"
#include "framework/screens/war.h"
#include "message/fight_report.h"
#include "state/tables/tables.h"
#include "tests/game/build_fixture.h"
#include "tests/game/geometry.h"

namespace qelt::test {
namespace {

class WarGeometry : public AtPhoneHeights<BuildFixture> {
protected:
    WarGeometry() { registerScreens(); }

    template <class Arguments>
    Widget& open(ScreenKey<Arguments> key, const Arguments& arguments) {
        pop.onShowPopDialog(key, arguments);
        wait(1);
        Widget* screen = pop.getDialog(key);
        if (screen == nullptr) throw std::runtime_error("the screen did not open");
        return *screen;
    }
    void close(ScreenKey<auto> key) {
        pop.onClosePopDialog(key);
        wait(1);
    }
};

// The rules, the strongholds, the district core and the sentry tower take the whole screen; the arena's list ends on
// its sign-up bar, the other rules' fill the screen under the title bar.
TEST_P(WarGeometry, TheWarScreensTakeTheWholeScreen) {
    const Rect whole{kAny, kAny, 720, float(height())};
    for (const RulesPage page : {RulesPage::Stronghold, RulesPage::CrossServer, RulesPage::RoomStronghold}) {
        Widget& rules = open(screen::StrongholdInfoShow, page);
        const float bar = page == RulesPage::CrossServer ? rules.child("oper").size().height + 12 : 0;
        expectPlaces(rules, {{"", whole}, {"scrollview", {kAny, kAny, 688, heightMinus(105 + 32) - bar}}});
        close(screen::StrongholdInfoShow);
    }
    expectPlaces(open(screen::StrongTower, SentryTowerArgs{.cid = 1, .district = 1}), {{"", whole}});
    close(screen::StrongTower);
    expectPlaces(open(screen::StrongholdInfoEEX, DistrictCoreArgs{.core = 1, .cid = 1}), {{"", whole}});
    close(screen::StrongholdInfoEEX);
    expectPlaces(open(screen::StrongholdInfo, 1), {{"", whole}});
}

// A fight's participants: a list of H − 110 from the bottom; an entry 690 by 136 closed, and open its header 136, the
// troops' title 58, 54 a kind, and for an attacker the items' and the resources' rows of 150.
TEST_P(WarGeometry, AParticipantsEntryIsTheSumOfItsParts) {
    FightReport report;
    report.A.info = {{.type = FightParticipant::Type::Player, .id = 11, .name = "Aldric", .ico = 1001}};
    report.B.info = {{.type = FightParticipant::Type::Player, .id = 21, .name = "Brenna", .ico = 1002}};
    report.amyInfo = {{11, 1, 100, 10, 5}, {11, 2, 50, 5, 1}, {11, 3, 20, 2, 0}, {21, 1, 80, 8, 4}};
    report.resInfo = {{11, GiftKind::Item, 1001, 2}};
    Widget& screen = open(screen::fightShowOthers, report);
    const auto entry = [&](int tag) -> Widget& { return screen.child("list").child<Widget>(Tag(tag)); };
    expectPlaces(screen, {{"", {kAny, kAny, 720, float(height())}}, {"list", {15, 0, 690, heightMinus(110)}}});
    expectPlaces(entry(1), {{"", {kAny, kAny, 690, 136}}});
    tap(entry(1).child("header/open"));
    wait(0.2F);
    expectPlaces(entry(1), {{"", {kAny, kAny, 690, 136 + 58 + 3 * 54 + 150 + 150}}, {"header", {0, kAny, 690, 136}}});
    tap(entry(101).child("header/open"));
    wait(0.2F);
    expectPlaces(entry(101), {{"", {kAny, kAny, 690, 136 + 58 + 54}}});
    tap(entry(1).child("header/closeBtn"));
    wait(0.2F);
    expectPlaces(entry(1), {{"", {kAny, kAny, 690, 136}}});
}

// A zombie's fight popup covers the screen; a reward's tip stands 200 right of and 130 above the reward's middle,
// and is held inside the screen where that would cut it.
TEST_P(WarGeometry, AZombiesRewardTipStandsBesideItsReward) {
    dd.myZombie = tables::myZombie();
    dd.myZombie.upsert("id", 1)
        .set("info", 1)
        .set("level", 5)
        .set("show", std::string_view("1^20101^2|1^20102^1|1^20103^1"));
    auto enemy = std::make_shared<std::map<int, PveEnemy>>();
    (*enemy)[1] = PveEnemy{.name = "Runner", .tips = "", .image = 1};
    Widget& popup = open(screen::pve, PveArgs{.zombie = 1, .enemy = enemy});
    expectPlacesIn(popup, {{"", {0, 0, 720, float(height())}}});
    auto& rewards = popup.child<Widget>("choose/rewards");
    ASSERT_GE(rewards.content().children().size(), 2U);
    for (const std::size_t at : {1U, 2U}) {
        auto& slot = static_cast<Widget&>(placeAt(rewards, "#" + std::to_string(at)));
        tap(slot);
        const Widget& tip = popup.child<Widget>("tip1");
        ASSERT_TRUE(tip.isVisible());
        Vec2 want = popup.toLocal(slot.toScreen(slot.size().centre())) + Vec2{200, 130};
        want.x = std::min(want.x, 720 - tip.size().width / 2 - 8);
        EXPECT_EQ(tip.position(), want) << "reward " << at;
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
    auto enemy = std::make_shared<std::map<int, PveEnemy>>();
    (*enemy)[1] = PveEnemy{.name = "Runner", .tips = "", .image = 1};
    Widget& popup = open(screen::pve, PveArgs{.zombie = 1, .enemy = enemy});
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

INSTANTIATE_TEST_SUITE_P(Phones, WarGeometry, testing::ValuesIn(kPhoneHeights));

}  // namespace
}  // namespace qelt::test
