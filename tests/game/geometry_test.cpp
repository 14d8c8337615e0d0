#include <functional>
#include <memory>
#include <set>
#include <string>

#include <fmt/ranges.h>

#include "app/screens/screens.h"
#include "engine/anim/skeleton.h"
#include "engine/ui/label.h"
#include "engine/ui/progress.h"
#include "engine/ui/scroll_view.h"
#include "framework/screens/alliance.h"
#include "framework/screens/economy.h"
#include "framework/screens/hud.h"
#include "framework/screens/items.h"
#include "framework/screens/social.h"
#include "framework/screens/store.h"
#include "framework/screens/tasks.h"
#include "game/hud/gains.h"
#include "game/hud/hud_element.h"
#include "game/hud/queues/build_notice.h"
#include "game/hud/task_bar.h"
#include "game/kit/gifts.h"
#include "game/kit/row_table.h"
#include "game/view/mail/mail_layer.h"
#include "game/view/task/task_layer.h"
#include "message/global_message.h"
#include "message/mail_message.h"
#include "message/personal/daily.h"
#include "message/personal/offers.h"
#include "message/prop_message.h"
#include "message/pvp_report.h"
#include "message/report_message.h"
#include "message/social/friends.h"
#include "message/union/lists.h"
#include "message/union/perks.h"
#include "native/form.h"
#include "state/config/city_rows.h"
#include "state/config/item_rows.h"
#include "state/qz.h"
#include "state/tables/tables.h"
#include "tests/game/geometry.h"
#include "tests/game/screen_geometry.h"
#include "tests/support/complaints.h"

