// The battle replay on its clock: its steps, its health bars, the result popup and the way out.
#include <gtest/gtest.h>

#include <map>
#include <numbers>

#include "engine/anim/frame_effect.h"
#include "engine/ui/progress.h"
#include "framework/popups.h"
#include "framework/screens/war.h"
#include "game/battle/army_sprite.h"
#include "game/battle/battle_layer.h"
#include "game/battle/result_layer.h"
#include "game/hud/battle_strip.h"
#include "message/fight_report.h"
#include "state/lang.h"
#include "tests/game/geometry.h"
#include "tests/game/hud_fixture.h"

namespace qelt::test {
namespace {

constexpr Id kEnemy = 8;

class BattleReplay : public HudFixture {
protected:
    BattleReplay() {
        dd.uid = kUid;
        pop.add(screen::result, &resultLayer::onShowPvpResult, {.layout = "battle/result", .level = Level::Child});
    }

    // Frame by frame on the game clock.
    void play(Millis span) {
        for (Millis done = 0; done < span; done += 16) {
            clock.advance(16);
            step();
        }
    }

    static FightReport fight(FightSideId winner, std::vector<FightTroops> troops) {
        FightReport report{.result = winner};
        report.A.info = {{.type = FightParticipant::Type::Player, .id = kUid, .name = "Lord", .level = 12}};
        report.B.info = {{.type = FightParticipant::Type::Player, .id = kEnemy, .name = "Varga", .level = 20}};
        report.B.union_Name2 = "IRN";
        report.amyInfo = std::move(troops);
        report.resInfo = {{.playerid = kUid, .itemType = GiftKind(3), .itemCnt = 1250}};
        return report;
    }

