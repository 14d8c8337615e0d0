// Where the report screens stand, at both phone heights: the numbers they keep whatever their look.
#include <string>
#include <vector>

#include "app/screens/screens.h"
#include "engine/ui/list_view.h"
#include "engine/ui/scroll_view.h"
#include "framework/game_start.h"
#include "framework/screens/war.h"
#include "game/kit/row_table.h"
#include "message/fight_report.h"
#include "message/report_message.h"
#include "state/config/army_rows.h"
#include "state/fixed_lists.h"
#include "tests/game/geometry.h"
#include "tests/game/screen_geometry.h"

namespace qelt::test {
namespace {

class ReportGeometry : public ScreensAtPhoneHeights {
protected:
    // A page of one report kind, each row with its summary fields.
    void page(int kind, const std::vector<std::string>& contents) {
        std::vector<Field> rows;
        Id id = 100;
        for (const std::string& content : contents) {
            const int length = int(content.size());
            for (const Field& field : {Field(SuperLong{++id}), Field(1000), Field(1), Field(kind), Field(length + 1),
                                       Field(FixedText{content, length}), Field(-1), Field(0)}) {
                rows.push_back(field);
            }
        }
        receive(Qmb_User_Report_GetList, 0, kind, 0, 0, 0, 0, 0, int(contents.size()), rows, 0, 0, 0, 0, 0);
        wait(0.5F);
    }