namespace qelt::test {
namespace {

class ScreenGeometry : public ScreensAtPhoneHeights {
protected:
    static Seconds now() { return getServerTime(); }
    static Widget& shown(Widget* screen) {
        if (screen == nullptr) throw std::runtime_error("the screen did not open");
        return *screen;
    }
    // A read notice, with an award waiting to be taken when it has one.
    static mailLayer::NoticeRow notice(ReportKind type, std::string content, std::string award = {}) {
        mailLayer::NoticeRow row;
        row.id = 1;
        row.state = ReportState::Read;
        row.type = type;
        row.content = std::move(content);
        if (!award.empty()) {
            row.awardTime = ReportRow::kAwardWaiting;
            row.awardStr = std::move(award);
        }
        return row;
    }
};

// A gift's tip stands 70 right of the gift's corner and 120 above it, held at a tenth, the middle or nine tenths of
// its width as the gift stands near the left edge, in the middle or near the right.
TEST_P(ScreenGeometry, TheCelebrationsTipStandsByTheGiftsCorner) {
    dd.myinfo.set("level", 6);  // six gifts, the fifth near the right edge
    Widget& screen = open(screen::cityUp);
    for (const auto& [tag, fraction] : {std::pair{1, 0.1F}, {3, 0.5F}, {5, 0.9F}}) {
        const Rect gift = screen.child<Widget>("view/gift_con").child(Tag(tag)).screenBounds();
        tap(Vec2{gift.x + 20, gift.centre().y});
        const float width = screen.child("tips").size().width;
        expectPlaces(screen, {{"tips", {gift.x + 70 - fraction * width, gift.y + 120, kAny, kAny}}});
        // 360 wide for an item and 180 for anything else, 20 higher than its text, which is 340 wide at most; the
        // pointer 10 under the foot at the same fraction.
        const Node& tip = screen.child("tips");
        const Size text = tip.child("text").size();
        EXPECT_TRUE(width == 360 || width == 180) << width;
        EXPECT_LE(text.width, std::min(340.0F, width - 20));
        EXPECT_FLOAT_EQ(tip.size().height, text.height + 20);
        EXPECT_EQ(tip.child("flag").position(), (Vec2{fraction * width, -10}));
    }
    // Each gift beyond the fifth makes the strip's content 144 wider, and the gifts fill it.
    auto& strip = static_cast<ScrollView&>(screen.child("view/gift_con"));
    EXPECT_FLOAT_EQ(strip.innerSize().width, strip.size().width + 144);
    EXPECT_FLOAT_EQ(placeAt(strip, "#6").bounds().right(), strip.innerSize().width);
}

// Five gifts or fewer: the content is the strip itself, and a tap on the middle of the last gift shows its tip.
TEST_P(ScreenGeometry, TheCelebrationsFiveGiftsStandInsideTheirStrip) {
    dd.myinfo.set("level", 6);
    for (const std::size_t gifts : {5U, 2U}) {
        auto& level = dd.cfgBuildingUp.edit(building::Headquarters, 6);
        std::vector<std::string> parts = splitText(level.rews, "|");
        ASSERT_GE(parts.size(), gifts);
        parts.resize(gifts);
        level.rews = fmt::format("{}", fmt::join(parts, "|"));
        Widget& screen = open(screen::cityUp);
        auto& strip = static_cast<ScrollView&>(screen.child("view/gift_con"));
        EXPECT_FLOAT_EQ(strip.innerSize().width, strip.size().width) << gifts;
        const Rect last = strip.child(Tag(int(gifts))).screenBounds(), first = strip.child(Tag(1)).screenBounds();
        EXPECT_LE(last.right(), strip.screenBounds().right() + 0.01F) << gifts;
        EXPECT_NEAR(first.x - strip.screenBounds().x, strip.screenBounds().right() - last.right(), 0.01F) << gifts;
        tap(last.centre());
        EXPECT_TRUE(screen.child("tips").isVisible()) << gifts;
        pop.onClosePopDialog(screen::cityUp);
        wait(1);
    }
}

// Closing flies a copy of each gift's icon from the icon's point (50.5, 41): up 30 in 0.1 s, then to (200, 100) on
// the effect layer in 0.8 s.
TEST_P(ScreenGeometry, TheCelebrationsGiftsFlyToTheHud) {
    dd.myinfo.set("level", 6);
    Widget& screen = open(screen::cityUp);
    const Widget& icon = screen.child<Widget>("view/gift_con").child(Tag(1)).child<Widget>("tool_bg/icon");
    Node& effects = at("effect");
    effects.removeAllChildren();
    const Vec2 from = effects.toLocal(icon.toScreen({50.5F, 41}));
    tap(screen.child("view/sure_btn"));
    ASSERT_FALSE(effects.children().empty());
    const Node& copy = *effects.children().front();
    wait(0.1F);
    EXPECT_NEAR(copy.position().x, from.x, 2);
    EXPECT_GT(copy.position().y, from.y + 20);
    wait(0.8F);
    EXPECT_TRUE(effects.children().empty() || effects.children().front()->position() == Vec2(200, 100));
}

// A new headquarters level also raises the power, and that gain's banner (the 80-high row 165 up in a box whose
// foot is 80 over the middle) lands on the celebration's title band, under the title and over the level's picture.
TEST_P(ScreenGeometry, ThePowerGainLandsInTheCelebrationsTitleBand) {
    dd.myinfo.set("level", 6);
    Widget& screen = open(screen::cityUp);
    hudElement<PowerGain>().showGain(130);
    const float foot = hudElement<PowerGain>().screenBounds().y;
    const float bannerBottom = foot + 125, bannerTop = foot + 205;
    EXPECT_LE(screen.child("view/topArea/up_icon").screenBounds().top(), bannerBottom);
    EXPECT_LE(screen.child("view/topArea/up_text").screenBounds().top(), bannerBottom);
    EXPECT_GE(screen.child("view/topArea/title_bg/chu_lv_text").screenBounds().y, bannerTop);

    // The trophy, 120 high at its own scale, stands in front of the dialog between the title and the banner, so
    // that the banner passes under it; its band ends with the banner, so nothing is left empty under it.
    Node& view = screen.child("view");
    const Node* trophy = nullptr;
    for (const auto& node : view.children()) {
        if (dynamic_cast<const Skeleton*>(node.get())) trophy = node.get();
    }
    ASSERT_NE(trophy, nullptr);
    EXPECT_EQ(trophy->zOrder(), 1);
    const Vec2 centre = view.toScreen(trophy->position());
    const float half = 60 * trophy->scale();
    EXPECT_GE(half, 48);
    EXPECT_LE(centre.y + half, screen.child("view/topArea/title_bg/chu_lv_text").screenBounds().y);
    EXPECT_GE(centre.y - half, bannerTop);
    EXPECT_LE(centre.y + half, view.screenBounds().top());
    EXPECT_NEAR(screen.child("view/topArea/title_bg").screenBounds().y, bannerBottom, 12);
}

// Rows 126 apart, 15 from the left, in a list 390 high whose content grows past it: four boxes make it 504 and hang
// the rows from 4 above it, three keep it at 390.
TEST_P(ScreenGeometry, TheAllianceGiftBoxesStand126Apart) {
    const auto boxes = [](int count) {
        dd.myUnionGifts.delRows();
        for (int id = 1; id <= count; ++id) dd.myUnionGifts.upsert("id", id).set("tid", 1).set("endtime", now() + 60);
    };
    const auto list = [](Widget& screen) { return static_cast<ScrollView&>(screen.child("list")).innerSize(); };
    dd.myUnion.set("unionid", 9);
    open(screen::union_, UnionTab::Home);
    const auto openGifts = [&]() -> Widget& {
        pop.popDialog(screen::unionGift, *pop.getDialog(screen::union_));  // as the home's gift icon does
        wait(1);
        return shown(pop.getDialog(screen::unionGift));
    };
    boxes(4);
    Widget& screen = openGifts();
    EXPECT_EQ(list(screen), (Size{720, 504}));
    expectPlaces(screen, {{"list", {0, kAny, 720, 390}},
                          {"list/@1", {15, 382, 690, 126}},
                          {"list/@2", {15, 256, 690, 126}},
                          {"list/@4", {15, 4, 690, 126}}});
    pop.onClosePopDialog(screen::unionGift);
    wait(1);

    boxes(3);
    openGifts();
    EXPECT_EQ(list(screen), (Size{720, 390}));
    expectPlaces(screen, {{"list/@1", {15, 264, 690, 126}}, {"list/@3", {15, 12, 690, 126}}});
}

// A box thrown away leaves the list with the reply: in the next frame the rows show the boxes that remain.
TEST_P(ScreenGeometry, AThrownAwayGiftBoxLeavesTheListAtOnce) {
    dd.myUnionGifts.delRows();
    for (int id = 1; id <= 5; ++id) dd.myUnionGifts.upsert("id", id).set("tid", id).set("endtime", now() - 60);
    dd.myUnion.set("unionid", 9);
    open(screen::union_, UnionTab::Home);
    pop.popDialog(screen::unionGift, *pop.getDialog(screen::union_));
    wait(1);
    Widget& screen = shown(pop.getDialog(screen::unionGift));
    auto& list = screen.child<RowTable>("list");
    const auto name = [&](int row) { return list.findRow(row)->child<Label>("chu_name").text(); };
    const std::string second = name(1), third = name(2);
    ASSERT_NE(second, name(0));

    receive(Qmb_union_unionGiftAction, 0, 2, 1, 3, 420, 1000);  // box 1 thrown away
    wait(0.02F);
    EXPECT_EQ(name(0), second);
    EXPECT_EQ(name(1), third);
    EXPECT_EQ(list.innerSize().height, 504) << "four rows";
    EXPECT_EQ(list.findRow(4), nullptr);
}

// Five gifts a line, 135 apart from 15, in lines 167 high from 8 above the bottom of a grid of at least two lines;
// a gift's tip stands on the point 65 right of its corner and 110 above it.
TEST_P(ScreenGeometry, TheOffersGiftsStandOnTheirGrid) {
    constexpr int kPromotionPack = 101;  // gold, an alliance box and four items
    Widget& screen = open(screen::SurpriseRecharge, {.kind = OfferKind::LimitedPack, .id = kPromotionPack});
    expectPlaces(screen, {{"view", {0, heightMinus(float(height()) / 2 + 350), 720, kAny}},
                          {"view/list", {kAny, kAny, 720, 334}},
                          {"view/list/gifts/@1", {15, 175, 124, 150}},
                          {"view/list/gifts/@5", {555, 175, 124, 150}},
                          {"view/list/gifts/@6", {15, 8, 124, 150}}});
    // The bubble is 360 wide and 60 higher than its text, which wraps at 330, with the name 40 over the text; it
    // leans right of a point left of 100, left of one right of 550, its pointer at the point.
    for (const auto& [at, lean] : {std::pair{1, 0.2F}, {2, 0.5F}, {5, 0.8F}}) {
        SCOPED_TRACE(at);
        auto& gift = placeAt(screen, "view/list/gifts/@" + std::to_string(at));
        tap(gift);
        const Vec2 point = gift.toScreen({65, 110});
        const float text = screen.child("tips/text").size().height;
        EXPECT_EQ(screen.child("tips/text").size().width, 330);
        expectPlaces(screen, {{"tips", {point.x - lean * 360, point.y, 360, text + 60}}});
        EXPECT_FLOAT_EQ(screen.child("tips/arrow").position().x, lean * 360);
        EXPECT_FLOAT_EQ(screen.child("tips/name").position().y, text + 40);
    }
}

// The screen is the whole screen, its list 690 wide and 240 shorter; a row is 660 wide and 120 higher than its text,
// whose room is 30 a line of 60 bytes in English and of 35 in Chinese, and 30 for each line break.
TEST_P(ScreenGeometry, AnnouncementsGetRoomForTheirLength) {
    const std::string forty(40, 'a');
    dd.sysBroadMsg = {{.id = 1, .title = "A", .content = forty, .content_len = 41},
                      {.id = 2, .title = "B", .content = forty + "/n" + forty, .content_len = 83}};
    Widget& screen = open(screen::gameIntroduce);
    expectPlacesIn(screen, {{"", {0, 0, 720, float(height())}}});
    expectPlaces(screen, {{"list", {15, kAny, 690, heightMinus(240)}},
                          {"list/#1", {15, kAny, 660, 150}},
                          {"list/#1/text", {kAny, kAny, 600, 30}},
                          {"list/#2", {15, kAny, 660, 60 + 30 + 120}}});
    pop.onClosePopDialog(screen::gameIntroduce);
    wait(1);

    qz.lang = 1;
    open(screen::gameIntroduce);
    expectPlaces(screen, {{"list/#1", {15, kAny, 660, 180}},
                          {"list/#1/text", {kAny, kAny, 600, 60}},
                          {"list/#2", {15, kAny, 660, 90 + 30 + 120}}});
}

// A pull past the last announcement adds the next ten under it, leaves the rows in view where they stood, and then
// moves them 20 up in 0.3 s.
TEST_P(ScreenGeometry, AnAnnouncementsPageMovesTheList20Up) {
    dd.sysBroadMsg.clear();
    for (Id id = 1; id <= 15; ++id) {
        dd.sysBroadMsg.push_back({.id = id, .title = "A", .content = std::string(40, 'a'), .content_len = 41});
    }
    Widget& screen = open(screen::gameIntroduce);
    auto& list = screen.child<ScrollView>("list");
    ASSERT_EQ(list.content().children().size(), 10U);
    list.scrollToBottom();
    step();
    const auto lastOfFirstPage = [&] { return placeAt(list, "#10").screenBounds().y; };
    const float before = lastOfFirstPage();
    wheel(list.screenBounds().centre(), -1);  // at the end already: a pull past it
    step();
    ASSERT_EQ(list.content().children().size(), 15U);
    EXPECT_GE(lastOfFirstPage(), before) << "the rows in view stay where they stood, a frame into the move";
    EXPECT_LT(lastOfFirstPage(), before + 10);
    wait(0.3F);
    EXPECT_FLOAT_EQ(lastOfFirstPage(), before + 20);
}

// The materials' list is 700 wide and 494 shorter than the screen, in rows 170 high from the top of a content at
// least as high; the chosen cell's pane, 130 high, lies under its row and pushes the rows below it down, and its
// pointer stands 87 + 175 a column from the pane's left.
TEST_P(ScreenGeometry, TheFusionListKeepsItsRowsAndPane) {
    for (const Id material : {10101, 10102, 10103, 10104, 10201, 10202, 10203}) {
        ASSERT_NE(dd.cfgProp.find(material), nullptr);
        dd.mytools.upsert("tid", material).set("count", 5);
    }
    Widget& screen = open(screen::equipcompose);
    tap(placeAt(screen, "mainitem/#2/block3"));  // the seventh
    wait(0.5F);
    const float list = heightMinus(494), content = std::max(list, 5 * 170.0F) + 130;
    EXPECT_EQ(static_cast<ScrollView&>(screen.child("mainitem")).innerSize(), (Size{700, content}));
    expectPlaces(screen, {{"mainitem", {0, 0, 700, list}},
                          {"mainitem/#1", {0, content - 170, 700, 170}},
                          {"mainitem/#2", {0, content - 2 * 170, 700, 170}},
                          {"mainitem/#3", {0, content - 2 * 170 - 130, 700, 130}},
                          {"mainitem/#4", {0, content - 3 * 170 - 130, 700, 170}},
                          {"mainitem/#3/arrow", {0, kAny, kAny, kAny}},
                          {"mainitem/#3/arrow/p3", {87 + 2 * 175 - 87, kAny, 174, kAny}}});
    // Above the list: the recipe panel in its 244 under the 105 of title and 85 of tabs, the caption strip's 60.
    expectPlacesIn(screen, {{"pro", {kAny, heightMinus(494), kAny, 60}},
                            {"info", {kAny, heightMinus(105 + 85 + 244) + 7, kAny, 230}}});
}

// A pane that would end under the list's foot lifts the content by what is missing, over 0.3 s (at 1280; at 1600 the
// five rows and the pane fit); the alloys' list stands where the materials' does.
TEST_P(ScreenGeometry, TheFusionPaneUnderTheListsFootScrollsIntoView) {
    int held = 0;
    for (const int id : dd.cfgProp.keys()) {
        if (dd.cfgProp[id].type > 100 && dd.cfgProp[id].type < 200 && held < 20) {
            dd.mytools.upsert("tid", id).set("count", 5);
            ++held;
        }
    }
    ASSERT_EQ(held, 20);
    Widget& screen = open(screen::equipcompose);
    auto& list = static_cast<ScrollView&>(screen.child("mainitem"));
    const float view = heightMinus(494), content = 5 * 170.0F + 130;
    tap(placeAt(screen, "mainitem/#4/block1"));  // row 4 stands in view at both heights
    wait(0.1F);
    ASSERT_TRUE(screen.child("mainitem/tips").isVisible());
    const auto paneFoot = [&] { return placeAt(screen, "mainitem/tips").bounds().y + list.offset().y; };
    if (content > view) {
        EXPECT_LT(paneFoot(), 0) << "the pane starts under the foot";
        wait(0.3F);
        EXPECT_FLOAT_EQ(paneFoot(), 0);
    } else {  // at 1600 five rows and the pane fit, and nothing moves
        wait(0.3F);
        EXPECT_FLOAT_EQ(paneFoot(), view - 4 * 170 - 130);
    }
    tap(screen.child("topNavi/navi2"));
    wait(0.5F);
    expectPlaces(screen, {{"main", {0, 0, 700, view}}});
}

// A fusion's input flies 467 to the right in 0.3 s from its cell's middle, which lands it on the output's cell.
TEST_P(ScreenGeometry, AFusionsInputFliesOntoTheOutput) {
    dd.mytools.upsert("tid", 10101).set("count", 12);
    Widget& screen = open(screen::equipcompose);
    tap(placeAt(screen, "mainitem/#1/block1"));
    wait(0.5F);
    Widget& info = screen.child<Widget>("info");
    const Vec2 from = info.toLocal(info.child("item/block").screenBounds().centre());
    const Vec2 onto = info.toLocal(info.child("item/block2").screenBounds().centre());
    std::set<const Node*> before;
    for (const auto& child : info.content().children()) before.insert(child.get());
    receive(Qmb_gem_compose, 0, 101, 10102, 1, 1, 9000, std::vector<Field>{1, 10101, 7});
    const Node* added = nullptr;
    for (const auto& child : info.content().children()) {
        if (!before.contains(child.get())) added = child.get();
    }
    ASSERT_NE(added, nullptr);
    const Node& flying = *added;
    EXPECT_EQ(flying.position(), from);
    wait(0.25F);
    EXPECT_GT(flying.position().x, from.x + 300);
    EXPECT_NEAR(from.x + 467, onto.x, 1);
}

// The reader fills the screen: 105 of title, 190 of recipient, 170 of buttons and the notice between, on one card
// 690 wide down to the buttons however short the notice, as a mail stands in its reader. A text has
// 655 by ceil((bytes - 1) / 60) lines of 30 and 30 a break, at least 150; 35 bytes a line in Chinese; a level-up 500,
// a login award 300.
TEST_P(ScreenGeometry, TheNoticeReaderGivesATextTheRoomOfItsLength) {
    std::string content = "Title\\" + std::string(60, 'a') + "/n" + std::string(60, 'b') + "/n";
    content += std::string(200 - content.size() - 2, 'c') + "\\0";
    ASSERT_EQ(content.size(), 200U);
    auto& box = static_cast<mailLayer&>(open(screen::mail, MailTab::Notices));
    box.notices() = {notice(ReportKind(101), content), notice(ReportKind(101), "Short\\Text"),
                     notice(ReportKind(112), "5"), notice(ReportKind(117), "4\\0\\500")};
    Widget& reader = open(screen::notice, MailPlace{.index = 1, .count = 4});
    expectPlaces(reader, {{"list", {0, 170, 720, heightMinus(105 + 190 + 170)}},
                          {"backing", {15, 170, 690, heightMinus(105 + 190 + 170)}},
                          {"bar", {0, 0, 720, 170}},
                          {"list/#1/text", {kAny, kAny, 655, 4 * 30 + 60}}});
    const auto reopen = [&](std::size_t index) {
        pop.onClosePopDialog(screen::notice);
        wait(1);
        open(screen::notice, MailPlace{.index = index, .count = 4});
    };
    reopen(2);
    expectPlaces(reader, {{"list/#1/text", {kAny, kAny, 655, 150}}});
    reopen(3);
    expectPlaces(reader, {{"list/#1/text", {kAny, kAny, 655, 500}}});
    reopen(4);
    expectPlaces(reader, {{"list/#1/text", {kAny, kAny, 655, 300}}});

    qz.lang = 1;
    reopen(1);
    expectPlaces(reader, {{"list/#1/text", {kAny, kAny, 655, 6 * 30 + 60}}});
}

// An award's slots stand in lines of five, 140 apart, the second line 100 under the first; a claim's flights start
// from their middles.
TEST_P(ScreenGeometry, TheNoticeReadersAwardSlotsStandInLinesOfFive) {
    const mailLayer::NoticeRow row =
        notice(ReportKind(101), "Title\\Text", "1^10101^1|1^10102^2|1^10103^3|1^10104^4|1^10201^5|1^10202^6|1^10203^7");
    auto& box = static_cast<mailLayer&>(open(screen::mail, MailTab::Notices));
    receive(Qmb_User_Report_GetList, 0, 1, 0, 0, 0, 0, 0, 0, std::vector<Field>{}, 0, 0, 0, 0, 0);  // its page, empty
    wait(0.5F);
    box.notices() = {row};
    Widget& reader = open(screen::notice, MailPlace{.index = 1, .count = 1});
    expectPlaces(reader, {{"list/#1/award/gifts", {kAny, kAny, 656, 196}},
                          {"list/#1/award/gifts/#1", {0, 100, 96, 96}},
                          {"list/#1/award/gifts/#5", {560, 100, 96, 96}},
                          {"list/#1/award/gifts/#6", {0, 0, 96, 96}},
                          {"list/#1/award/gifts/#7", {140, 0, 96, 96}}});
    // A gift's tip is 360 wide and 60 higher than its text, which wraps at 330; it leans right of a point left of 250,
    // left of one right of 550, its pointer at the point.
    for (const auto& [at, lean] : {std::pair{1, 0.2F}, {3, 0.5F}, {5, 0.8F}}) {
        SCOPED_TRACE(at);
        auto& gift = placeAt(reader, fmt::format("list/#1/award/gifts/#{}", at));
        tap(gift);
        const Node& tips = reader.child("tips");
        ASSERT_TRUE(tips.isVisible());
        const float text = tips.child("text").size().height;
        EXPECT_EQ(tips.child("text").size().width, 330);
        const Rect box = tips.screenBounds();
        EXPECT_EQ(box.width, 360);
        EXPECT_EQ(box.height, text + 60);
        const float point = gift.screenBounds().centre().x;
        EXPECT_FLOAT_EQ(box.x, point - lean * 360);
        EXPECT_FLOAT_EQ(tips.child("arrow").position().x, lean * 360);
    }
}

// A claimed award's gold goes as six coins from its slot's offsets to 70 left of and under the gold's icon, one whose
// start is within 30 of the title bar staying hidden; any other gift rises 30 and drifts to (200, 100) of the HUD.
TEST_P(ScreenGeometry, TheNoticeReadersClaimFliesToTheGoldAndTheHud) {
    const mailLayer::NoticeRow row = notice(ReportKind(101), "Title\\Text", "7^0^100|1^10101^1");
    auto& box = static_cast<mailLayer&>(open(screen::mail, MailTab::Notices));
    box.notices() = {row};
    Widget& reader = open(screen::notice, MailPlace{.index = 1, .count = 1});
    Node& layer = at("effect");
    layer.removeAllChildren();
    const auto slotMiddle = [&](int slot) {
        const Node& gift = placeAt(reader, fmt::format("list/#1/award/gifts/#{}", slot));
        return layer.toLocal(gift.screenBounds().centre());
    };
    const Vec2 gold = slotMiddle(1), item = slotMiddle(2);
    const Node& icon = reader.child("gold/icon");
    const Vec2 target = layer.toLocal(icon.toScreen(icon.size().centre())) - Vec2{70, 70};
    const float hiddenAbove = reader.screenBounds().top() - 105 - 30;
    const float goldOnScreen = placeAt(reader, "list/#1/award/gifts/#1").screenBounds().centre().y;

    const Complaints unpainted;  // the coins' frames come with the art, which the fixture has not
    receive(Qmb_Get_Report_Get_Bonus, 0, SuperLong{1});
    std::vector<Ref<Node>> flights(layer.children().begin(), layer.children().end());
    ASSERT_EQ(flights.size(), 7U);
    const Vec2 offsets[] = {{50, 0}, {10, 30}, {100, 50}, {30, 100}, {50, 0}, {10, 30}};
    for (std::size_t n = 0; n < 6; ++n) EXPECT_EQ(flights[n]->position(), gold + offsets[n]) << "coin " << n;
    EXPECT_EQ(flights[6]->position(), item);
    wait(0.05F);
    for (std::size_t n = 0; n < 6; ++n) {  // 0.1 s apart, each seen just after it leaves
        EXPECT_EQ(flights[n]->isVisible(), goldOnScreen + offsets[n].y <= hiddenAbove) << "coin " << n;
        wait(0.1F);
    }
    wait(2);
    for (std::size_t n = 0; n < 6; ++n) EXPECT_EQ(flights[n]->position(), target) << "coin " << n;
    EXPECT_EQ(flights[6]->position(), (Vec2{200, 100}));
    for (const auto& flight : flights) EXPECT_EQ(flight->parent(), nullptr);
}

// A rank's block is its title, 77 high, over its members in rows of 200, two a row: the leader's and the deputies'
// one row, a grid as many as its members need. A rank opened near the bottom lifts the list to show its first row.
TEST_P(ScreenGeometry, AnAlliancesRanksStandInRowsOf200) {
    const auto members = [this](int rank, int count) {
        std::vector<Field> rows;
        for (int i = 1; i <= count; ++i) {
            for (const Field& field : {Field(100 * rank + i), Field(rank), Field(0), Field(FixedText{"Member", 15})})
                rows.push_back(field);
            for (int column = 0; column < 12; ++column) rows.push_back(column == 2 ? Field(20) : Field(0));
        }
        receive(Qmb_rpc_getUnionMembers, 0, FixedText{"ABC", 3}, rank, count, rows);
        wait(0.5F);
    };
    Widget& screen = open(screen::unionInfo, std::string("ABC"));
    auto& list = static_cast<ScrollView&>(screen.child("list"));
    members(6, 1);
    expectPlaces(screen, {{"list/rank6", {kAny, kAny, kAny, 277}},
                          {"list/rank6/head", {kAny, 200, kAny, 77}},
                          {"list/rank6/content/leader", {kAny, 0, kAny, 200}},
                          {"list/rank5", {kAny, kAny, kAny, 77}},
                          {"list/rank1", {kAny, kAny, kAny, 77}}});
    tap(placeAt(screen, "list/rank5/head"));
    members(5, 1);
    expectPlaces(screen, {{"list/rank5", {kAny, kAny, kAny, 277}}, {"list/rank5/content/item1", {kAny, 0, kAny, 200}}});

    tap(placeAt(screen, "list/rank4/head"));
    members(4, 5);
    auto& grid = placeAt(screen, "list/rank4/content/grid");
    expectPlaces(screen,
                 {{"list/rank4", {kAny, kAny, kAny, 77 + 600}}, {"list/rank4/content/grid", {kAny, 0, kAny, 600}}});
    expectPlaces(grid, {{"#1", {0, 400, kAny, 200}}, {"#2", {343, 400, kAny, 200}}, {"#5", {0, 0, kAny, 200}}});

    list.scrollIntoView(placeAt(screen, "list/rank1/head"));  // at the bottom of the view
    wait(0.1F);
    tap(placeAt(screen, "list/rank1/head"));
    members(1, 3);
    const float below = placeAt(screen, "list/rank1/head").screenBounds().y - list.screenBounds().y;
    EXPECT_NEAR(below, 200, 0.01F) << "the first row of cards shows under the title";
    expectPlaces(screen, {{"list/rank1", {kAny, kAny, kAny, 77 + 400}}});
    tap(placeAt(screen, "list/rank1/head"));
    expectPlaces(screen, {{"list/rank1", {kAny, kAny, kAny, 77}}});
}

// My alliance's member list keeps the same blocks: a rank's grid is 200 a row of two, under its title of 77.
TEST_P(ScreenGeometry, MyAlliancesMembersStandInRowsOf200) {
    dd.myUnion.set("unionid", 9).set("unionflag", std::string("ABC"));
    Widget& screen = open(screen::unionMember);
    std::vector<Field> rows;
    for (int i = 1; i <= 11; ++i) {
        for (const Field& field : {Field(300 + i), Field(3), Field(0), Field(FixedText{"Member", 15})})
            rows.push_back(field);
        for (int column = 0; column < 12; ++column) rows.push_back(column == 2 ? Field(20) : Field(0));
    }
    receive(Qmb_rpc_getUnionMembersNum, 0, FixedText{"ABC", 3}, 0, 0, 11, 0, 0, 0);
    for (const int rank : {6, 5, 4}) receive(Qmb_rpc_getUnionMembers, 0, FixedText{"ABC", 3}, rank, 0);
    wait(0.1F);
    tap(placeAt(screen, "list/r3/head"));
    receive(Qmb_rpc_getUnionMembers, 0, FixedText{"ABC", 3}, 3, 11, rows);
    wait(0.5F);  // ten at once, the eleventh a moment later
    expectPlaces(screen, {{"list/r3", {kAny, kAny, kAny, 77 + 6 * 200}},
                          {"list/r3/content/grid", {kAny, 0, kAny, 6 * 200}},
                          {"list/r3/content/grid/#1", {0, 1000, kAny, 200}},
                          {"list/r3/content/grid/#11", {0, 0, kAny, 200}}});
    // The leader's and the deputies' sections grow by one row of cards when their members come.
    receive(Qmb_rpc_getUnionMembers, 0, FixedText{"ABC", 3}, 6, 1, std::vector<Field>(rows.begin(), rows.begin() + 16));
    receive(Qmb_rpc_getUnionMembers, 0, FixedText{"ABC", 3}, 5, 2, std::vector<Field>(rows.begin(), rows.begin() + 32));
    wait(0.1F);
    expectPlaces(screen, {{"list/r6", {kAny, kAny, kAny, 77 + 200}}, {"list/r5", {kAny, kAny, kAny, 77 + 200}}});
}

// The home is 214 shorter than the screen: 105 of title, 85 of tabs, the manager bar's 135 at the bottom and the cards
// between, whose notice card takes the spare height once there are 20 to spare, with gaps of 10; its text area
// grows with it from 670 by 60. The war summary and the gift card stand side by side, 190 high, a gap over the foot.
TEST_P(ScreenGeometry, TheAllianceHomesNoticeTakesTheSpareHeight) {
    dd.myUnion.set("unionid", 9);
    Widget& screen = open(screen::union_, UnionTab::Home);
    const float cards = heightMinus(539), notice = 115 + cards - 726;
    EXPECT_EQ(screen.size(), (Size{720, heightMinus(214)}));
    expectPlaces(screen, {{"bar", {0, heightMinus(214 + 105), 720, 105}},
                          {"tabs", {0, heightMinus(214 + 190), 720, 85}},
                          {"manager", {0, 135, 720, cards}},
                          {"bar5", {0, 0, 720, 135}},
                          {"mask", {0, 0, 720, heightMinus(319)}},
                          {"manager/scroll/cards", {kAny, 0, 700, cards}},
                          {"manager/scroll/cards/info", {0, cards - 266, 700, 266}},
                          {"manager/scroll/cards/notice", {0, cards - 276 - notice, 700, notice}},
                          {"manager/scroll/cards/notice/area", {kAny, kAny, 670, 60 + notice - 115}},
                          {"manager/scroll/cards/board", {0, 10 + 190 + 10, 700, 115}},
                          {"manager/scroll/cards/#7", {0, 10, 700, 190}},
                          {"manager/scroll/cards/battle", {kAny, 0, kAny, 190}},
                          {"manager/scroll/cards/gift", {kAny, 0, kAny, 190}}});
    // The tree's bar, with its sixth button, stands where the five-button bar does.
    screen.show("bar6", true);
    expectPlaces(screen, {{"bar6", {0, 0, 720, 135}}});
}

// The mailbox is 214 shorter than the screen: from the top 105 of title, 87 of tabs, 100 of folders or sub-tabs and
// 80 of the ticking bar, with the list below them to the bottom; when the ticking bar goes, the reports' list keeps
// 10 of its room and the notices' takes all but 3, and an empty list's text stands at its middle. Rows stand 5 apart.
TEST_P(ScreenGeometry, TheMailboxsListFillsWhatItsBarsLeave) {
    const auto page = [this](int kind, std::vector<Field> rows) {
        const int count = int(rows.size() / 8);
        receive(Qmb_User_Report_GetList, 0, kind, 0, 0, 0, 0, 0, count, rows, 0, 0, 0, 0, 0);
        wait(0.5F);
    };
    const auto row = [](int type, Id id = 1) {
        return std::vector<Field>{SuperLong{id}, 1000, 0, type, 11, FixedText{"Title\\Text", 10}, -1, 0};
    };
    auto& box = static_cast<mailLayer&>(open(screen::mail, MailTab::Inbox));
    const float room = heightMinus(214);
    // The bars stand in a column under the title: how far their tops are from the screen's, and how high they are.
    const auto bar = [&box](std::string_view path) {
        const Rect at = box.child(path).screenBounds();
        return std::pair{box.screenBounds().top() - at.top(), at.height};
    };
    EXPECT_EQ(box.size(), (Size{720, room}));
    EXPECT_EQ(bar("topNavi"), std::pair(105.0F, 87.0F));
    EXPECT_EQ(bar("folders"), std::pair(192.0F, 100.0F));
    EXPECT_EQ(bar("ops"), std::pair(292.0F, 80.0F));
    expectPlaces(box, {{"bar", {0, room - 105, 720, 105}}, {"list", {0, 0, 720, room - 372}}});

    box.selectTab(MailTab::Notices);
    page(1, {});
    expectPlaces(box, {{"list", {0, 0, 720, room - 195}}});
    EXPECT_NEAR(box.child("noNotice").bounds().centre().y, (room - 195) / 2, 0.01F);
    box.selectTab(MailTab::Inbox);
    box.selectTab(MailTab::Notices);
    std::vector<Field> two = row(101);
    for (const Field& field : row(101, 2)) two.push_back(field);
    page(1, two);
    EXPECT_EQ(bar("ops"), std::pair(192.0F, 80.0F));
    expectPlaces(box, {{"list", {0, 0, 720, room - 272}}});
    EXPECT_FLOAT_EQ(placeAt(box, "list/@1").bounds().y - placeAt(box, "list/#2").bounds().top(), 5)
        << "rows stand 5 apart";

    box.selectTab(MailTab::Reports);
    page(2, row(201));  // a summary, which cannot be ticked
    EXPECT_EQ(bar("repTabs"), std::pair(192.0F, 100.0F));
    expectPlaces(box, {{"list", {0, 0, 720, room - 302}}});
}

// The reward's panel is 720 wide and 380 + 165 a row of five high, two rows at most, with its bottom 214 above the
// screen's; its cells stand 140 apart from 12 and 165 apart down, and a cell's tip stands 68 right of and 140 above
// the cell's point.
TEST_P(ScreenGeometry, TheRewardsCellsStandOnTheirGrid) {
    std::vector<Gift> gifts;
    for (int i = 1; i <= 11; ++i) gifts.push_back({.kind = GiftKind(7), .id = 0, .count = i});
    Widget& popup = open(screen::reward, RewardArgs{.gifts = gifts});
    expectPlaces(popup, {{"view", {0, 214, 720, 380 + 2 * 165}},
                         {"view/list", {kAny, kAny, 720, 2 * 165}},
                         {"view/list/gifts", {kAny, kAny, kAny, 3 * 165}},
                         {"view/list/gifts/#1", {12, 2 * 165 + 7.5F, 124, 150}},
                         {"view/list/gifts/#2", {12 + 140, 2 * 165 + 7.5F, 124, 150}},
                         {"view/list/gifts/#5", {12 + 4 * 140, 2 * 165 + 7.5F, 124, 150}},
                         {"view/list/gifts/#11", {12, 7.5F, 124, 150}}});
    EXPECT_EQ(popup.child("view/list").screenBounds().x, 0) << "the cells count from the panel's left edge";
    // The tip leans right of a point left of 100 and left of one right of 550; it is 360 wide and 60 higher than its
    // text, which wraps at 330.
    for (const auto& [at, lean] : {std::pair{1, 0.2F}, {2, 0.5F}, {3, 0.5F}, {5, 0.8F}}) {
        SCOPED_TRACE(at);
        auto& cell = placeAt(popup, "view/list/gifts/#" + std::to_string(at));
        tap(cell);
        const Vec2 point = popup.toLocal(cell.toScreen({68, 140}));
        const float text = popup.child("tips/text").size().height;
        expectPlaces(
            popup, {{"tips", {point.x - lean * 360, point.y, 360, text + 60}}, {"tips/text", {kAny, kAny, 330, kAny}}});
        EXPECT_FLOAT_EQ(popup.child("tips/arrow").position().x, lean * 360);
    }
    // With the sharing strip the grid and the panel are 40 higher.
    Widget& shared = open(screen::reward, RewardArgs{.gifts = {gifts.begin(), gifts.begin() + 3}, .share = true});
    expectPlaces(shared, {{"view", {0, 214, 720, 380 + 165 + 40}}, {"view/list", {kAny, kAny, 720, 165 + 40}}});
    // The cells stand midway between the title bar and the button, with no empty band under them.
    Widget& one = open(screen::reward, RewardArgs{.gifts = {gifts.begin(), gifts.begin() + 3}});
    const Rect list = one.child("view/list").screenBounds();
    const float above = one.child("view/title").parent()->screenBounds().y - list.top();
    const float below = list.y - one.child("view/sure").screenBounds().top();
    EXPECT_NEAR(above, below, 4);
}

// The items of the speed-up, buying and picking dialogs stand 144 apart, and the chosen one's box points at the
// middle of its 144.
TEST_P(ScreenGeometry, AnItemStripsSlotsStand144Apart) {
    for (const int item : {2012, 2014}) dd.mytools.upsert("tid", item).set("count", 1);
    dialogs().onShowMulTools(dialogs().node(), {.showtype = 2});
    wait(0.6F);
    Widget& strip = at("multools/view/tools");
    auto& list = strip.child<Widget>("lists");
    const auto from = [&list](const Node& node) { return node.screenBounds().centre().x - list.screenBounds().x; };
    EXPECT_EQ(from(placeAt(list, "#1")), 72);
    EXPECT_EQ(from(placeAt(list, "#2")), 72 + 144);
    tap(placeAt(list, "#2"));
    wait(0.6F);
    ASSERT_TRUE(strip.child("detail").isVisible());
    EXPECT_NEAR(from(strip.child("detail/arrow")), 72 + 144, 0.01F);
}

// The HUD: the top bar's 112 at the top, the bottom bar's 214 at the bottom, the map's room between them, the
// buttons' room 31 shorter under the top bar, the candy at 519, and the building menu over the bottom bar.
TEST_P(ScreenGeometry, TheHudsBarsLeaveTheMapItsRoom) {
    wait(1.2F);
    expectPlaces(cityUI(), {{"top", {0, heightMinus(112), 720, 112}},
                            {"bottom", {0, 0, 720, 214}},
                            {"mapArea", {0, 214, 720, heightMinus(112 + 214)}},
                            {"mainBtns", {0, 214, 720, heightMinus(112 + 31 + 214)}},
                            {"Bonus", {kAny, 519, kAny, kAny}}});
    openPlot(kHeadquartersPlot);
    const Rect menuAt = menu().screenBounds();
    EXPECT_EQ(menuAt, (Rect{0, 214, 720, heightMinus(214)}));
}

// The building menu: a built plot's tabs end 190 under the menu's top; an empty plot's list fills the menu under its
// title, each building's picture 200 wide in the middle of a 200 box.
TEST_P(ScreenGeometry, TheBuildingMenusTabsEnd190Down) {
    const float menu = heightMinus(214);
    openPlot(kHeadquartersPlot);
    expectPlaces(at("builds"), {{"tabRoom", {0, menu - 190, 720, 85}}});
    openPlot(kField);
    expectPlaces(at("builds"), {{"lists", {0, 0, 720, menu - 105}}});
    const Node& icon = placeAt(at("builds/lists"), "#1/icon");
    EXPECT_EQ(icon.size(), (Size{200, 200}));
    ASSERT_FALSE(icon.children().empty());
    // A skeleton is drawn around its position, as a picture is around its anchored centre.
    const Node& picture = *icon.children().front();
    EXPECT_NEAR(picture.size().width * picture.scaleX(), 200, 0.01F);
    EXPECT_EQ(picture.position(), (Vec2{100, 100}));
}

// Screens under a title bar of 105: the task panel above the bottom bar, the store over the whole screen.
TEST_P(ScreenGeometry, TitleBarsAre105High) {
    const auto titleBar = [](const Widget& screen) { return screen.child("title").parent()->bounds(); };
    Widget& tasks = open(screen::task, TaskArgs{});
    EXPECT_EQ(tasks.screenBounds(), (Rect{0, 214, 720, heightMinus(214)})) << "risen onto the bottom bar";
    EXPECT_EQ(titleBar(tasks), (Rect{0, heightMinus(214 + 105), 720, 105}));
    Widget& store = open(screen::charge);
    EXPECT_EQ(store.size(), (Size{720, float(height())}));
    EXPECT_EQ(titleBar(store), (Rect{0, heightMinus(105), 720, 105}));
    EXPECT_EQ(store.child("list").screenBounds(), (Rect{0, 0, 720, heightMinus(105)})) << "the list fills the rest";
}

// Online-time packs stand 210 apart, in a list at least as high as their rows; daily goals, 157 apart, come with the
// server's answer. A reward's tip stands by it.
TEST_P(ScreenGeometry, OnlinePacksStand210Apart) {
    Widget& screen = open(screen::onlineReward);
    receive(Qmb_daytask_GetList, 0, 0, 0, std::vector<Long>(30, 0), 0, 0, 5, 0, 0, 0, 0, 0, 0);
    wait(0.5F);
    tap(screen.child("topNavi/navi2"));
    wait(0.5F);
    auto& list = screen.child<RowTable>("online/list1");
    const int rows = list.rowCount();
    ASSERT_GT(rows, 1);
    EXPECT_EQ(list.innerSize().height, std::max(list.size().height, 210 * float(rows)));
    EXPECT_EQ(list.findCell(0)->bounds().top() - list.findCell(1)->bounds().top(), 210);

    // A pack's reward points its tip from 70 right of and 150 over the slot's lower left corner.
    Node& gift = list.findRow(0)->child("gift1");
    tap(gift);
    const Vec2 point = gift.toScreen({70, 150});
    const float lean = point.x < 100 ? 0.2F : point.x > 550 ? 0.8F : 0.5F;
    expectPlaces(screen, {{"tips", {point.x - lean * 360, point.y, 360, kAny}}});
}

// The daily goals stand 157 apart from the top of a list at least as high as their rows. The help, a chest's preview
// and the gold chest rise from their own height under where they stand, in 0.3 s, over a shade that stays; a goal's
// third star stamps its row.
TEST_P(ScreenGeometry, DailyGoalsStand157ApartAndTheirPanelsRise) {
    Widget& screen = open(screen::onlineReward);
    std::vector<Long> goals;
    for (int goal = 1; goal <= 5; ++goal) goals.insert(goals.end(), {0, 0, 10, 7, 0, 100});
    receive(Qmb_daytask_GetList, 0, 0, 0, goals, 0, 0, 5, 0, 0, 0, 0, 0, 0);
    wait(0.5F);
    tap(screen.child("topNavi/navi1"));
    wait(0.5F);
    auto& list = screen.child<RowTable>("daytask/list2");
    const float content = list.innerSize().height;
    EXPECT_EQ(content, std::max(list.size().height, 5 * 157.0F));
    const auto top = [&](int row) {
        list.scrollToRow(row);
        step();
        return list.findCell(row)->bounds().top();
    };
    EXPECT_EQ(content - top(0), 0);
    EXPECT_EQ(top(0) - top(1), 157);
    EXPECT_EQ(top(3) - top(4), 157);
    list.scrollToTop();
    step();

    for (const auto& [overlay, opener] :
         {std::pair{"pop", "top/help"}, {"pop2", "daytask/top2/box1/icon"}, {"pop3", "daytask/top2/box4/icon"}}) {
        tap(screen.child(opener));
        const Widget& shade = screen.child<Widget>(overlay);
        const Widget& box = shade.child<Widget>("box");
        const float rise = box.size().height;
        const Rect shadeAt = shade.screenBounds();
        wait(0.01F);
        const float early = box.screenBounds().y;
        wait(0.5F);
        const Rect at = box.screenBounds();
        EXPECT_EQ(shade.screenBounds(), shadeAt) << overlay << ": the shade stays";
        EXPECT_NEAR(at.centre().y, shadeAt.centre().y, 0.5F) << overlay << " at rest in the middle";
        EXPECT_LT(early, at.y - 0.25F * rise) << overlay << " rises from under its place";
        EXPECT_GE(early, at.y - rise - 0.01F) << overlay << " from its own height under it";
        tap(screen.child(std::string(overlay) + "/box/close"));
        wait(0.1F);
    }

    // A claim that brings a goal to its third star stamps the row: the stamp shows at twice its size and shrinks to
    // its own in 0.2 s.
    receive(Qmb_daytask_GetReward, 0, 1, 3, 10, 10, 7, 0, 100, 0);
    const Node& stamp = list.findRow(0)->child("complete");
    ASSERT_TRUE(stamp.isVisible());
    EXPECT_FLOAT_EQ(stamp.scale(), 2);
    wait(0.1F);
    EXPECT_NEAR(stamp.scale(), 1.5F, 0.05F);
    wait(0.15F);
    EXPECT_FLOAT_EQ(stamp.scale(), 1);
}

// Opened on a pack to claim, the packs' list scrolls so that its row stands in the list's middle, as near as the list's
// ends allow, from the first opening on.
TEST_P(ScreenGeometry, APackToClaimStandsInTheListsMiddle) {
    for (const int pack : {4, 1, 7}) {
        dd.mygifts.set("onlinepackid", pack).set("onlinepack", now() - 1);
        Widget& screen = open(screen::onlineReward);
        wait(0.5F);
        auto& list = static_cast<ScrollView&>(screen.child("online/list1"));
        const float range = list.innerSize().height - list.size().height;
        ASSERT_GT(range, 0);
        const Rect row = list.innerContainer().child(Tag(pack)).bounds();
        const float fromTop = list.innerSize().height - row.centre().y;
        const float wanted = std::clamp(fromTop - list.size().height / 2, 0.0F, range);
        EXPECT_NEAR(list.offset().y, -(range - wanted), 0.5F) << "pack " << pack << " at height " << height();
        close(screen::onlineReward);
    }
}

// A star chest's preview shows five reward slots in a line, 140 apart, whatever the chest holds; a reward's tip
// stands 40 over its middle.
TEST_P(ScreenGeometry, AChestsRewardsStand140Apart) {
    Widget& screen = open(screen::onlineReward);
    // No goal done, the gold chest shut, and two rewards in the first star chest.
    receive(Qmb_daytask_GetList, 0, 0, 0, std::vector<Long>(30, 0), 0, 0, 5, 2, 0, 0, 0, 0, 0, 3, 0, 10000, 1, 1001, 1);
    wait(0.5F);
    tap(screen.child("topNavi/navi1"));
    wait(0.5F);
    tap(screen.child("daytask/top2/box1/icon"));
    wait(0.5F);
    Widget& slots = screen.child<Widget>("pop2/box/info");
    const float first = placeAt(slots, "#1").screenBounds().x;
    EXPECT_GE(first, 0.0F);
    for (int k = 2; k <= 5; ++k) {
        const Rect slot = placeAt(slots, "#" + std::to_string(k)).screenBounds();
        EXPECT_EQ(slot.x - first, 140.0F * float(k - 1)) << "slot " << k << " at height " << height();
        EXPECT_LE(slot.right(), 720.0F) << "slot " << k << " at height " << height();
    }

    // A reward's tip stands 40 over its middle, leaning right near the left edge.
    Node& gift = placeAt(slots, "#1");
    tap(gift);
    const Vec2 middle = gift.screenBounds().centre();
    expectPlaces(screen, {{"tips", {middle.x - 0.2F * 360, middle.y + 40, 360, kAny}}});
    EXPECT_GT(screen.child("tips").zOrder(), screen.child("pop2").zOrder()) << "the tip is drawn over the preview";
}

// Gold tasks: 105 of title over a banner of 408 and the list, in rows 292 apart from its top, one row a listed task;
// the detail fills all but the title, its list 240 shorter than the screen over its bar of 127, its help lines in slots
// of 48.
TEST_P(ScreenGeometry, TheGoldTasksStandInRowsOf292) {
    dd.myGoldTasks = tables::myGoldTasks();
    for (const Id id : {701, 702, 703, 704, 705, 706, 707})
        dd.myGoldTasks.upsert("id", id).set("starttime", now()).set("endtime", now() + 600);
    Widget& screen = open(screen::goldActivity);
    auto& list = screen.child<RowTable>("main/list");
    const float view = heightMinus(513), content = std::max(view, 6 * 292.0F);
    expectPlacesIn(screen, {{"", {0, 0, 720, float(height())}},
                            {"main/top", {kAny, heightMinus(105 + 408), kAny, 408}},
                            {"main/list", {0, 0, 720, view}},
                            {"back", {0, 0, 720, heightMinus(105)}}});
    EXPECT_EQ(list.innerSize().height, content) << "every listed task has its row";
    EXPECT_EQ(list.rowCount(), 6);
    EXPECT_EQ(list.findCell(0)->bounds(), (Rect{0, content - 292, 720, 292}));
    list.scrollToRow(5);
    step();
    EXPECT_EQ(list.findCell(5)->bounds(), (Rect{0, content - 6 * 292, 720, 292}));
    list.scrollToTop();
    step();

    tap(*list.findRow(0));
    wait(0.5F);
    expectPlacesIn(screen, {{"detail", {0, 127, 720, heightMinus(240)}}, {"bar", {0, 0, 720, 127}}});
    // Its help lines, 600 wide, one to a slot of 48 from the top.
    const Node& helps = placeAt(screen, "detail/helps");
    ASSERT_EQ(helps.content().children().size(), 2U);
    const Rect first = placeAt(helps, "#1").bounds(), second = placeAt(helps, "#2").bounds();
    EXPECT_EQ(first.size(), (Size{600, 48}));
    EXPECT_EQ(second.size(), (Size{600, 48}));
    EXPECT_EQ(first.top() - second.top(), 48);
}

// The mail reader over the mailbox: 105 of title, 190 of head, 167 of bar and the paragraphs between, 5 apart, each
// 720 wide and 80 higher than its text, which has 30 a line of 60 bytes in English and of 30 in Chinese; the composer
// and the friend picker take the whole screen, the picker's rows 720 by 140 under the title.
TEST_P(ScreenGeometry, TheMailReaderGivesAParagraphTheRoomOfItsText) {
    Id sender = 7;
    const auto header = [&sender](Id id = 50) {
        return std::vector<Field>{SuperLong{id},      1000, 0, sender, FixedText{"Bo", 15}, FixedText{"TAG", 3},
                                  FixedText{"Hi", 63}};
    };
    const std::string text = std::string(70, 'a') + "\n" + std::string(30, 'b');
    const auto read = [&] {
        auto& box = static_cast<mailLayer&>(open(screen::mail, MailTab::Inbox));
        receive(Qmb_Mail_GetMailList, 0, 1, 12, 0, 1, header(), FixedText{"Hi", 31}, 2);
        wait(0.5F);
        pop.popDialog(screen::mailReceive, box, MailPlace{.index = 1, .count = 1, .mail = 50});  // as a row's tap does
        wait(1);
        Widget& reader = shown(pop.getDialog(screen::mailReceive));
        // It answers mail 49, which the reader fetches at once and puts under it.
        receive(Qmb_Mail_GetMailContent, 0, header(), FixedText{text, 4095}, 0, FixedText{"ch", 15}, 1, SuperLong{49});
        wait(0.1F);
        receive(Qmb_Mail_GetMailContent, 0, header(49), FixedText{"Hello", 4095}, 1, FixedText{"ch", 15}, 2,
                SuperLong{0});
        wait(0.6F);
        return std::ref(reader);
    };
    Widget& reader = read();
    const float room = heightMinus(214);
    expectPlacesIn(reader, {{"", {0, 0, 720, room}},
                            {"bar", {0, 0, 720, 167}},
                            {"list", {0, 167, 720, room - 105 - 190 - 167}},
                            {"backing", {10, 167, 700, room - 105 - 190 - 167}},
                            {"list/#1", {0, kAny, 720, 3 * 30 + 80}},
                            {"list/#1/para/body", {kAny, kAny, 655, 3 * 30}},
                            {"list/#2", {0, kAny, 720, 30 + 80}}});
    EXPECT_FLOAT_EQ(placeAt(reader, "list/#1").bounds().y - placeAt(reader, "list/#2").bounds().top(), 5)
        << "paragraphs stand 5 apart";
    pop.onClosePopDialog(screen::mailReceive);
    pop.onClosePopDialog(screen::mail);
    wait(1);
    qz.lang = 1;
    expectPlacesIn(read(), {{"list/#1", {0, kAny, 720, 5 * 30 + 80}}});
    pop.onClosePopDialog(screen::mailReceive);
    pop.onClosePopDialog(screen::mail);
    wait(1);
    // The system's mail is a card inside the backing.
    sender = 0;
    expectPlacesIn(read(), {{"list/#1/sysPara", {20, kAny, 680, kAny}}});

    Widget& composer = open(screen::mailWrite, MailDraft{});
    expectPlacesIn(composer, {{"", {0, 0, 720, float(height())}}});
    dd.myfriends = createFriendTable();
    dd.myfriends.append().set("uid", 8).set("name", "Ann");
    Widget& picker = open(screen::Friend, FriendArgs{});
    expectPlacesIn(picker, {{"", {0, 0, 720, float(height())}}, {"list", {0, 0, 720, heightMinus(105)}}});
    expectPlaces(picker.child("list"), {{"#1", {0, heightMinus(105) - 140, 720, 140}}});
}

// A month card's claimed gold floats from the point (180, 250), its notice 60 left of it. Each offer's light turns
// once in 13 s.
TEST_P(ScreenGeometry, AMonthCardsClaimFloatsFrom180By250) {
    Widget& cards = open(screen::card);
    for (const char* light : {"card401/info/light", "card402/info/light"}) {
        const float from = cards.child(light).rotation();
        wait(13.0F / 4);
        EXPECT_NEAR(std::fmod(cards.child(light).rotation() - from + 720, 360.0F), 90, 1) << light;
    }
    at("effect").removeAllChildren();
    receive(Qmb_card_TakePrepaidCard, 0, 401, 600, 50600);
    ASSERT_EQ(at("effect").children().size(), 1U);
    EXPECT_EQ(at("effect").children().front()->position(), (Vec2{180 - 60, 250}));
}

// The two month cards share the screen under the banner, and the room that a taller phone adds goes to the gold in
// its light, not to an empty frame: at most 15 % of the screen under the title bar shows nothing.
TEST_P(ScreenGeometry, TheMonthCardsGiveTheRoomToTheirGold) {
    Widget& cards = open(screen::card);
    wait(0.5F);
    const Node& page = *cards.child("theme").parent();
    EXPECT_LE(emptyShare(page), 0.15F) << "at height " << height();
    EXPECT_LE(cards.child("card402").screenBounds().y, 0.05F * float(height())) << "at height " << height();
}

// The top-up store's offers take 613 each, a card of 528 and a gap of 85, from the top of a list 5 more than their
// sum and at least its height; an offer's art stands 40 over its icon's middle.
TEST_P(ScreenGeometry, TheStoresOffersStand613Apart) {
    Widget& store = open(screen::charge);
    std::vector<Long> rows;
    for (const Id id : {901, 902, 903}) rows.insert(rows.end(), {id, 1, 0, 0});
    receive(Qmb_charge_GetTopupLists, 0, 3, 3, rows);
    wait(1);
    auto& list = store.child<ScrollView>("list");
    const float content = list.innerSize().height;
    EXPECT_EQ(content, std::max(list.size().height, 3 * 613.0F + 5));
    expectPlaces(list.innerContainer(), {{"#1", {kAny, content - 528, kAny, 528}},
                                         {"#2", {kAny, content - 613 - 528, kAny, 528}},
                                         {"#3", {kAny, content - 2 * 613 - 528, kAny, 528}}});
    // A later list keeps the place it was scrolled to.
    list.scrollBy({0, 300});
    const Vec2 scrolled = list.offset();
    receive(Qmb_charge_GetTopupLists, 0, 3, 3, rows);
    wait(0.1F);
    EXPECT_EQ(list.offset(), scrolled);
    list.scrollToTop();
    // An offer's art plays 40 over its icon's middle.
    const Node& icon = placeAt(list.innerContainer(), "#1/icon");
    ASSERT_EQ(icon.children().size(), 1U);
    EXPECT_EQ(icon.children().front()->position(), (icon.size().centre() + Vec2{0, 40}));
}

// An offer that brings nothing beyond its gold keeps its card of 528 and gives the room of the missing rewards to its
// picture, rather than leaving the card's middle empty: the well takes the card's height, and the buy button stands
// beside it under the gold, with no empty foot under them.
TEST_P(ScreenGeometry, AGoldOnlyOffersPictureTakesItsCardsRoom) {
    Widget& store = open(screen::charge);
    receive(Qmb_charge_GetTopupLists, 0, 1, 1, std::vector<Long>{901, 1, 0, 0});
    wait(1);
    const Node& card = placeAt(store.child<ScrollView>("list").innerContainer(), "#1");
    ASSERT_FALSE(card.child("gifts").isVisible()) << "the Handful of Gold brings gold alone";
    const Rect well = card.child("icon").screenBounds(), buy = card.child("buy").screenBounds();
    EXPECT_GE(well.height, 0.9F * card.size().height);
    EXPECT_GE(buy.x, well.right()) << "the button stands beside the picture";
    EXPECT_GE(buy.y, well.y);
    EXPECT_LE(buy.top(), well.top());
    const Rect gold = card.child("gold").screenBounds();
    EXPECT_LE(buy.top(), gold.y) << "and under the gold";
    const Node& icon = card.child("icon");
    EXPECT_EQ(icon.children().front()->position(), (icon.size().centre() + Vec2{0, 40}));
}

// A bought offer's six coins leave its icon's middle from their own offsets, and fly to 70 left of and 70 under the
// gold's icon; one starting in the 105 of title or within 30 under it stays hidden.
TEST_P(ScreenGeometry, TheStoresCoinsFlyFromTheIconToTheGold) {
    Widget& store = open(screen::charge);
    std::vector<Long> rows;
    for (const Id id : {901, 902, 903, 904, 905}) rows.insert(rows.end(), {id, 1, 0, 0});
    receive(Qmb_charge_GetTopupLists, 0, 5, 5, rows);
    wait(1);
    // The second offer's icon 120 under the line, so that its lowest coin shows and the others start too high.
    const float hiddenAbove = store.size().height - 105 - 30;
    auto& list = store.child<ScrollView>("list");
    const auto iconOf = [&] { return store.toLocal(placeAt(store, "list/#2/icon").screenBounds().centre()); };
    list.scrollBy({0, hiddenAbove - 120 - iconOf().y});
    const Vec2 icon = iconOf();
    ASSERT_FLOAT_EQ(icon.y, hiddenAbove - 120);
    const Vec2 gold = store.toLocal(placeAt(store, "gold/icon").screenBounds().centre());

    const Complaints unpainted;  // the coins' frames come with the art, which the fixture has not
    // The gold stays as it was, so that its figure keeps its width and its icon its place.
    receive(Qmb_notify_SNCharge, 0, 0, 0, 0, 902, 1000, 50, Long(dd.gold()), 0, 0, 0, 0, 0, 0);
    std::vector<Ref<Node>> coins;
    for (const auto& child : store.children()) {
        if (child->zOrder() == 100) coins.push_back(child);
    }
    ASSERT_EQ(coins.size(), 6U);
    const Vec2 starts[] = {{150, 100}, {110, 130}, {200, 150}, {130, 200}, {150, 100}, {110, 130}};
    wait(0.05F);
    for (std::size_t n = 0; n < 6; ++n) {  // 0.1 s apart, each seen just after it leaves
        SCOPED_TRACE(n);
        EXPECT_EQ(coins[n]->isVisible(), icon.y + starts[n].y <= hiddenAbove);
        wait(0.1F);
    }
    // Each lands 70 left of and under the gold's icon, hides, and goes 0.1 s later; on each landing the gold's icon
    // swells to 1.1 and back in 0.02 s each way.
    const Node& goldIcon = placeAt(store, "gold/icon");
    float swell = 1;
    for (int frame = 0; frame < 120; ++frame) {
        wait(1.0F / 60);
        swell = std::max(swell, goldIcon.scaleX());
    }
    EXPECT_GT(swell, 1.05F);
    EXPECT_LE(swell, 1.1F + 1e-4F);
    EXPECT_EQ(goldIcon.scaleX(), 1);
    for (const auto& coin : coins) {
        EXPECT_EQ(coin->position(), (gold - Vec2{70, 70}));
        EXPECT_FALSE(coin->isVisible());
        EXPECT_EQ(coin->parent(), nullptr);
    }
}

// The VIP screen, over the bottom bar: its bar 536 wide from 62, the pointer's middle over the bar's end (600 at the
// top level); effects in rows of 130, 140 apart from the top of their list, which holds 140 a row.
TEST_P(ScreenGeometry, TheVipPointerFollowsTheBarsEnd) {
    Widget& screen = open(screen::vip, 0);
    expectPlaces(screen, {{"", {kAny, kAny, 720, heightMinus(214)}}});
    const Rect bar = placeAt(screen, "info/track/bar").screenBounds();
    EXPECT_EQ(bar.x - screen.screenBounds().x, 62);
    EXPECT_EQ(bar.width, 536);
    const double percent = screen.child<ProgressBar>("info/track/bar").percent();
    EXPECT_NEAR(placeAt(screen, "info/track/pointer").screenBounds().centre().x - screen.screenBounds().x,
                62 + 536 * percent / 100, 0.01);
    // At the top level the bar stops at 99 % and the pointer stands at the end, 600.
    pop.onClosePopDialog(screen::vip);
    wait(1);
    dd.myinfo.set("vip", 12);
    open(screen::vip, 0);
    EXPECT_DOUBLE_EQ(screen.child<ProgressBar>("info/track/bar").percent(), 99);
    EXPECT_FLOAT_EQ(placeAt(screen, "info/track/pointer").screenBounds().centre().x - screen.screenBounds().x, 600);

    auto& list = screen.child<RowTable>("list");
    ASSERT_GE(list.rowCount(), 2);
    const Rect first = list.findRow(0)->child("effect").screenBounds();
    const Rect second = list.findRow(1)->child("effect").screenBounds();
    EXPECT_EQ(first.height, 130);
    EXPECT_EQ(first.top() - second.top(), 140);
    EXPECT_EQ(first.top(), list.screenBounds().top());
    EXPECT_EQ(list.findRow(0)->child("extra").screenBounds().x - first.right(), 12) << "the extra one beside it";
    // The list holds 140 for each row of the longer column, and is never shorter than its view.
    const int rows = list.rowCount();
    EXPECT_EQ(list.innerSize().height, std::max(140.0F * float(rows), list.size().height)) << rows << " rows";

    // The help slides up into place from below in 0.3 s.
    tap(screen.child("info/help"));
    const Widget& help = screen.child<Widget>("mask/helpView");
    const Vec2 start = help.position();
    wait(0.31F);
    const Vec2 rest = help.position();
    EXPECT_LT(start.y, rest.y - 0.25F * help.size().height) << "from under its place, a tap into the rise";
    EXPECT_EQ(start.x, rest.x);
    wait(0.2F);
    EXPECT_EQ(help.position(), rest) << "at rest after 0.3 s";
}

// The notice of a finished building stands with its foot 580 under the top of the screen.
TEST_P(ScreenGeometry, TheBuiltNoticeStands580UnderTheTop) {
    auto& notice = hudElement<BuildNotice>();
    notice.onShowQueQueTips(building::Farm, 2);
    wait(0.1F);
    ASSERT_TRUE(notice.isVisible());
    EXPECT_EQ(notice.screenBounds().y, heightMinus(580));
}

// The battle icons' row is 80 wide an icon and 80 high, 10 from the screen's right edge.
TEST_P(ScreenGeometry, TheBattleIconsRowIs80AnIcon) {
    dd.myPvp = std::make_shared<PvpReport>(PvpReport{{}, getServerTime()});
    hud().checkBattles();
    wait(0.1F);
    EXPECT_EQ(at("battles").screenBounds().x, 720 - 80 - 10);
    EXPECT_EQ(at("battles").size(), (Size{80, 80}));
    dd.myUnionBattle.append().set("type", 2);
    hud().checkBattles();
    wait(0.1F);
    EXPECT_EQ(at("battles").screenBounds().x, 720 - 160 - 10);
    EXPECT_EQ(at("battles").size(), (Size{160, 80}));
}

// The task plate is 260 by 80, and 260 + (width - 200) wide for a description wider than 200; the description's
// middle stands 47 high on it, and 57 over the claim's marker at 32 once the task is done.
TEST_P(ScreenGeometry, TheTaskPlateGrowsPastADescriptionOf200) {
    dd.myTasks.set("builds", 1000100).set("buildsState", 0);
    auto& bar = hudElement<TaskBar>();
    bar.updateTask();
    wait(0.1F);
    Widget& plate = bar.child<Widget>("tips");
    const float text = bar.child<Label>("tips/label").textSize().width;
    EXPECT_EQ(plate.size(), (Size{260 + std::max(0.0F, text - 200), 80}));
    EXPECT_EQ(plate.child("label").position().y, 47);
    dd.myTasks.set("buildsState", 1);
    bar.updateTask();
    wait(0.7F);
    EXPECT_EQ(plate.child("label").position().y, 57);
    EXPECT_EQ(plate.child("cando").bounds(), (Rect{0, 0, plate.size().width, plate.size().height}));
    EXPECT_EQ(plate.child("state").bounds().centre().y, 32);
}

// On iOS a closed screen is freed: a detail opened over the task list still claims its task once the list has gone.
TEST_P(ScreenGeometry, ATasksDetailClaimsWhenItsListHasBeenFreed) {
    phone.emplace(standin::PhoneOptions{.platform = RunningPlatform::Ios});
    qz.phone = phone->phone();
    dd.myTasks.set("tec", 2000100).set("tecState", 1);
    open(screen::task, TaskArgs{});
    pop.getDialog<taskLayer>(screen::task)->flag = 2;
    Widget& detail = open(screen::taskInfo);
    close(screen::task);
    ASSERT_EQ(pop.getDialog(screen::task), nullptr) << "the list is freed";
    sent.clear();
    tap(detail.child("go"));
    EXPECT_THAT(sent, testing::Contains(Message(0x164, kUid, 2)));
}

// A task's detail: its rewards take the screen less 495, the resources in rows 50 apart and the items 10 under the
// last; an item's tip points 70 right of and 120 above its corner, from a tenth of its width when that corner stands
// left of 150 or right of 550, and wraps at 340, 20 higher than its name and text. Gold's coin is drawn a fifth
// larger, 7 left of the others'.
TEST_P(ScreenGeometry, ATasksRewardsTakeTheScreenLess495) {
    const int item = dd.cfgPropOrder.front();
    const std::string rewards =
        qz.dbmanager.sql_fetch_rows("select rew from cfg_basetask where taskid = 1000100").text("rew");
    const auto setRewards = [](const std::string& text) {
        qz.dbmanager.sql_query("update cfg_basetask set rew = ? where taskid = 1000100", {text});
    };
    setRewards(rewards + fmt::format("|1^{}^2|1^{}^3|1^{}^4|1^{}^5|1^{}^6|7^0^50", item, item, item, item, item));
    const std::unique_ptr<const std::string, std::function<void(const std::string*)>> putBack(
        &rewards, [&](const std::string* text) { setRewards(*text); });
    dd.myTasks.set("builds", 1000100).set("buildsState", 0);
    Widget& detail = open(screen::taskInfo);
    auto& area = static_cast<ScrollView&>(detail.child("rewards"));
    EXPECT_EQ(area.size().height, heightMinus(495));
    const Node& resources = area.innerContainer().child("resources");
    ASSERT_EQ(resources.content().children().size(), 3U);
    const Rect first = resources.content().children()[0]->bounds(),
               second = resources.content().children()[1]->bounds();
    EXPECT_EQ(first.y - second.y, 50);
    // Gold's coin a fifth larger, 7 left of where the others' stand.
    const Node &plain = placeAt(resources, "#1/iconBox/icon"), &gold = placeAt(resources, "#3/iconBox/icon");
    EXPECT_EQ(gold.scaleX(), 1.2F);
    EXPECT_EQ(plain.scaleX(), 1);
    EXPECT_FLOAT_EQ(gold.screenBounds().centre().x, plain.screenBounds().centre().x - 7);
    const Node& items = area.innerContainer().child("items");
    EXPECT_EQ(resources.bounds().y - items.bounds().top(), 10);
    const auto slots = static_cast<const GiftRow&>(items).slots();
    ASSERT_EQ(slots.size(), 5U);
    const Widget& tip = detail.child<Widget>("tips");
    for (const GiftSlot* slot : slots) {
        tap(*slot);
        ASSERT_TRUE(tip.isVisible());
        const Vec2 corner = slot->toScreen({0, 0}), point = slot->toScreen({70, 120});
        const float lean = corner.x < 150 ? 0.1F : corner.x > 550 ? 0.9F : 0.5F;
        EXPECT_NEAR(tip.toScreen({lean * tip.size().width, 0}).x, point.x, 0.01F) << "for a reward at x " << corner.x;
        EXPECT_NEAR(tip.screenBounds().y, point.y, 0.01F);
    }
    EXPECT_EQ(tip.size().width, 360);
    // The name over the text, wrapped at 340, and 20 more than both.
    const Rect name = tip.child("name").bounds(), text = tip.child("text").bounds();
    EXPECT_EQ(text.width, 340);
    EXPECT_EQ(tip.size().height, name.height + text.height + 20);

    // The panel's recommended task shows a gold reward's coin a fifth larger too.
    const std::string shown =
        qz.dbmanager.sql_fetch_rows("select rewshow from cfg_basetask where taskid = 1000100").text("rewshow");
    const auto setShown = [](const std::string& text) {
        qz.dbmanager.sql_query("update cfg_basetask set rewshow = ? where taskid = 1000100", {text});
    };
    setShown("7^0^50");
    const std::unique_ptr<const std::string, std::function<void(const std::string*)>> putShownBack(
        &shown, [&](const std::string* text) { setShown(*text); });
    EXPECT_EQ(open(screen::task, TaskArgs{}).child("box/rew/icon").scaleX(), 1.2F);
}

// The top-up event's tip: its pointer 30 over the middle of the reward that it explains, 360 wide, its text 330 wide,
// 60 lower than the tip and 40 under its name's middle. Its box strip scrolls as far as its bar is filled.
TEST_P(ScreenGeometry, ATopUpEventsTipStands30OverItsReward) {
    dd.leijiChong =
        CumulativeTopup{.startTime = now() - 60,
                        .endTime = now() + 3600,
                        .havemoney = 500,
                        .reward = {{.money = 300, .reward = "7^0^100|3^0^5000"}, {.money = 900, .reward = "7^0^300"}}};
    Widget& screen = open(screen::sdchong, TopUpEvent::Cumulative);
    auto& list = static_cast<ScrollView&>(screen.child("scrollview"));
    const Node& reward = list.innerContainer().child("block2/items/item2");  // of the first tier
    tap(reward);
    const Widget& tip = screen.child<Widget>("tips");
    ASSERT_TRUE(tip.isVisible());
    const Vec2 pointer = tip.toScreen({tip.anchor().x * tip.size().width, 0});
    EXPECT_NEAR(pointer.x, reward.screenBounds().centre().x, 0.01F);
    EXPECT_NEAR(pointer.y, reward.screenBounds().centre().y + 30, 0.01F) << "at height " << height();
    EXPECT_EQ(tip.size().width, 360);
    const float text = tip.child("text").size().height;
    EXPECT_EQ(tip.child("text").size().width, 330);
    EXPECT_FLOAT_EQ(tip.size().height, text + 60);
    EXPECT_FLOAT_EQ(tip.child("name").screenBounds().centre().y - tip.screenBounds().y, text + 40) << "the name";
    pop.onClosePopDialog(screen::sdchong);
    wait(1);

    // Ten tiers each take a tenth of the bar; the box strip scrolls as far along as the bar is filled, in 0.1 s.
    auto& event = *dd.leijiChong;
    event.reward.clear();
    for (int tier = 1; tier <= 10; ++tier) event.reward.push_back({.money = 100 * tier, .reward = "7^0^10"});
    event.havemoney = 450;
    Widget& again = open(screen::sdchong, TopUpEvent::Cumulative);
    const Node& strip = static_cast<ScrollView&>(again.child("scrollview")).innerContainer().child("xiangzi");
    const auto& boxes = static_cast<const ScrollView&>(strip.child("strip"));
    EXPECT_EQ(static_cast<const ProgressBar&>(boxes.innerContainer().child("forge/progressbar")).percent(), 45);
    const float range = boxes.innerSize().width - boxes.size().width;
    ASSERT_GT(range, 0);
    EXPECT_NEAR(-boxes.offset().x, 0.45F * range, 0.5F);
}

// A reward's contents: a box 360 high with one line, 531 with two, its list 177 and 348; the gifts 140 apart from 15
// in lines 171 apart from the top, the rest reached by scrolling.
TEST_P(ScreenGeometry, TheGiftListsLinesStand171Apart) {
    const auto preview = [](int count) {
        std::vector<Gift> gifts;
        for (int i = 1; i <= count; ++i) gifts.push_back({.kind = GiftKind(7), .id = 0, .count = i});
        return GiftPreview{.gifts = gifts};
    };
    Widget& popup = open(screen::gifts, preview(3));
    expectPlaces(popup, {{"view", {kAny, kAny, 720, 360}}, {"view/list", {kAny, kAny, kAny, 177}}});
    expectPlacesIn(popup, {{"#1", {0, 0, 720, float(height())}}});  // the shade behind the box
    pop.onClosePopDialog(screen::gifts);
    wait(1);

    open(screen::gifts, preview(12));
    auto& list = popup.child<ScrollView>("view/list");
    const float content = list.innerSize().height;
    EXPECT_EQ(content, 3 * 171);
    expectPlaces(popup, {{"view", {kAny, kAny, 720, 531}}, {"view/list", {kAny, kAny, kAny, 348}}});
    expectPlaces(list.innerContainer(), {{"gifts/#1", {15, content - 150, 124, 150}},
                                         {"gifts/#5", {15 + 4 * 140, content - 150, 124, 150}},
                                         {"gifts/#6", {15, content - 171 - 150, 124, 150}},
                                         {"gifts/#11", {15, content - 2 * 171 - 150, 124, 150}}});
}

// A page that leaves more than ten mails listed moves the list's content 20 up in 0.5 s; ten or fewer show the list
// from its top.
TEST_P(ScreenGeometry, AMailPageOfMoreThanTenMovesTheList20Up) {
    const auto page = [this](Id count) {
        std::vector<Field> rows;
        for (Id id = 1; id <= count; ++id) {
            for (const Field& field :
                 {Field(SuperLong{id}), Field(1000), Field(0), Field(7), Field(FixedText{"Bo", 15}),
                  Field(FixedText{"TAG", 3}), Field(FixedText{"Hi", 63}), Field(FixedText{"Hi", 31}), Field(1)}) {
                rows.push_back(field);
            }
        }
        receive(Qmb_Mail_GetMailList, 0, 1, 25, 0, int(count), rows);
    };
    for (const Id count : {10, 11}) {
        SCOPED_TRACE(count);
        auto& box = static_cast<mailLayer&>(open(screen::mail, MailTab::Inbox));
        page(count);
        auto& list = box.child<ScrollView>("list");
        wait(0.6F);
        ASSERT_GT(list.innerSize().height, list.size().height);
        const float top = list.size().height - list.innerSize().height;  // the offset that shows the first row
        EXPECT_FLOAT_EQ(list.offset().y, top + (count > 10 ? 20 : 0));
        close(screen::mail);
    }
}

// A later page of reports or mails moves the list's content 20 up in 0.5 s, from where the new rows leave it.
TEST_P(ScreenGeometry, AMailboxsLaterPageMovesTheList20Up) {
    const auto reports = [this](Id first, int count) {
        std::vector<Field> rows;
        for (Id id = first; id < first + count; ++id) {
            for (const Field& field : {Field(SuperLong{id}), Field(1000), Field(1), Field(212), Field(11),
                                       Field(FixedText{"1\\1\\3", 10}), Field(-1), Field(0)}) {
                rows.push_back(field);
            }
        }
        receive(Qmb_User_Report_GetList, 0, 2, 0, 0, 0, 0, 0, count, rows, 0, 0, 0, 0, 0);
    };
    const auto mails = [this](Id first, int count) {
        std::vector<Field> rows;
        for (Id id = first; id < first + count; ++id) {
            for (const Field& field :
                 {Field(SuperLong{id}), Field(1000), Field(0), Field(7), Field(FixedText{"Bo", 15}),
                  Field(FixedText{"TAG", 3}), Field(FixedText{"Hi", 63}), Field(FixedText{"Hi", 31}), Field(1)}) {
                rows.push_back(field);
            }
        }
        receive(Qmb_Mail_GetMailList, 0, 1, 25, 0, count, rows);
    };
    for (const MailTab tab : {MailTab::Reports, MailTab::Inbox}) {
        SCOPED_TRACE(int(tab));
        auto& box = static_cast<mailLayer&>(open(screen::mail, MailTab::Inbox));
        if (tab == MailTab::Reports) {
            box.selectTab(tab);
            reports(101, 10);
        } else {
            mails(1, 10);
        }
        wait(0.6F);
        auto& list = box.child<ScrollView>("list");
        list.scrollToBottom();
        step();
        const auto tenth = [&] { return placeAt(list, "@10").screenBounds().y; };
        const float before = tenth();
        wheel(list.screenBounds().centre(), -1);  // a pull past the end asks the next page
        wait(0.3F);
        ASSERT_FLOAT_EQ(tenth(), before);
        tab == MailTab::Reports ? reports(111, 5) : mails(11, 5);
        wait(0.5F);
        EXPECT_FLOAT_EQ(tenth(), before + 20);
        close(screen::mail);
    }
}

// The mailbox's rows are reused as they scroll by: each shows its own mail, read or not, and a mail opened stays read.
// A system mail's keys go once, however many pages come after it.
TEST_P(ScreenGeometry, TheMailboxsReusedRowsShowTheirOwnMail) {
    const auto mails = [this](Id first, int count) {
        std::vector<Field> rows;
        for (Id id = first; id < first + count; ++id) {
            const bool system = id == 1;
            const std::string title = system ? "0,Hi 12,,x" : fmt::format("Mail {}", id);
            for (const Field& field :
                 {Field(SuperLong{id}), Field(1000), Field(0), Field(system ? 0 : 7), Field(FixedText{"Bo", 15}),
                  Field(FixedText{"TAG", 3}), Field(FixedText{title, 63}), Field(FixedText{"Hi", 31}), Field(id % 2)}) {
                rows.push_back(field);
            }
        }
        receive(Qmb_Mail_GetMailList, 0, 1, 40, 0, count, rows);
    };
    auto& box = static_cast<mailLayer&>(open(screen::mail, MailTab::Inbox));
    mails(1, 10);
    wait(0.6F);
    auto& list = box.child<RowTable>("list");
    ASSERT_NE(list.findRow(0), nullptr);
    tap(list.findRow(1)->child("touch"));  // mail 2, unread
    wait(1);
    pop.onClosePopDialog(screen::mailReceive);
    wait(1);
    const auto expectOwnMails = [&] {
        int shown = 0;
        for (int at = 0; at < list.rowCount(); ++at) {
            const Widget* row = list.findRow(at);
            if (!row) continue;
            ++shown;
            const Id id = at + 1;
            const bool unread = id % 2 == 0 && id != 2;
            EXPECT_EQ(row->child("unread").isVisible(), unread) << id;
            const Color colour = unread ? Color{207, 201, 152} : Color{122, 136, 141};
            EXPECT_EQ(row->child("title").color(), colour) << id;
            EXPECT_EQ(row->child<Label>("title").text(), id == 1 ? "Hi 1,x" : fmt::format("Mail {}", id)) << id;
        }
        EXPECT_GT(shown, 0);
    };
    for (const auto& [first, count] : {std::pair{11, 10}, {21, 10}, {31, 10}}) {
        list.scrollToBottom();
        step();
        wheel(list.screenBounds().centre(), -1);
        wait(0.3F);
        mails(first, count);
        wait(0.6F);
    }
    list.scrollToBottom();
    step();
    expectOwnMails();
    list.scrollToTop();
    step();
    expectOwnMails();
    close(screen::mail);
}

// A fight report's line in the mailbox is 400 wide, and wraps there.
TEST_P(ScreenGeometry, AReportsLineIs400Wide) {
    auto& box = static_cast<mailLayer&>(open(screen::mail, MailTab::Inbox));
    box.selectTab(MailTab::Reports);
    const std::vector<Field> fight{SuperLong{1}, 1000, 0, 212, 11, FixedText{"1\\1\\3", 10}, -1, 0};
    receive(Qmb_User_Report_GetList, 0, 2, 0, 0, 0, 0, 0, 1, fight, 0, 0, 0, 0, 0);
    wait(0.5F);
    Widget* row = box.child<RowTable>("list").findRow(0);
    ASSERT_NE(row, nullptr);
    expectPlacesIn(*row, {{"lineHolder/line", {kAny, kAny, 400, kAny}}});
}

// How a fight or scout went goes to the next line whole: "目标已经转移" left its last character alone there.
TEST_P(ScreenGeometry, AReportsOutcomeIsNeverBrokenAcrossLines) {
    auto& box = static_cast<mailLayer&>(open(screen::mail, MailTab::Inbox));
    box.selectTab(MailTab::Reports);
    const std::vector<Field> scout{SuperLong{1}, 1000, 0, 213, 11, FixedText{"2\\0\\\\\\I\\R", 10}, -1, 0};
    receive(Qmb_User_Report_GetList, 0, 2, 0, 0, 0, 0, 0, 1, scout, 0, 0, 0, 0, 0);
    wait(0.5F);
    Widget* row = box.child<RowTable>("list").findRow(0);
    ASSERT_NE(row, nullptr);
    const auto& runs = row->child<RichText>("lineHolder/line").runs();
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.back().text, "Target moved");
    EXPECT_TRUE(runs.back().whole);
}

INSTANTIATE_TEST_SUITE_P(Phones, ScreenGeometry, testing::ValuesIn(kPhoneHeights));

}  // namespace
}  // namespace qelt::test
