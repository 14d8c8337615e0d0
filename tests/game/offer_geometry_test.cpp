// Where the one-offer popup, the rating prompt and the newcomer's timed task stand, at both phone heights: the
// numbers they keep whatever their look.
#include <algorithm>
#include <string>

#include "app/screens/screens.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/theme.h"
#include "framework/screens/store.h"
#include "framework/screens/tasks.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/tables/tables.h"
#include "tests/game/geometry.h"
#include "tests/game/screen_geometry.h"

namespace qelt::test {
namespace {

class OfferGeometry : public ScreensAtPhoneHeights {};

// The one-offer popup: the offer 350 under the screen's middle; its gifts five a line, 135 apart from 15, in lines
// of 167 from the top of a grid 720 wide and never fewer than two lines high, the gold and the box counted in. A
// gift's tip points 65 right of and 110 above the gift's corner, leaning in near either edge, its pointer there; it is
// 360 wide and 60 higher than its text, which wraps at 330, the name's middle 40 over the text.
TEST_P(OfferGeometry, TheOffersGiftsStandInLinesOf167) {
    ChargeRow& pack = dd.cfgCharge.edit(1301);
    pack.moregold = 50;
    pack.leaguebox = 0;
    pack.otherthing = "1^2011^1|1^2012^1|1^2013^1|1^2001^1|1^2002^1|1^2003^1|1^2021^1|1^2022^1|1^3003^1";
    Widget& popup = open(screen::SurpriseRecharge, OfferArgs{.kind = OfferKind::LimitedPack, .id = 1301});
    EXPECT_EQ(popup.child("view").position(), (Vec2{0, float(height()) / 2 - 350}));
    expectPlacesIn(popup, {{"", {0, 0, 720, float(height())}}});
    auto& list = popup.child<ScrollView>("view/list");
    const float inner = 3 * 167;  // nine items with the gold and the box: ceil(11 / 5) lines
    EXPECT_EQ(list.innerSize(), (Size{720, inner}));
    EXPECT_FLOAT_EQ(list.offset().y, list.size().height - inner) << "at its top";
    // Filled again while it is open, the grid comes back to its top.
    list.scrollToBottom();
    open(screen::SurpriseRecharge, OfferArgs{.kind = OfferKind::LimitedPack, .id = 1301});
    EXPECT_FLOAT_EQ(list.offset().y, list.size().height - inner) << "back at its top";
    auto& gifts = list.child("gifts");
    for (const int n : {1, 5, 6, 10}) {
        const Vec2 corner{15 + 135 * float((n - 1) % 5), inner + 8 - 167 - 167 * float((n - 1) / 5)};
        EXPECT_EQ(placeAt(gifts, "@" + std::to_string(n)).position(), corner) << "gift " << n;
    }
    for (const auto& [n, lean] : {std::pair{1, 0.2F}, {3, 0.5F}, {5, 0.8F}}) {
        SCOPED_TRACE(n);
        Node& gift = placeAt(gifts, "@" + std::to_string(n));
        tap(gift);
        const Node& tips = popup.child("tips");
        ASSERT_TRUE(tips.isVisible());
        const Vec2 point = gift.toScreen({65, 110});
        const Rect tip = tips.screenBounds();
        EXPECT_FLOAT_EQ(tip.x + lean * 360, point.x);
        EXPECT_FLOAT_EQ(tip.y, point.y);
        EXPECT_EQ(tip.width, 360);
        const float text = popup.child("tips/text").size().height;
        EXPECT_FLOAT_EQ(tip.height, text + 60);
        EXPECT_FLOAT_EQ(popup.child("tips/name").screenBounds().centre().y - tip.y, text + 40) << "the name";
        EXPECT_EQ(popup.child("tips/text").size().width, 330);
        EXPECT_FLOAT_EQ(popup.child("tips/arrow").position().x, lean * 360) << "the pointer at the lean";
    }

    // Without a gift the grid still holds two lines.
    close(screen::SurpriseRecharge);
    pack.moregold = 0;
    pack.getgold = 0;
    pack.otherthing = "0";
    open(screen::SurpriseRecharge, OfferArgs{.kind = OfferKind::LimitedPack, .id = 1301});
    EXPECT_EQ(list.innerSize(), (Size{720, 2 * 167}));
}

// The rating prompt and the newcomer's timed task cover the whole screen with their shades.
TEST_P(OfferGeometry, ThePromptsCoverTheScreen) {
    const Rect whole{0, 0, 720, float(height())};
    Widget& prompt = open(screen::gameStar);
    expectPlacesIn(prompt, {{"", whole}});
    close(screen::gameStar);
    Widget& task = open(screen::TaskNewbie);
    expectPlacesIn(task, {{"", whole}, {"mask", whole}});
}

// The timed task's claim button shows from the first frame whether the target is met: blue with "not reached" before,
// green with the claim after, and not only once the opening zoom is over.
TEST_P(OfferGeometry, TheTimedTasksClaimButtonShowsItsStateAtOnce) {
    dd.myinfo.set("TaskNewbieId", 1).set("TaskNewbieTime", 3600);
    for (const auto& [wood, met] : {std::pair{Count{10'000}, false}, std::pair{Count{25'000}, true}}) {
        SCOPED_TRACE(wood);
        dd.wood(wood);
        pop.onShowPopDialog(screen::TaskNewbie);
        wait(0.1F);
        Widget* task = pop.getDialog(screen::TaskNewbie);
        ASSERT_NE(task, nullptr);
        const Widget& pay = task->child<Widget>("view/pay");
        EXPECT_EQ(pay.skin().top, themeSkin(met ? "green" : "blue").top);
        EXPECT_EQ(pay.child("info1").isVisible(), !met);
        EXPECT_EQ(pay.child("info2").isVisible(), met);
        close(screen::TaskNewbie);
    }
}

// The limited packs' confirmation and day list lie on a shade over all under the title bar, which stays in reach; the
// day list holds its seven days without scrolling.
TEST_P(OfferGeometry, TheLimitedPacksPanelsLieUnderTheTitleBar) {
    Widget& screen = open(screen::RestrictedGift);
    expectPlacesIn(screen, {{"", {0, 0, 720, float(height())}}, {"warning", {0, 0, 720, heightMinus(105)}}});
    // The packs' list from the banner's foot down to the screen's.
    const Rect banner = screen.child("topback").screenBounds(), list = screen.child("list").screenBounds();
    EXPECT_LE(list.top(), banner.y);
    EXPECT_GE(list.top(), banner.y - 14);
    // The day list shows all seven days at once, the last one whole above the OK button.
    auto& days = screen.child<ScrollView>("warning/besure1/days");
    EXPECT_EQ(days.size().height, days.innerSize().height);
    const Rect view = days.screenBounds(), last = days.child("day7").screenBounds();
    EXPECT_GE(last.y, view.y - 0.01F) << "at height " << height();
}

// The three packs share the screen under the banner, each pack's picture taking the room that a taller phone adds,
// so that at most 15 % of the screen under the title bar shows nothing; grown so, the pictures are drawn ones.
TEST_P(OfferGeometry, TheLimitedPacksShareTheScreen) {
    dd.RestrictedGiftInfo = tables::withRow(tables::RestrictedGiftInfo());
    dd.RestrictedGiftInfo.row(1).set("zhelv", 300).set("chongExpired", getServerTime() + 3600);
    dd.RestrictedGift = tables::RestrictedGift();
    for (const int pack : {1, 2, 3}) dd.RestrictedGift.append().set("id", pack);
    Widget& screen = open(screen::RestrictedGift);
    wait(0.5F);
    for (const char* pack : {"dalibao1", "dalibao2", "dalibao3"}) {
        EXPECT_TRUE(screen.child(std::string("list/") + pack + "/weimai").isVisible()) << pack;
        EXPECT_FALSE(screen.child(std::string("list/") + pack + "/yimai").isVisible()) << pack;
    }
    EXPECT_LE(emptyShare(*screen.child("topback").parent()), 0.15F) << "at height " << height();
    EXPECT_EQ(softEmoji(screen.child("list")), std::vector<std::string>()) << "at height " << height();
}

// A bought pack shows its day and slots where the offer's row was, which take more of its card: the card grows by
// that much, so that its picture stays as large as those of the packs still on offer.
TEST_P(OfferGeometry, ABoughtPacksPictureKeepsItsSize) {
    dd.RestrictedGiftInfo = tables::withRow(tables::RestrictedGiftInfo());
    dd.RestrictedGiftInfo.row(1).set("zhelv", 300).set("chongExpired", getServerTime() + 3600);
    dd.RestrictedGift = tables::RestrictedGift();
    for (const int pack : {1, 2, 3}) dd.RestrictedGift.append().set("id", pack).set("havechong", pack == 1 ? 1 : 0);
    Widget& screen = open(screen::RestrictedGift);
    wait(0.5F);
    ASSERT_TRUE(screen.child("list/dalibao1/yimai").isVisible());
    ASSERT_TRUE(screen.child("list/dalibao2/weimai").isVisible());
    const Size bought = screen.child("list/dalibao1/art").size();
    EXPECT_GE(bought.height, 90) << "at height " << height();
    for (const char* pack : {"dalibao2", "dalibao3"}) {
        EXPECT_NEAR(screen.child(std::string("list/") + pack + "/art").size().height, bought.height, 1) << pack;
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, OfferGeometry, testing::ValuesIn(kPhoneHeights));

}  // namespace
}  // namespace qelt::test
