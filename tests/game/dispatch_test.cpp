/*
 * Checks how an army is put together and sent: the dispatch screen's number boxes and buttons, the
 * functions that fill an army or refuse a march, and the server replies that change the stock.
 * Each test starts from 1400 soldiers against a march limit of 1000, so owning enough and fitting
 * in are separate limits. Screen tests open a target first and then work on the parts of that
 * dialog, while replies reach the same state through receive.
 */
#include "app/screens/screens.h"
#include "engine/ui/button.h"
#include "engine/ui/edit_box.h"
#include "game/view/march/march_orders.h"
#include "message/march_message.h"
#include "message/world_map_message.h"
#include "state/action_codes.h"
#include "state/tables/tables.h"
#include "tests/game/hud_fixture.h"

namespace qelt::test {
namespace {

using enum MarchKind;

class DispatchTest : public HudFixture {
protected:
    // The constructor hands out the first two kinds; bulldozers are owned only where a test adds
    // them.
    static constexpr Id kMilitia = 1, kRiflemen = 2, kBulldozers = 201;

    // Screens and march listeners are registered before a test opens a target or feeds in a reply.
    DispatchTest() {
        addDispatchScreens();
        addMarchListeners();
        dd.myeffect.upsert("id", march_effect::Size).set("param", 1000);
        own(kMilitia, 800);
        own(kRiflemen, 600);
    }

