/*
 * Opens pop-up dialogs over a HUD fixture, taps through them as a player would and checks what
 * follows. The tests put state into dd and qz first, then open a dialog, and open it again after
 * changing that state. Results are read back from the node tree by path and from what the fixture
 * records: sent for game messages, posts for web requests and calls on the fake world. Time moves
 * through wait, so checks on moving parts depend on the waits before them.
 */
#include "app/screens/screens.h"
#include "engine/anim/skeleton.h"
#include "engine/ui/label.h"
#include "framework/friend_faces.h"
#include "framework/game_start.h"
#include "framework/screens/hud.h"
#include "game/guide/guide_control.h"
#include "game/kit/gifts.h"
#include "game/view/reward/reward_layer.h"
#include "message/prop_message.h"
#include "state/config/item_rows.h"
#include "tests/game/hud_fixture.h"

namespace qelt::test {
namespace {

using testing::ElementsAre;

// listed and pickAndUse find their dialog by path at the moment of the call, so it has to be open
// already.
class DialogsTest : public HudFixture {
protected:
    // Gives the slots' tags in order of arrival, so an ElementsAre on the result checks the order
    // of the offer as well as its items. A slot's tag is its item id, and 0 marks an empty slot.
    static std::vector<Tag> listed(const std::string& dialog) {
        std::vector<Tag> items;
        for (const Node* slot : at(dialog + "/view/tools/lists").content().childrenByArrival()) {
            items.push_back(slot->tag());
        }
        return items;
    }

    // The 0.6 s let a dialog that has just opened come to rest, so the tap lands where the node
    // finally stands.
    void tapWhenStill(const Node& node) {
        wait(0.6F);
        tap(node);
    }
    // Two taps, in this order: the slot whose tag is the item, then the button in the detail. The
    // item must be listed, since the slot is looked up by its tag.
    void pickAndUse(int item) {
        tapWhenStill(at("multools/view/tools/lists").child(Tag(item)));
        tapWhenStill(at("multools/view/tools/detail/sure"));
    }