    static std::string health(const char* side) { return textAt(fmt::format("battle/progress/{}/hp", side)); }
    static double percent(const char* side) {
        return cityUI().child<ProgressBar>(fmt::format("battle/progress/{}/progress", side)).percent();
    }
    static const ReplayState& state() { return findBattle()->state(); }
    static resultLayer* result() { return pop.getShowing<resultLayer>(screen::result); }
};

TEST_F(BattleReplay, PlacesAttacksLosesAndEnds) {
    runBattleScene(std::make_shared<FightReport>(fight(
        FightSideId::A, {{kUid, 3, 400, 100}, {kUid, 1, 200, 200}, {kEnemy, 2, 300, 300}, {kEnemy, 101, 100, 40}})));
    step();
    ASSERT_TRUE(findBattle());
    EXPECT_EQ(textAt("battle/info/blue"), "[IRN]Varga");
    EXPECT_EQ(textAt("battle/info/red"), "Lord");
    EXPECT_EQ(textAt("battle/info/red_level/level"), "12");
    EXPECT_EQ(health("red"), "600/600");

    play(900);
    EXPECT_EQ(state().base.step, 0);
    play(200);  // placed a second after the report was read
    EXPECT_EQ(state().base.step, 1);
    EXPECT_EQ(state().red.armys.at(0)->_index_state, TroopState::Ready);
    EXPECT_FALSE(findBattle()->getArmyByPos(_red_index, 1));  // wiped out in the report, so nothing holds it
    EXPECT_EQ(findBattle()->getArmyByPos(_red_index, 2)->sid(), 3);

    play(3200);  // then the attack
    EXPECT_EQ(state().base.step, 2);
    EXPECT_EQ(state().red.armys.at(0)->_index_state, TroopState::Attacking);
    EXPECT_EQ(state().red.armys.at(0)->_index_hp, 200);  // the first loss pass waits a second

    play(60'000);
    EXPECT_EQ(state().base.step, 3);
    EXPECT_TRUE(findBattle()->stop);
    EXPECT_EQ(state().red.cur, 300);
    // The defence keeps its count, so the defender's bar ends above nothing.
    EXPECT_EQ(health("blue"), "100/400");
    EXPECT_EQ(health("red"), "300/600");
    ASSERT_TRUE(result());
    EXPECT_EQ(result()->child<Widget>("box/head/title").text(), langString("战斗胜利"));
    EXPECT_EQ(result()->child<Widget>("box/kill").text(), "300");
    EXPECT_EQ(result()->child<Widget>("box/lose").text(), "300");
    EXPECT_EQ(result()->child("box/loot/res1").tag(), 21);  // wood, in the first slot
}

// Each block stands on its slot: three rows of three for each side, the attacker's below the defender's.
TEST_F(BattleReplay, BlocksStandOnTheirSlots) {
    runBattleScene(std::make_shared<FightReport>(fight(FightSideId::A, {{kUid, 3, 400, 0},
                                                                        {kUid, 1, 200, 0},
                                                                        {kUid, 5, 100, 0},
                                                                        {kEnemy, 2, 300, 0},
                                                                        {kEnemy, 4, 300, 0},
                                                                        {kEnemy, 6, 300, 0}})));
    step();
    play(1100);
    ASSERT_EQ(state().base.step, 1);
    const Vec2 red[] = {{166, 556}, {316, 556}, {466, 556}, {160, 446}, {310, 446},
                        {460, 446}, {187, 330}, {337, 330}, {487, 330}};
    const Vec2 blue[] = {{181, 751}, {331, 751},  {481, 751},  {191, 906}, {341, 906},
                         {491, 906}, {214, 1031}, {364, 1031}, {514, 1031}};
    int placed = 0;
    for (int slot = 1; slot <= 9; ++slot) {
        for (const auto& [side, places] : {std::pair{_red_index, red}, std::pair{_blue_index, blue}}) {
            if (const auto* block = findBattle()->getArmyByPos(side, slot)) {
                EXPECT_EQ(block->position(), places[slot - 1]) << "side " << side << ", slot " << slot;
                ++placed;
            }
        }
    }
    EXPECT_EQ(placed, 6);
}

TEST_F(BattleReplay, TheBlockBehindAWipedOutOneClosesUp) {
    std::vector<FightTroops> troops{{kEnemy, 2, 100, 0}};
    // Four kinds: three in front, of which the wiped-out one is the smallest, and one behind it.
    for (const auto& [sid, power, lost] :
         std::vector<std::tuple<Id, Count, Count>>{{1, 100, 100}, {2, 300, 0}, {3, 400, 0}, {4, 500, 0}}) {
        troops.push_back({kUid, sid, power, lost});
    }
    runBattleScene(std::make_shared<FightReport>(fight(FightSideId::B, troops)));
    play(1100 + 3200 + 1000);
    battleLayer& field = *findBattle();
    EXPECT_EQ(field.getArmyByPos(_red_index, 1)->sid(), 1);
    EXPECT_EQ(field.getArmyByPos(_red_index, 4)->sid(), 4);
    play(12'000);
    EXPECT_EQ(field.getArmyByPos(_red_index, 1)->sid(), 4);
    EXPECT_FALSE(field.getArmyByPos(_red_index, 4));
}

TEST_F(BattleReplay, EffectsPlayWhileTheFightLastsAndNoneStartsAfterIt) {
    runBattleScene(std::make_shared<FightReport>(
        fight(FightSideId::A,
              {{kUid, 16, 800, 200}, {kUid, 25, 300, 100}, {kEnemy, 16, 800, 400}, {kEnemy, 201, 200, 200}})));
    const auto effects = [] {
        const auto& children = findBattle()->children();
        return std::count_if(children.begin(), children.end(),
                             [](const Ref<Node>& child) { return child->zOrder() == battleLayer::kEffectsZ; });
    };
    long most = 0;
    while (state().base.step < 3) {
        play(100);
        most = std::max(most, long(effects()));
    }
    EXPECT_GT(most, 0);
    play(6000);
    EXPECT_EQ(effects(), 0);
    play(6000);
    EXPECT_EQ(effects(), 0);
}

TEST_F(BattleReplay, ASideThatFieldedNothingShowsAnEmptyBar) {
    runBattleScene(std::make_shared<FightReport>(fight(FightSideId::A, {{kUid, 3, 50, 0}})));
    play(1100);
    EXPECT_EQ(health("blue"), "0/0");
    EXPECT_EQ(percent("blue"), 0);
    EXPECT_EQ(percent("red"), 100);
}

TEST_F(BattleReplay, AnEmptyFieldEndsHalfASecondAfterPlacing) {
    runBattleScene(std::make_shared<FightReport>(fight(FightSideId::B, {})));
    play(1100);
    EXPECT_EQ(state().base.step, 3);
    EXPECT_FALSE(result());
    play(600);
    ASSERT_TRUE(result());
    EXPECT_EQ(result()->child<Widget>("box/head/title").text(), langString("战斗失败"));
}

TEST_F(BattleReplay, ADefeatAfterAVictoryKeepsNothingOfIt) {
    FightReport won = fight(FightSideId::A, {});
    won.resInfo = {{.playerid = kUid, .itemType = GiftKind(3), .itemCnt = 1250},
                   {.playerid = kUid, .itemType = GiftKind(6), .itemCnt = 900}};
    runBattleScene(std::make_shared<FightReport>(won));
    play(2000);
    ASSERT_TRUE(result());
    Widget& title = result()->child<Widget>("box/head/title");
    constexpr Color kGold{255, 222, 0, 255};
    EXPECT_EQ(title.color(), kGold);
    EXPECT_EQ(result()->child<Widget>("box/loot/res1/count").text(), "1.2K");
    EXPECT_EQ(result()->child("box/loot/res1").tag(), 21);
    EXPECT_TRUE(result()->child("box/loot/res2").isVisible());

    ReplayState lost = findBattle()->state();
    lost.base.result = 2;
    result()->showReport(lost);
    EXPECT_EQ(title.text(), langString("战斗失败"));
    EXPECT_NE(title.color(), kGold);
    for (int slot = 1; slot <= 5; ++slot) {
        EXPECT_FALSE(result()->child(fmt::format("box/loot/res{}", slot)).isVisible()) << slot;
    }
}

TEST_F(BattleReplay, LeavingTakesTheResultAlongAndANewReplayHasItAgain) {
    runBattleScene(std::make_shared<FightReport>(fight(FightSideId::A, {})));
    play(2000);
    ASSERT_TRUE(result());
    Screen* popup = pop.getDialog(screen::result);
    enterFakeCity();
    step();
    EXPECT_FALSE(pop.isShowing(screen::result));
    EXPECT_EQ(popup->parent(), nullptr);
    EXPECT_EQ(pop.showCount(), 0);

    runBattleScene(std::make_shared<FightReport>(fight(FightSideId::A, {})));
    play(2000);
    ASSERT_TRUE(result());
    EXPECT_EQ(result()->parent(), findBattle());
}

using BattleGeometry = AtPhoneHeights<BattleReplay>;

// The figures of each block at their places in it: a large troop's eight, a light vehicle's three, the engines' two
// 40 apart, and the defences' images and figures, on a field that is the same at every height.
TEST_P(BattleGeometry, FiguresStandAtTheirPlacesInTheirBlocks) {
    runBattleScene(std::make_shared<FightReport>(fight(FightSideId::A, {{kUid, 3, 800, 0},
                                                                        {kUid, 21, 800, 0},
                                                                        {kUid, 202, 100, 0},
                                                                        {kEnemy, 2, 300, 0},
                                                                        {kEnemy, 203, 100, 0},
                                                                        {kEnemy, 100, 100, 0},
                                                                        {kEnemy, 111, 100, 0},
                                                                        {kEnemy, 101, 100, 0},
                                                                        {kEnemy, 121, 100, 0}})));
    step();
    play(1100);
    const auto block = [](Long sid) -> const Node& {
        for (const auto& child : findBattle()->child(Tag(1)).children()) {
            if (const auto* army = dynamic_cast<const armySprite*>(child.get()); army && army->sid() == sid)
                return *army;
        }
        throw std::runtime_error(fmt::format("no block of {}", sid));
    };
    struct Case {
        Long sid;
        Vec2 block;
        std::vector<Vec2> figures;
    };
    const Case cases[] = {
        {3, {kAny, kAny}, {{27, 0}, {54, 0}, {27, 50}, {54, 50}, {0, 0}, {0, 50}, {81, 0}, {81, 50}}},
        {21, {kAny, kAny}, {{27, 0}, {30, 0}, {60, 0}}},
        {202, {0, 0}, {{295, 170}, {335, 170}}},
        {203, {0, 0}, {{534, 1156}, {574, 1156}}},
        {100, {0, 0}, {{189, 709}, {318, 707}, {471, 709}, {600, 709}}},
        {111,
         {0, 0},
         {{160, 692}, {220, 692}, {280, 692}, {340, 692}, {400, 692}, {460, 692}, {520, 692}, {580, 692}, {640, 692}}},
        {101, {0, 0}, {{95, 797}, {640, 797}}},
        {121, {151, 484}, {{0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sid);
        const Node& army = block(c.sid);
        if (!std::isnan(c.block.x)) {
            EXPECT_EQ(army.position(), c.block);
        }
        EXPECT_EQ(army.children().size(), c.figures.size());
        for (std::size_t n = 1; n <= c.figures.size(); ++n) {
            EXPECT_EQ(army.child(Tag(n)).position(), c.figures[n - 1]) << "figure " << n;
        }
    }
}

// A rocket leaves its block turned toward its target at a fifth of its size and lands there at 1.2, at 300 a second;
// a smoke puff every 15 of the way, standing on its foot and growing by half of 15 over the distance each; the blast
// stands on its point a quarter up.
TEST_P(BattleGeometry, ARocketFliesStraightAtItsTarget) {
    runBattleScene(std::make_shared<FightReport>(fight(FightSideId::A, {{kUid, 16, 800, 200}, {kEnemy, 2, 300, 100}})));
    const auto effects = [] {
        std::vector<Ref<Node>> found;
        for (const auto& child : findBattle()->children()) {
            if (child->zOrder() == battleLayer::kEffectsZ) found.push_back(child);
        }
        return found;
    };
    const auto isBlast = [](const Ref<Node>& node) { return dynamic_cast<const FrameEffect*>(node.get()) != nullptr; };
    Ref<Node> warhead;
    for (Millis waited = 0; !warhead && waited < 20000; waited += 16) {
        play(16);
        for (const auto& node : effects()) {
            if (!isBlast(node) && node->anchor() == Vec2{0.5F, 0.5F}) warhead = node;
        }
    }
    ASSERT_TRUE(warhead) << "no rocket took off";
    const Node* attacker = nullptr;
    const Node* defender = nullptr;
    for (const auto& child : findBattle()->child(Tag(1)).children()) {
        if (const auto* army = dynamic_cast<const armySprite*>(child.get()))
            (army->sid() == 16 ? attacker : defender) = army;
    }
    ASSERT_TRUE(attacker && defender);
    const Vec2 from = attacker->position(), to = defender->position(), gap = to - from;
    const float distance = gap.length();
    const float degrees = std::atan2(gap.y, gap.x) * 180 / std::numbers::pi_v<float>;
    EXPECT_FLOAT_EQ(warhead->rotation(), -90 - degrees);
    EXPECT_NEAR(warhead->scale(), 0.2F, 0.03F) << "at most a frame into its flight";
    EXPECT_NEAR((warhead->position() - from).length(), 0, 300 * 0.017F);

    // Each figure of the block fires its own, so puffs of several rockets stand along the same line.
    std::vector<Ref<Node>> puffs;
    Ref<Node> blast;
    for (Millis flown = 0; !blast && flown < 3000; flown += 16) {
        play(16);
        for (const auto& node : effects()) {
            if (isBlast(node)) {
                blast = node;
            } else if (node->anchor() == Vec2{0.5F, 0} && std::ranges::find(puffs, node) == puffs.end()) {
                puffs.push_back(node);
            }
        }
    }
    ASSERT_TRUE(blast) << "the rocket never landed";
    EXPECT_EQ(blast->position(), to);
    EXPECT_EQ(blast->anchor(), (Vec2{0.5F, 0.25F}));
    EXPECT_EQ(warhead->parent(), nullptr);
    EXPECT_FLOAT_EQ(warhead->scale(), 1.2F);
    EXPECT_EQ(warhead->position(), to);
    const int perRocket = int(distance / 15);
    ASSERT_GE(puffs.size(), std::size_t(perRocket));
    for (const auto& puff : puffs) {
        EXPECT_FLOAT_EQ(puff->rotation(), -90 - degrees);
        const float k = (puff->scale() - 0.2F) / ((15 / distance) * 0.5F);
        EXPECT_NEAR(k, std::round(k), 0.01F);
        EXPECT_GE(k, -0.01F);
        EXPECT_LT(k, float(perRocket));
        const Vec2 along = puff->position() - from;
        EXPECT_NEAR(along.x * gap.y - along.y * gap.x, 0, 0.5F * distance) << "on the rocket's line";
    }
}

// The field's picture stands on the middle of the screen, under everything else; the troops above the effects, the
// attacker's blocks over the defender's, the engines and defences under both.
TEST_P(BattleGeometry, TheFieldsPictureStandsOnTheScreensMiddle) {
    runBattleScene(std::make_shared<FightReport>(
        fight(FightSideId::A, {{kUid, 3, 800, 0}, {kUid, 201, 100, 0}, {kEnemy, 2, 300, 0}, {kEnemy, 100, 100, 0}})));
    play(1100);
    const Node& field = *findBattle()->children().front();
    EXPECT_EQ(field.zOrder(), 0);
    EXPECT_EQ(field.screenBounds().centre(), (Vec2{360, float(height()) / 2}));
    const Node& troops = findBattle()->child(Tag(1));
    EXPECT_EQ(troops.zOrder(), 2);
    EXPECT_EQ(battleLayer::kEffectsZ, 1);
    std::map<Long, int> orders;
    for (const auto& child : troops.children()) {
        if (const auto* army = dynamic_cast<const armySprite*>(child.get())) orders[army->sid()] = army->zOrder();
    }
    EXPECT_EQ(orders, (std::map<Long, int>{{3, 9}, {201, 0}, {2, 8}, {100, 0}})) << "by soldier id";
}

// The result stands 105 below its parent's origin, 720 by the screen; its title 40 over the subtitle; a loot's
// bubble, anchored at its lower left, 67 over the slot's middle and centred on it, but 110 to the right for the first
// slot and 110 to the left for the fifth, its pointer 90 toward the slot; its text 330 wide.
TEST_P(BattleGeometry, TheResultsBubbleStandsOverItsLoot) {
    FightReport won = fight(FightSideId::A, {});
    won.resInfo.clear();
    for (const int kind : {2, 3, 4, 5, 6})
        won.resInfo.push_back({.playerid = kUid, .itemType = GiftKind(kind), .itemCnt = 1000 * kind});
    runBattleScene(std::make_shared<FightReport>(won));
    play(2000);
    ASSERT_TRUE(result());
    resultLayer& popup = *result();
    expectPlaces(popup, {{"", {0, -105, 720, float(height())}}});
    EXPECT_FLOAT_EQ(popup.child("box/head/title").position().y, popup.child("box/head/subtitle").position().y + 40);
    // Each loot slot's ring stands on the middle of a slot the size of the first, under the slot's own parts.
    const Vec2 ringAt = popup.child("box/loot/res1").size().centre();
    for (int slot = 1; slot <= 5; ++slot) {
        const Node& ring = popup.child(fmt::format("box/loot/res{}", slot)).child(Tag(31));
        EXPECT_EQ(ring.position(), ringAt) << "slot " << slot;
        EXPECT_EQ(ring.zOrder(), 0) << "slot " << slot;
    }
    for (const auto& [slot, shift, pointer] : {std::tuple{1, 110.0F, -90.0F}, {3, 0.0F, 0.0F}, {5, -110.0F, 90.0F}}) {
        Widget& loot = popup.child<Widget>(fmt::format("box/loot/res{}", slot));
        tap(loot);
        const Node& bubble = popup.child(resultLayer::kBubbleTag);
        const Vec2 middle = popup.toLocal(loot.screenBounds().centre());
        EXPECT_EQ(bubble.position(), (Vec2{middle.x - 175 + shift, middle.y + 67})) << "slot " << slot;
        EXPECT_FLOAT_EQ(bubble.child("arrow").position().x, 175 + pointer) << "slot " << slot;
        // The text 330 wide, its foot 20 over the frame's, which is 40 higher than it and stands 60 up the bubble.
        const Node& frame = bubble.child("frame");
        ASSERT_EQ(frame.children().size(), 1U);
        const Rect text = frame.children().front()->bounds();
        EXPECT_FLOAT_EQ(text.width, 330) << "slot " << slot;
        EXPECT_FLOAT_EQ(text.y, 20) << "slot " << slot;
        expectPlaces(bubble, {{"frame", {kAny, 60, 350, text.height + 40}}});
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, BattleGeometry, testing::ValuesIn(kPhoneHeights));

}  // namespace
}  // namespace qelt::test