    static void own(Id soldier, Count count) { dd.soliders.upsert("soldierid", soldier).set("count", count); }
    // Needs the dispatch dialog to be showing, as the lookup is dereferenced without a check.
    static Widget& part(const std::string& path) { return pop.getDialog(screen::chuzhen)->child<Widget>(path); }
    void open(const MarchTarget& target) {
        pop.onShowPopDialog(screen::chuzhen, target);
        wait(1);
    }
    // Goes through a whole edit, begin to end, and returns the text the box holds afterwards,
    // which is the corrected count and not what was typed.
    static std::string enter(Id soldier, const std::string& text) {
        auto& box = part("armys").child(soldier).child<EditBox>("edit");
        box.beginEditing();
        box.setText(text);
        box.endEditing();
        return box.text();
    }
};

TEST_F(DispatchTest, ACountIsCutToWhatIsOwnedAndFitsAndIsNeverNegative) {
    open({.kind = Attack, .cid = 5});
    EXPECT_EQ(enter(kMilitia, "99999"), "800");
    // The 800 militia entered before leave 1000 - 800 = 200 places, though 600 riflemen are owned.
    EXPECT_EQ(enter(kRiflemen, "600"), "200");
    EXPECT_EQ(enter(kMilitia, "-500"), "0");
    EXPECT_EQ(enter(kMilitia, "x"), "0");
}

TEST_F(DispatchTest, AnEventFightHandsOverTheStrongestAndSendsNothing) {
    std::vector<MarchChoice> choices;
    open({.kind = EventFight, .maxarmys = 1, .onChosen = [&](const MarchChoice& c) { choices.push_back(c); }});
    tap(part("btns/powerful"));
    tap(part("btns/go"));
    wait(1);
    ASSERT_EQ(choices.size(), 1U);
    // Riflemen go in first, all 600, and militia fill the 400 places left of 1000.
    EXPECT_EQ(choices[0].soliders, (Army{{kMilitia, 400}, {kRiflemen, 600}}));
    EXPECT_FALSE(pop.isShowing(screen::chuzhen));
}

TEST_F(DispatchTest, TheGatheringFillTakesJustEnough) {
    const Army own{{kMilitia, 800}, {kRiflemen, 600}};  // they carry 10 and 12
    EXPECT_EQ(autoSoliders(dd, own, 1000, 0), Army{});
    // 121 / 12 is a little over 10, so the count rounds up to 11 riflemen.
    EXPECT_EQ(autoSoliders(dd, own, 1000, 121), (Army{{kRiflemen, 11}}));
    // All 600 riflemen carry 7200, and ten militia carry the other 100.
    EXPECT_EQ(autoSoliders(dd, own, 1000, 7300), (Army{{kMilitia, 10}, {kRiflemen, 600}}));
    // Here the limit of 5 soldiers ends the fill long before the load is met.
    EXPECT_EQ(autoSoliders(dd, own, 5, 7300), (Army{{kRiflemen, 5}}));
}

TEST_F(DispatchTest, AReinforcementLeavesSiegeEnginesAndKeepsToTheAllysRoom) {
    world_addEventListener();
    own(kBulldozers, 50);
    open({.kind = Reinforce, .cid = 5, .uid = 7});
    EXPECT_FALSE(part("armys").findChild(kBulldozers));
    // The number after the first 0 is the ally's uid and the next one the room. This reply is for
    // 8, not for the target 7; the one after it gives 7 room for 500.
    receive(Qmb_chuzheng_limit, 0, 8, 0, 0);
    receive(Qmb_chuzheng_limit, 0, 7, 500, 0);
    EXPECT_EQ(enter(kMilitia, "800"), "500");
    EXPECT_TRUE(part("btns/go").isBright());
    receive(Qmb_chuzheng_limit, 0, 7, 0, 0);
    EXPECT_FALSE(part("btns/go").isBright());
}

TEST_F(DispatchTest, TheAlchemistGoesOnlyAtAFavourOf100) {
    dd.myAlchemist = tables::myAlchemist();
    dd.myAlchemist.append().set("level", 1).set("love", 101);
    // The stored favour of 101 wears off with the time since loveTime: it still suffices after
    // 1990 s and no longer at 2000 s. The 10 s between leave slack for the second that open waits.
    for (const auto& [age, goes] : {std::pair(1990, true), {2000, false}}) {
        dd.myAlchemist.set("loveTime", getServerTime() - age);
        open({.kind = Attack, .cid = 5});
        EXPECT_EQ(part("armys/alchemist/along").isBright(), goes) << age;
    }
}

TEST_F(DispatchTest, RefusesByKindLevelProtectionAndSlots) {
    // A choice with a hid and a soldier, so that the refusals below come from the target or the
    // player's state.
    const MarchChoice led{.hid = 1, .soliders = {{kMilitia, 1}}};
    // A refusal that tests false means the march may go. With a unionid the rally passes from
    // level 9, without one from level 12.
    EXPECT_FALSE(refusalOfKind({.kind = Rally, .unionid = 2, .level = 9}, led));
    EXPECT_TRUE(refusalOfKind({.kind = Rally, .unionid = 2, .level = 8}, led));
    EXPECT_TRUE(refusalOfKind({.kind = Rally, .level = 11}, led));
    EXPECT_FALSE(refusalOfKind({.kind = Rally, .level = 12}, led));
    EXPECT_TRUE(refusalToMarch({.kind = Attack, .protect = true}, led));
    EXPECT_FALSE(refusalToMarch({.kind = Reinforce, .protect = true}, led));

    dd.myplus.upsert("id", kProtectionBoost);
    EXPECT_TRUE(mustDropProtection({.kind = Attack, .uid = 2}));
    EXPECT_FALSE(mustDropProtection({.kind = AttackNpc, .uid = 2}));

    // Leaves room for one march. A troop of type 13 does not take that slot, but one of type 1
    // does, and the next march is refused.
    dd.myeffect.upsert("id", 2).set("param", 1);
    dd.myTroops.upsert("id", 1).set("type", 13);
    EXPECT_FALSE(refusalToMarch({.kind = EventFight}, led));
    dd.myTroops.upsert("id", 2).set("type", 1);
    EXPECT_TRUE(refusalToMarch({.kind = EventFight}, led));
}

TEST_F(DispatchTest, TheReplyTakesTheSoldiersOutAndKeepsAKindWithWounded) {
    // Five wounded keep the riflemen's row alive at a count of 0, while the militia's row goes
    // once its 800 have left.
    dd.soliders.findRow("soldierid", kRiflemen).set("hurtcount", 5);
    dd.heros.upsert("hid", 9);
    // The reply carries troop 77, hero 9 and the 800 and 600 soldiers that leave; the vector of 29
    // zeros supplies the rest of its fields.
    receive(Qmb_Troops_AllyWarJoin, 0, 1, 77, 5, 1, 10, 20, 100, 200, 9, 800, 600, std::vector<Long>(22 + 7));
    EXPECT_FALSE(dd.soliders.findRow("soldierid", kMilitia));
    EXPECT_EQ(dd.soliders.findRow("soldierid", kRiflemen)["hurtcount"], 5);
    EXPECT_EQ(dd.soliders.findRow("soldierid", kRiflemen)["count"], 0);
    EXPECT_EQ(dd.myTroops.findRow("id", 77)["b2"], 600);
    EXPECT_EQ(dd.heros.findRow("hid", 9)["status"], 1);
    // Joining a rally sends two fields fewer than an expedition with the same empty choice.
    EXPECT_EQ(joinRallyRequest(3, {})->fields().size() + 2,
              expeditionRequest(1, MarchType::ToCell, {})->fields().size());
}

}  // namespace
}  // namespace qelt::test