    // The screens are registered before the reward is shown. The result is dereferenced unchecked
    // and refers to the dialog pop holds, so use it while that dialog is open.
    static Screen& openReward(RewardArgs args) {
        addRewardScreens();
        pop.onShowPopDialog(screen::reward, args);
        return *pop.getDialog(screen::reward);
    }
};

TEST_F(DialogsTest, BuyingListsOneItemForEachShortResourceInTurn) {
    // One of each is owned, yet 2051 is not offered: four items fill the first slots and the fifth
    // stays empty.
    for (const int item : {2001, 2002, 2051, 2011, 2013}) setToolCount(item, 1);
    dialogs().onShowBuyRes(dialogs().node(), queue::Training, 1, 10, nullptr);
    EXPECT_THAT(listed("buyres"), ElementsAre(2011, 2001, 2013, 2002, 0));

    // The same stock is offered again at another guide step and level, and now 2013 leads.
    guide().resumeAt(1230);
    dd.myinfo.set("level", 14);
    dialogs().onShowBuyRes(dialogs().node(), queue::Training, 1, 10, nullptr);
    EXPECT_THAT(listed("buyres"), ElementsAre(2013, 2011, 2001, 2002, 0));
    EXPECT_TRUE(at("buyres/view/res/stone").isVisible());
    EXPECT_FALSE(at("buyres/view/res/iron").isVisible());
}

// The shortage reads as a table: the needs are set right up to their slash and end where the heading's slash does, what
// the player has is set left from it, under its heading.
TEST_F(DialogsTest, TheShortagesNumbersStandInColumnsUnderTheirHeadings) {
    dd.wood(4'200'000);
    dialogs().onShowBuyRes(dialogs().node(), queue::Training, 1, 10, nullptr);
    wait(0.6F);
    const Widget& section = at("buyres/view/res");
    // Hidden rows are skipped, so without this count the test would pass with no row checked at
    // all.
    int rows = 0;
    for (const char* resource : {"stone", "wood", "iron", "food", "silver"}) {
        const Widget& row = section.child<Widget>(resource);
        if (!row.isVisible()) continue;
        ++rows;
        SCOPED_TRACE(resource);
        const auto& need = row.child<Label>("need");
        const auto& have = row.child<Label>("have");
        EXPECT_EQ(need.style().align, TextAlign::Right);
        EXPECT_EQ(have.style().align, TextAlign::Left);
        EXPECT_FALSE(need.spills());
        EXPECT_FALSE(have.spills());
        // Screen bounds are compared because the row and the heading have different parents, so
        // their local positions would not share an origin.
        EXPECT_FLOAT_EQ(need.screenBounds().right(), section.child("head").child("need").screenBounds().right());
        EXPECT_FLOAT_EQ(have.screenBounds().x, section.child("head").child("have").screenBounds().x);
    }
    EXPECT_GE(rows, 3);
}

TEST_F(DialogsTest, ThePickerOffersOnlyWhatCanBeHad) {
    dialogs().onShowMulTools(dialogs().node(), {.showtype = 29});
    EXPECT_FALSE(cityUI().findChild("besure"));
    dialogs().onShowMulTools(dialogs().node(), {.showtype = 2});
    EXPECT_TRUE(at("besure").isVisible());
    EXPECT_FALSE(dialogs().isMulToolsShowing());

    // Either way of having an item is enough: 2014 is owned, while 2012 is not owned but has a
    // shop price. The remaining three of the five slots are empty.
    setToolCount(2014, 1);
    dd.setShopPrice(2012, 5);
    dialogs().onShowMulTools(dialogs().node(), {.showtype = 2});
    EXPECT_THAT(listed("multools"), ElementsAre(2012, 2014, 0, 0, 0));
}

// Alike items differ by what they grant, written on their slots through the texts: a speed-up's time, a resource
// pack's amount in the resource bar's form; the empty slots and the items that grant neither show nothing there.
TEST_F(DialogsTest, ThePickersSlotsSayWhatEachItemGrants) {
    // Showtype 7 has four items priced below, so its fifth text belongs to an empty slot. Showtype
    // 2 fills all five.
    const std::pair<int, std::vector<std::string>> cases[] = {
        {7, {"5m", "15m", "1h", "8h", ""}},
        {2, {"1.0K", "3.0K", "10.0K", "50.0K", "150.0K"}},
        {29, {"", "", "", "", ""}},
    };
    for (const int item : {3001, 3002, 3003, 3004, 2011, 2012, 2013, 2014, 2015, 3201, 3202}) dd.setShopPrice(item, 5);
    for (const auto& [showtype, wanted] : cases) {
        SCOPED_TRACE(showtype);
        dialogs().onShowMulTools(dialogs().node(), {.showtype = showtype});
        std::vector<std::string> grants;
        for (const Node* cell : at("multools/view/tools/lists").content().childrenByArrival()) {
            const auto& grant = static_cast<const Widget*>(cell)->child<Widget>("grant");
            // A hidden grant is recorded as an empty text, which keeps one entry per slot and the
            // comparison aligned with the slots.
            grants.push_back(grant.isVisible() ? grant.text() : "");
        }
        EXPECT_EQ(grants, wanted);
    }
}

TEST_F(DialogsTest, APickWithACallbackSendsNothingAndCloses) {
    setToolCount(3201, 1);
    int picked = 0;
    dialogs().onShowMulTools(dialogs().node(), {.showtype = 29, .onPick = [&](int item) { picked = item; }});
    pickAndUse(3201);
    EXPECT_EQ(picked, 3201);
    // With onPick set, the chosen item goes to the callback in place of a use request.
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(dialogs().isMulToolsShowing());
}

TEST_F(DialogsTest, AShieldAsksFirstWhilePrisonersAreHeld) {
    setToolCount(4001, 1);
    dd.myinfo.set("GeneralPrisonerCnt", 1);
    dialogs().onShowMulTools(dialogs().node(), {.showtype = 16, .closeAfterUse = true});
    pickAndUse(4001);
    // The first confirmation closes the picker but holds the request back; it leaves only after
    // the tap on the warning's cacel button.
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(dialogs().isMulToolsShowing());
    tapWhenStill(at("besure/warning/cacel"));
    EXPECT_THAT(sent, ElementsAre(usePropRequest(4001, 1)));
}

TEST_F(DialogsTest, TheSearchStartsAtHomeAndKeepsToTheMap) {
    FakeWorld& world = enterFakeWorld();
    dd.mycity.set("cid", 641);
    dialogs().showSearch();
    EXPECT_EQ(textAt("search/view/input_x") + "," + textAt("search/view/input_y"), "1,2");
    // An empty coordinate makes the search button do nothing, so the world records no call.
    at("search/view/input_x").setText("");
    tapWhenStill(at("search/view/btn1"));
    EXPECT_TRUE(world.calls.empty());

    // The map is now 200 by 200, so 700 lies past its edge. The search still goes ahead, with a
    // cell inside the map's 40,000.
    qz.world_maplayerSize = {200, 200};
    dialogs().showSearch();
    at("search/view/input_x").setText("700");
    tapWhenStill(at("search/view/btn1"));
    EXPECT_THAT(world.calls, testing::Contains("showGid 400"));
}

TEST_F(DialogsTest, AnAlarmThatIsSwitchedOffTakesTheOtherAway) {
    // With the battle alarm off, showing it must not leave the help alarm standing: the hxd node
    // goes altogether.
    qz.set_warn_battle = 0;
    hud().showDangrous(Alarm::Help);
    EXPECT_EQ(at("mapArea").child<Skeleton>("hxd").animation(), "HXD1_animation");
    hud().showDangrous(Alarm::Battle);
    EXPECT_FALSE(at("mapArea").findChild("hxd"));
}

TEST_F(DialogsTest, OnlyTheRewardsButtonsSendIconsFlyingAndAtMostTen) {
    // Eleven gifts are one more than may fly, so the count of 10 below shows the cap at work.
    const std::vector<Gift> gifts(11, {GiftKind::Gold, 0, 5});
    const Node& effects = hudLayers().layer(HudLayers::Layer::Effect);
    // Going back closes the reward without its button, and the effect layer stays empty.
    openReward({gifts}).goBack();
    EXPECT_TRUE(effects.children().empty());

    pop.onShowPopDialog(screen::reward, {gifts});
    tapWhenStill(pop.getDialog(screen::reward)->child("view/close"));
    EXPECT_EQ(effects.children().size(), 10U);
    wait(1);
    EXPECT_TRUE(effects.children().empty());
}

TEST_F(DialogsTest, TheRewardPanelGrowsWithItsRowsAndTheShareStrip) {
    addRewardScreens();
    // The view is 380 higher than its list in every case. A row of the list takes 165 and holds
    // five gifts, and the share strip adds 40: five gifts with the strip give 165 + 40 = 205, six
    // without it 2 * 165 = 330. No gifts still keep one row, and eleven stay at two rows, 330 + 40
    // = 370.
    const auto heights = [](std::size_t gifts, bool share) {
        pop.onShowPopDialog(screen::reward, {std::vector<Gift>(gifts, {GiftKind::Gold, 0, 5}), "", share});
        const Screen& popup = *pop.getDialog(screen::reward);
        return std::pair{popup.child("view").size().height, popup.child("view/list").size().height};
    };
    EXPECT_EQ(heights(0, false), std::pair(545.0F, 165.0F));
    EXPECT_EQ(heights(5, true), std::pair(585.0F, 205.0F));
    EXPECT_EQ(heights(6, false), std::pair(710.0F, 330.0F));
    EXPECT_EQ(heights(11, true), std::pair(750.0F, 370.0F));
}

TEST_F(DialogsTest, FriendsWithUnsafeIdsAreSkippedAndOnlyWebPicturesFetched) {
    initGame();
    // Sets the picture's bytes as the answer to web requests, before anything is asked for.
    answerWith(files().read("images/fb/def.jpg"));
    const Screen& popup = openReward({.share = true});
    wait(0.5F);
    updateFaceShare("ok");
    tap(popup.child("view/share/friends"));
    // Commas part the friends and bars part id, name and picture. The first entry is dropped for
    // its id and the last for its missing picture, so friends 7 and 8 move up to places 1 and 2
    // and place 3 stays blank.
    facebook_friends("../x|Mallory|https://a.test/1,7|Ann|https://a.test/2,8|Bob|file:///etc/passwd,9|Cut");
    qz.http->poll();

    const Node& faces = popup.child("view/faces");
    const auto cell = [&](Tag place) -> Widget& { return faces.child<Widget>(place); };
    EXPECT_EQ(cell(1).child<Widget>("icon").picture(), friendFace("7"));
    EXPECT_EQ(cell(2).child<Widget>("count").text(), "Bob");
    // A picture address that is not a web one is never requested; the friend is still listed, with
    // the default face.
    EXPECT_EQ(cell(2).child<Widget>("icon").picture(), "images/fb/def.jpg");
    EXPECT_EQ(cell(3).child<Widget>("count").text(), "");
    // Asserted rather than expected, because the next line indexes the first request.
    ASSERT_EQ(posts.size(), 1U);
    EXPECT_EQ(posts[0].url, "https://a.test/2");
}

}  // namespace
}  // namespace qelt::test