    // The gap over each row of a list, from the top: the first row's from the content's top.
    static std::vector<float> gapsOver(const Widget& list) {
        std::vector<float> gaps;
        float above = list.content().size().height;
        for (const auto& child : list.content().children()) {
            if (!child->isVisible()) continue;
            const Rect at = child->bounds();
            gaps.push_back(above - at.top());
            above = at.y;
        }
        return gaps;
    }
};

// The list of one kind takes the whole screen, its list down to the foot; a row is 700 wide and as high as its blocks:
// a boss row its panel of 250, details of 200, text of 160 and rewards of 162; a monster row its head of 140 over the
// details; an event wave its help of 160 first and a head of 180, which opens over 340 of siege, a castle's over 200 of
// troops and 215 of award; a hero row opens 215 of award and 200 of crystal, a monster's first kill adds 195. Rows
// stand 5 apart.
TEST_P(ReportGeometry, AKindsRowsAreTheSumOfTheirBlocks) {
    const auto row = [](Widget& screen, int index) -> Widget& {
        Widget* shown = screen.child<RowTable>("scrollview").findRow(index);
        if (!shown) throw std::out_of_range(fmt::format("row {} is not in view", index));
        return *shown;
    };
    Widget& bosses = open(screen::repView, 215);
    expectPlaces(bosses, {{"", {0, 0, 720, float(height())}}});
    expectPlacesIn(bosses, {{"scrollview", {10, 0, 700, kAny}}});
    page(215, {"1\\210001\\123400\\5000\\300\\200\\12000\\0\\100000\\40000\\60000",
               "0\\210001\\123401\\5000\\300\\200\\12000\\0\\100000\\90000\\10000"});
    expectPlaces(row(bosses, 0), {{"", {kAny, kAny, 700, 250 + 200 + 160 + 162}}, {"#1", {kAny, kAny, 700, 250}}});
    expectPlaces(row(bosses, 1), {{"", {kAny, kAny, 700, 772}}});
    EXPECT_EQ(gapsOver(bosses.child<Widget>("scrollview")), (std::vector<float>{0, 5}));
    close(screen::repView);

    Widget& monsters = open(screen::repView, 214);
    page(214, {"1\\1\\123400\\5000\\300\\200\\12000\\\\0"});
    expectPlaces(row(monsters, 0), {{"", {kAny, kAny, 700, 140 + 200}}});
    close(screen::repView);

    Widget& waves = open(screen::repView, 216);
    page(216, {"1\\0\\123400\\5000\\300\\200\\12000\\50\\3"});
    expectPlaces(row(waves, 0), {{"", {kAny, kAny, 700, 160}}});
    expectPlaces(row(waves, 1), {{"", {kAny, kAny, 700, 180}}});
    tap(row(waves, 1).child("head/toggle/open"));
    wait(0.1F);
    expectPlaces(row(waves, 1), {{"", {kAny, kAny, 700, 180 + 340}}});
    EXPECT_EQ(gapsOver(waves.child<Widget>("scrollview")), (std::vector<float>{0, 5}));
    close(screen::repView);

    // A hero row opens its award of 215 and its crystal of 200 under the head.
    Widget& heroes = open(screen::repView, 211);
    page(211, {"1\\5\\0\\1\\0\\0\\1\\1^10101^2|15^101^1\\0\\0\\0"});
    expectPlaces(row(heroes, 0), {{"", {kAny, kAny, 700, 140}}});
    tap(row(heroes, 0).child("head/toggle/open"));
    wait(0.1F);
    expectPlaces(row(heroes, 0), {{"", {kAny, kAny, 700, 140 + 215 + 200}}});
    close(screen::repView);

    // A first kill with an award starts open: head, the notice of 195, the award and the details.
    Widget& firstKill = open(screen::repView, 214);
    page(214, {"1\\1\\123400\\5000\\300\\200\\12000\\1^10101^2\\1"});
    expectPlaces(row(firstKill, 0), {{"", {kAny, kAny, 700, 140 + 195 + 215 + 200}}});
    close(screen::repView);

    // An underground castle wave opens its troops of 200 and its award.
    Widget& castle = open(screen::repView, 217);
    page(217, {"1\\123400\\500\\400\\100\\1^10101^2\\3\\7"});
    expectPlaces(row(castle, 0), {{"", {kAny, kAny, 700, 160}}});
    expectPlaces(row(castle, 1), {{"", {kAny, kAny, 700, 180}}});
    tap(row(castle, 1).child("head/toggle/open"));
    wait(0.1F);
    expectPlaces(row(castle, 1), {{"", {kAny, kAny, 700, 180 + 200 + 215}}});
}

// A scout report takes the whole screen; its troops and defences stand two to a row of 96 in a panel 700 wide, its
// buildings one to a row of 50 from the panel's bottom up, the first building lowest, and the research the same way.
TEST_P(ReportGeometry, AScoutReportsPanelsStandInRowsOf96And50) {
    Widget& screen = open(screen::scoutRep, ScoutReportArgs{.report = 9, .content = "1\\1", .time = 1000});
    expectPlaces(screen, {{"", {0, 0, 720, float(height())}}});
    const auto party = [](Id uid) {
        return std::vector<Field>{Field(uid),  Field(0),     Field(FixedText{"TAG", 3}), Field(FixedText{"Bo", 15}),
                                  Field(1001), Field(123400)};
    };
    const auto entries = [](std::vector<std::pair<int, int>> list) {
        std::vector<Field> fields{Field(int(list.size()))};
        for (const auto& [id, count] : list) {
            fields.push_back(Field(id));
            fields.push_back(Field(count));
        }
        return fields;
    };
    receive(Qmb_Get_Scout_Report, 0, SuperLong{9}, 1000, 123400, 1, party(7), party(8), FixedText{"", 15}, 0, 0, 0, 0,
            entries({{1, 100}, {2, 50}, {3, 20}}), entries({{100, 5}, {101, 4}}), entries({{1, 10}, {2, 8}, {3, 7}}),
            entries({{1701, 3}, {1702, 1}}), entries({}), entries({}));
    wait(0.5F);
    const Node& troops = placeAt(screen, "details/troops");
    expectPlaces(screen, {{"details/troops", {kAny, kAny, 700, 3 * 96}}, {"details/lines", {kAny, kAny, 700, 3 * 50}}});
    expectPlaces(troops, {{"#1", {0, 2 * 96, 700, 96}}, {"#3", {0, 0, 700, 96}}});
    EXPECT_TRUE(placeAt(troops, "#3/c1").isVisible());
    EXPECT_FALSE(placeAt(troops, "#3/c2").isVisible()) << "five entries leave the last row's second cell empty";
    // A lone last cell keeps its half of the row.
    expectPlaces(troops, {{"#1/c1", {0, kAny, 345, kAny}}, {"#3/c1", {0, kAny, 345, kAny}}});
    const Node& lines = placeAt(screen, "details/lines");
    const auto lineOf = [&](std::string_view name) -> const Node& {
        for (const auto& line : lines.content().children()) {
            if (static_cast<const Widget&>(*line).child<Widget>("level").text().empty()) continue;
            if (static_cast<const Widget&>(*line).child<Widget>("name").text() == name) return *line;
        }
        throw std::out_of_range(std::string(name));
    };
    const auto name = [](int id) { return langString(dd.cfgBuilding[id].name); };
    EXPECT_EQ(lineOf(name(1)).bounds(), (Rect{0, 0, 700, 50}));
    EXPECT_EQ(lineOf(name(2)).bounds(), (Rect{0, 50, 700, 50}));
    EXPECT_EQ(lineOf(name(3)).bounds(), (Rect{0, 100, 700, 50}));
    // The research's panel, the last, is laid out as the buildings' is.
    const Node& research = *placeAt(screen, "details").content().children().back();
    ASSERT_EQ(research.name(), "lines");
    EXPECT_EQ(research.size(), (Size{700, 2 * 50}));
    const auto& researched = research.content().children();
    ASSERT_EQ(researched.size(), 2U);
    EXPECT_EQ(researched.back()->bounds(), (Rect{0, 0, 700, 50})) << "the first researched reads lowest";
    EXPECT_EQ(researched.front()->bounds(), (Rect{0, 50, 700, 50}));
}

// A scout report that the content alone tells, a failure, a target that moved or the player's own city scouted,
// gives the screen under its head to that message, down to the screen's foot, at both heights.
TEST_P(ReportGeometry, AScoutReportsMessageTakesTheScreenUnderItsHead) {
    for (const std::string content : {"1\\0", "1\\2", "2\\1"}) {
        SCOPED_TRACE(content);
        Widget& screen = open(screen::scoutRep, ScoutReportArgs{.report = 9, .content = content, .time = 1000});
        wait(0.5F);
        const Rect message = screen.child("message").screenBounds();
        EXPECT_NEAR(message.y, screen.screenBounds().y + 16, 0.5F);
        EXPECT_NEAR(screen.child("head").screenBounds().y - message.top(), 10, 0.5F);
        close(screen::scoutRep);
    }
}

// A scouted troop reads its name, " : " and its count, and "???" for a count the scouts did not learn; in Chinese,
// which takes the form as it stands, the colon keeps its blanks.
TEST_P(ReportGeometry, AScoutedTroopsCountStandsAfterASpacedColon) {
    initLang(kSimplifiedChinese);
    Widget& screen = open(screen::scoutRep, ScoutReportArgs{.report = 9, .content = "1\\1", .time = 1000});
    const std::vector<Field> party{Field(7),    Field(0),     Field(FixedText{"TAG", 3}), Field(FixedText{"Bo", 15}),
                                   Field(1001), Field(123400)};
    receive(Qmb_Get_Scout_Report, 0, SuperLong{9}, 1000, 123400, 1, party, party, FixedText{"", 15}, 0, 0, 0, 0,
            std::vector<Field>{Field(2), Field(1), Field(294), Field(2), Field(0)}, std::vector<Field>{Field(0)},
            std::vector<Field>{Field(0)}, std::vector<Field>{Field(0)}, std::vector<Field>{Field(0)},
            std::vector<Field>{Field(0)});
    wait(0.5F);
    const Node& troops = placeAt(screen, "details/troops");
    const auto name = [](int kind) { return langString(dd.cfgSoldier[kind].soldierName); };
    EXPECT_EQ(placeAt(troops, "#1/c1").child<Widget>("text").text(), name(1) + " : 294");
    EXPECT_EQ(placeAt(troops, "#1/c2").child<Widget>("text").text(), name(2) + " : ???");
    initLang(kEnglish);
}

// A fight report fills the screen; its comparison keeps the participants' sizing: the whole screen, its list 720 by H −
// 110 from the bottom.
TEST_P(ReportGeometry, TheComparisonsListIsTheScreenLess110) {
    expectPlaces(open(screen::fightRep, FightReportArgs{.id = 9}), {{"", {0, 0, 720, float(height())}}});
    close(screen::fightRep);
    Widget& screen = open(screen::fightCompare, FightComparison{});
    expectPlaces(screen, {{"", {0, 0, 720, float(height())}}, {"list", {0, 0, 720, heightMinus(110)}}});
}

// A fight report's banner spans its head card over the outcome, as large as its picture is drawn, rather than standing
// a third as wide beside it and leaving a taller phone's foot empty; it stands 8 inside the card, so that its square
// corners clear the card's rounded ones and its border, which it covered.
TEST_P(ReportGeometry, AFightReportsBannerSpansItsHead) {
    const Node& head = open(screen::fightRep, FightReportArgs{.id = 9}).child("head");
    const Rect banner = head.child("banner").bounds();
    EXPECT_EQ(banner.x, 8);
    EXPECT_EQ(banner.width, head.size().width - 16);
    EXPECT_EQ(head.size().height - banner.top(), 8);
    EXPECT_EQ(banner.height, 186);
    EXPECT_EQ(head.child("banner/titleIcon").bounds(), (Rect{0, 0, banner.width, 186}));
}

// A fight report shorter than the screen leaves no room under its totals: the sky over its banner takes it, as far
// as the sky is drawn; a longer one scrolls under a banner of its own height. A rout, which has nothing in its list,
// gives the room to its notice, down to the screen's foot.
TEST_P(ReportGeometry, AFightReportLeavesNoRoomUnderItsTotals) {
    const auto record = [](bool loot) {
        auto r = std::make_shared<FightReport>();
        r->result = FightSideId::B;
        r->A.info = {{.type = FightParticipant::Type::Player, .id = 11, .name = "Aldric", .ico = 1001}};
        r->B.info = {{.type = FightParticipant::Type::Player, .id = dd.uid, .name = "Brenna", .ico = 1002}};
        r->amyInfo = {{11, 1, 100, 10, 5}, {Id(dd.uid), 1, 80, 8, 4}};
        if (loot) r->resInfo = {{11, GiftKind::Item, 1001, 2}, {11, GiftKind(3), 0, 500}, {11, GiftKind(5), 0, 900}};
        return r;
    };
    const auto roomUnder = [](const Widget& list) {
        float lowest = list.content().size().height;
        for (const auto& item : list.content().children())
            if (item->isVisible()) lowest = std::min(lowest, item->bounds().y);
        return lowest;
    };
    // The head's height before a report has come: the banner alone, with the outcome under it.
    const float bare = open(screen::fightRep, FightReportArgs{.id = 9}).child("head").size().height;
    close(screen::fightRep);
    for (const bool loot : {false, true}) {
        SCOPED_TRACE(loot ? "with loot" : "a defence");
        Widget& screen = open(screen::fightRep, FightReportArgs{.id = 9, .record = record(loot)});
        wait(0.5F);
        const Widget& list = screen.child<Widget>("list");
        const float sky = screen.child("head").size().height - bare;
        ASSERT_GE(sky, -0.5F);
        if (sky < 469 - 0.5F) {
            EXPECT_NEAR(roomUnder(list), 0, 0.5F) << "sky " << sky;
        }
        if (list.content().size().height > list.size().height + 0.5F) {
            EXPECT_NEAR(sky, 0, 0.5F);
        }
        close(screen::fightRep);
    }
    Widget& routed = open(screen::fightRep, FightReportArgs{.id = 9, .isAll = 3, .record = record(false)});
    wait(0.5F);
    EXPECT_NEAR(routed.child("strinfo").screenBounds().y, routed.screenBounds().y + 16, 0.5F);
}

// A page that comes when ten rows or more are held moves the list's content 20 up in 0.5 s; one that comes to
// fewer leaves it where it stands.
TEST_P(ReportGeometry, ALaterPageMovesTheList20Up) {
    for (const int held : {9, 10}) {
        SCOPED_TRACE(held);
        Widget& screen = open(screen::repView, 214);
        auto& list = screen.child<RowTable>("scrollview");
        page(214, std::vector<std::string>(std::size_t(held), "0\\1\\123400\\5000\\300\\200\\12000\\\\0"));
        list.scrollToBottom();
        step();
        const auto lastRow = [&] { return list.findRow(held - 1)->screenBounds().y; };
        const float before = lastRow();
        wheel(list.screenBounds().centre(), -1);  // a pull past the end asks the next page
        wait(0.3F);
        ASSERT_FLOAT_EQ(lastRow(), before);
        page(214, {"0\\1\\123400\\5000\\300\\200\\12000\\\\0"});  // it waits half a second
        EXPECT_FLOAT_EQ(lastRow(), before + (held >= 10 ? 20 : 0));
        close(screen::repView);
    }
}

// A comparison shown again starts from the top of its list, gliding there in 0.5 s.
TEST_P(ReportGeometry, AComparisonShowsItsListFromTheTop) {
    Widget& screen = open(screen::fightCompare, FightComparison{});
    auto& list = screen.child<ScrollView>("list");
    ASSERT_GT(list.innerSize().height, list.size().height);
    const float top = list.size().height - list.innerSize().height;
    EXPECT_FLOAT_EQ(list.offset().y, top);
    list.scrollToBottom();
    ASSERT_FLOAT_EQ(list.offset().y, 0);
    close(screen::fightCompare);
    open(screen::fightCompare, FightComparison{});
    wait(0.5F);
    EXPECT_FLOAT_EQ(list.offset().y, top);
}

INSTANTIATE_TEST_SUITE_P(Phones, ReportGeometry, testing::ValuesIn(kPhoneHeights));

}  // namespace
}  // namespace qelt::test
