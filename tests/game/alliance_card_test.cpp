// The member card that the member list and the inner ranking share: which buttons each screen's card offers to
// which viewer, by the viewer's rank and the member's.
#include "engine/ui/layout.h"
#include "game/view/union/member_card.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/rules/alliance_ranks.h"
#include "tests/game/hud_fixture.h"

namespace qelt::test {
namespace {

// Runs the real setButtons on each screen's own layout and reads the result back from the widgets,
// so that renaming a widget in a layout matters here too.
class AllianceCard : public HudFixture {
protected:
    struct Buttons {
        bool manage;  // promote, demote and expel alike, but demote on the lowest rank
        bool down;
        bool seen;
        std::string up, downRank;
    };

    // Loads the layout for this one call and returns copies of the texts, since the widgets'
    // owner, root, goes out of scope at the end.
    Buttons shown(const AllianceMemberCard& card, std::string_view layout, Long mine, Long rank) {
        const Ref<Widget> root = loadLayout(layout);
        Widget& widget = root->child<Widget>("card");
        // The member's id differs from kUid, so no case here covers the card of the member with
        // that id.
        card.setButtons(widget, mine, rank, kUid + 1);
        const bool up = widget.child<Widget>("up").isTouchable();
        EXPECT_EQ(up, widget.child<Widget>("kick").isTouchable());
        // A hidden rank label counts as empty, whatever text it still holds.
        return {up, widget.child<Widget>("down").isTouchable(), widget.child("seen").isVisible(),
                widget.child<Widget>("up/label").text(),
                widget.child("down/rank").isVisible() ? widget.child<Widget>("down/rank").text() : ""};
    }
};

TEST_F(AllianceCard, TheListsCardManagesFromTheCaptainsAndTheRankingsFromTheDeputies) {
    // The two cards differ only in managerRank, so any difference in their buttons comes from it
    // or from the layout.
    const AllianceMemberCard list({.managerRank = kListManagerRank, .tall = 540, .shortHeight = 440});
    const AllianceMemberCard ranking({.managerRank = kRankingManagerRank, .tall = 540, .shortHeight = 440});
    struct Case {
        Long mine, rank;
        bool listManages, rankingManages;
        const char* up;
        Long downTo;  // 0: the demote button names no rank
    };
    // The list's type is spelled out because a range-for can't deduce it from nested braces.
    for (const Case& c : std::initializer_list<Case>{
             {kCaptainRank, kEliteRank, true, false, "提升到", 2},
             {kCaptainRank, kCaptainRank, false, false, "提升到", 3},
             {kDeputyRank, kDeputyRank, false, false, "继承", kEliteRank},
             {kDeputyRank, 1, true, true, "提升到", 0},
             {kLeaderRank, kDeputyRank, true, true, "继承", kEliteRank},
             {kEliteRank, 1, false, false, "提升到", 0},
             {kLeaderRank, kLeaderRank, false, false, "已是最高", kDeputyRank},
         }) {
        SCOPED_TRACE(testing::Message() << "viewer " << c.mine << ", member " << c.rank);
        const Buttons fromList = shown(list, "union/unionMember", c.mine, c.rank);
        EXPECT_EQ(fromList.manage, c.listManages);
        // A deputy looking at a member of rank 1 may promote and expel, but has no lower rank to
        // demote to.
        EXPECT_EQ(fromList.down, c.listManages && c.rank > 1);
        // This follows the viewer's rank alone: a captain looking at another captain has it
        // visible, though he can't manage him.
        EXPECT_EQ(fromList.seen, c.mine >= kCaptainRank);
        EXPECT_EQ(fromList.up, langString(c.up));
        EXPECT_EQ(fromList.downRank, c.downTo == 0 ? "" : langString("Rank{0}", c.downTo));
        const Buttons fromRanking = shown(ranking, "union/unionInnerRank", c.mine, c.rank);
        EXPECT_EQ(fromRanking.manage, c.rankingManages);
        EXPECT_EQ(fromRanking.down, c.rankingManages && c.rank > 1);
        EXPECT_EQ(fromRanking.seen, c.mine >= kDeputyRank);
        // The promote label depends on the member's rank, not on the screen or on whether the
        // button can be touched.
        EXPECT_EQ(fromRanking.up, fromList.up);
    }
}

}  // namespace
}  // namespace qelt::test
