#include <algorithm>
#include <cmath>

#include "engine/text/text.h"
#include "engine/ui/label.h"
#include "game/world/menus/action_menu.h"
#include "game/world/world_control.h"
#include "state/dd.h"
#include "tests/game/geometry.h"
#include "tests/game/hud_fixture.h"

namespace qelt::test {
namespace {

using enum CellAction;
using Actions = std::array<CellAction, 3>;

Actions actionsOf(const MenuChoices& choices) {
    return {choices[0].action, choices[1].action, choices[2].action};
}

TEST(WorldMenuChoices, FollowTheOwnerAndTheirRelation) {
    constexpr Id kPlayer = 7, kOther = 8;
    const struct {
        CellType type;
        Id owner;
        Long avatar;
        Actions expected;
    } cases[]{
        {CellType::Resource, kOther, 4'010'003, {None, Occupy, Scout}},
        {CellType::Resource, kOther, 4'010'002, {}},
        {CellType::Resource, kPlayer, 4'010'002, {None, Recall, ViewTroop}},
        {CellType::City, kOther, 103, {Attack, Scout, Rally}},
        {CellType::City, kOther, 1102, {None, Reinforce, Transport}},
        {CellType::City, 0, 0, {}},
        {CellType::Camp, kOther, 124, {None, Attack, Scout}},
        {CellType::Camp, kOther, 123, {}},
        {CellType::Fort, kOther, 0, {}},
    };
    for (const auto& [type, owner, avatar, expected] : cases) {
        EXPECT_EQ(actionsOf(cellChoices({.type = type, .uid = owner, .avatar = avatar}, kPlayer)), expected) << avatar;
    }
    EXPECT_EQ(actionsOf(marchChoices(MarchState::Going, true)), (Actions{None, SpeedUp, ViewTroop}));
    EXPECT_EQ(actionsOf(marchChoices(MarchState::JointAttack, false)), (Actions{None, None, ViewTroop}));
}

TEST(Gathering, IsMeasuredAgainstTheSmallerOfLoadAndField) {
    const Gathering small{.cur = 1000, .carry = 5000, .speed = 3600, .tick = 50};
    EXPECT_EQ(small.left(60), 990);
    EXPECT_EQ(small.left(2000), 0);
    EXPECT_EQ(small.percent(300), 25);
    EXPECT_EQ(small.percent(2000), 100);

    const Gathering large{.cur = 1000, .gets = 99, .carry = 200, .speed = 1};
    EXPECT_EQ(large.gathered(1), 100);
    EXPECT_EQ(large.percent(1), 50);
    EXPECT_EQ(Gathering{.gets = 5}.percent(1), 0);
}

class WorldMenuTest : public HudFixture {
protected:
    static void select(const CellRecord& cell) {
        worldControl()._cache = selectionOf(cell, "");
        hudElement<ActionMenu>().open({.subject = cell.cid, .title = "???", .place = cell.cid});
    }
    static std::string title() { return textAt("map/map/info/name"); }
};

TEST_F(WorldMenuTest, ACitysNumbersAreUnpacked) {
    const Selection city = selectionOf({.type = CellType::City, .uid = 8, .level = 1507, .avatar = 1104}, "");
    EXPECT_EQ(city.level, 15);
    EXPECT_EQ(city.npctype, 7);
    EXPECT_TRUE(city.protect);
    EXPECT_FALSE(selectionOf({.type = CellType::City, .avatar = 1004}, "").protect) << "it only holds a captive";
}

TEST_F(WorldMenuTest, OnlyTheSelectedFieldCountsDown) {
    select({.cid = 5, .type = CellType::Resource, .uid = 8, .avatar = 4'010'000});
    ResourceDetail detail;
    detail.cid = 6;
    detail.uid = 8;
    detail.type = 4;
    detail.left = 1000;
    detail.speed = 3600;
    worldControl().updatePannel(detail);
    EXPECT_EQ(title(), "???");

    detail.cid = 5;
    worldControl().updatePannel(detail);
    EXPECT_EQ(title(), "1,000");
    worldControl().stopFieldCountdown(6);
    passSeconds(3);
    wait(1.1F);
    EXPECT_EQ(title(), "997");
    worldControl().stopFieldCountdown(5);
    passSeconds(3);
    wait(1.1F);
    EXPECT_EQ(title(), "997");
}

TEST_F(WorldMenuTest, AMenuClosedBeforeItShowsStaysClosed) {
    select({.cid = 5});
    worldControl().closePannel();
    wait(0.5F);
    EXPECT_FALSE(at("map").isVisible());
}

using WorldMenuGeometry = AtPhoneHeights<WorldMenuTest>;

// The menu's ring stands centred above 221; its info box is 60 high and 40 wider than its title, 120 beside a
// resource's icon, 40 wider than the coordinates on empty land, and never narrower than those. The title stands in
// the box's middle, a resource's icon 30 left of the title's start.
TEST_P(WorldMenuGeometry, TheInfoBoxIsAsWideAsItsTitle) {
    auto& menu = hudElement<ActionMenu>();
    const auto width = [](std::string_view path) {
        const auto& label = cityUI().child<Label>(std::string("map/map/info/") + std::string(path));
        return measureText({.runs = {{.text = label.text()}}, .style = label.style()}).width;
    };
    const auto box = [] { return at("map/map/info").size(); };
    menu.open({.subject = 5, .title = "[IRN] Varga of the Long Road LV.15", .place = 5});
    EXPECT_EQ(box(), (Size{width("name") + 40, 60}));
    EXPECT_EQ(at("map/map").position(), (Vec2{360, 221 + (float(height()) - 221) / 2}));
    menu.open({.subject = 5, .title = "Iron Mine LV.3", .place = 5, .icon = "public/ic03.png"});
    EXPECT_EQ(box(), (Size{width("name") + 120, 60}));
    const Rect name = at("map/map/info/name").screenBounds();
    EXPECT_FLOAT_EQ(name.centre().x, at("map/map/info").screenBounds().centre().x);
    EXPECT_FLOAT_EQ(at("map/map/info/icon").screenBounds().centre().x, name.centre().x - width("name") / 2 - 30);
    menu.open({.subject = 5, .title = "A", .place = 5});
    EXPECT_EQ(box(), (Size{width("city") + 40, 60}));
    menu.open({.subject = 5, .title = "Empty land of a long name", .place = 5, .sizedByPlace = true});
    EXPECT_EQ(box(), (Size{width("city") + 40, 60}));
}

// A site's info box is 40 wider than its coordinates and 60 high, its title and coordinates in its middle; where the
// site's name is the wider (in English), 40 wider than the name, so that the name stays inside.
TEST_P(WorldMenuGeometry, ASitesInfoBoxIsAsWideAsItsCoordinates) {
    const auto width = [](std::string_view path) {
        const auto& label = cityUI().child<Label>(std::string("map/map/info/") + std::string(path));
        return measureText({.runs = {{.text = label.text()}}, .style = label.style()}).width;
    };
    constexpr int kStronghold = 204480, kCore = 136534;
    for (const int cid : {kStronghold, kCore}) {
        SCOPED_TRACE(cid);
        worldControl().closePannel();
        if (cid == kStronghold)
            worldControl().showStronghold(cid, SiteMenu::Contested);
        else
            worldControl().showStronghold2(cid, SiteMenu::Contested);
        wait(0.6F);
        EXPECT_EQ(at("map/map/info").size(), (Size{std::max(width("city"), width("name")) + 40, 60}));
        const float middle = at("map/map/info").screenBounds().centre().x;
        EXPECT_FLOAT_EQ(at("map/map/info/name").screenBounds().centre().x, middle);
        EXPECT_FLOAT_EQ(at("map/map/info/city").screenBounds().centre().x, middle);
    }
}

// A stronghold's contest badge stands 220 over its cell, where the title's foot would be: over such a site the title
// stands 60 higher, and the next menu has it back in its place.
TEST_P(WorldMenuGeometry, TheTitleClimbsOverAStrongholdsBadge) {
    auto& menu = hudElement<ActionMenu>();
    const auto foot = [] { return at("map/map/info").screenBounds().y; };
    menu.open({.subject = 5, .title = "Stronghold", .place = 5});
    const float usual = foot();
    menu.open({.subject = 5, .title = "Stronghold", .place = 5, .overBadge = true});
    EXPECT_FLOAT_EQ(foot(), usual + 60);
    menu.open({.subject = 5, .title = "Stronghold", .place = 5});
    EXPECT_FLOAT_EQ(foot(), usual);
}

// The highlight over the chosen cell stands in the ring's middle and keeps its size on the flat map, and is 1.2 / 1.4
// of it in the tilted view, whose grid enlarges the map by 1.4.
TEST_P(WorldMenuGeometry, TheHighlightKeepsToTheCell) {
    auto& menu = hudElement<ActionMenu>();
    for (const auto& [tilted, scale] : {std::pair{false, 1.0F}, {true, 1.2F / 1.4F}}) {
        dd.openGrid = tilted;
        menu.open({.subject = 5, .title = "Iron Mine LV.3", .place = 5});
        EXPECT_FLOAT_EQ(at("map/map/mask").scale(), scale) << tilted;
        EXPECT_EQ(at("map/map/mask").screenBounds().centre(), at("map/map").screenBounds().centre());
    }
    dd.openGrid = false;
}

// The ring unfolds in 0.5 s from a tenth: its backdrop in both directions and the info box across, eased out for a
// cell or a site, the backdrop at an even pace for a march or the underground castle. A pressed action button widens
// to 1.05 in 0.1 s, keeping its height, and is back to its size 0.05 s later.
TEST_P(WorldMenuGeometry, TheRingUnfoldsFromATenth) {
    auto& menu = hudElement<ActionMenu>();
    const Node& backdrop = at("map/map/back2");
    const Node& info = at("map/map/info");
    for (const auto& [kind, eased] :
         {std::pair{MenuKind::Cell, true}, {MenuKind::March, false}, {MenuKind::Castle, false}}) {
        SCOPED_TRACE(int(kind));
        menu.hide();
        menu.open({.kind = kind, .subject = 5, .title = "Iron Mine LV.3", .place = 5});
        for (int frame = 0; frame < 20 && !at("map").isVisible(); ++frame) step();
        ASSERT_TRUE(at("map").isVisible());
        EXPECT_LT(backdrop.scaleX(), 0.35F) << "from a tenth";
        EXPECT_EQ(backdrop.scaleX(), backdrop.scaleY());
        EXPECT_LT(info.scaleX(), 0.35F);
        EXPECT_EQ(info.scaleY(), 1) << "only across";
        wait(0.25F);
        if (eased)
            EXPECT_GT(backdrop.scaleX(), 0.9F);
        else
            EXPECT_NEAR(backdrop.scaleX(), 0.55F, 0.06F) << "halfway at half the time";
        EXPECT_GT(info.scaleX(), 0.9F);
        wait(0.3F);
        EXPECT_EQ(backdrop.scaleX(), 1);
        EXPECT_EQ(info.scaleX(), 1);
    }

    menu.open(
        {.subject = 5, .title = "Iron Mine LV.3", .place = 5, .choices = {{{}, {CellAction::Rally, "联合攻击"}}}});
    wait(0.7F);
    Widget& button = at("map/map/f3");
    button.setTag(12);  // no action: the press alone
    tap(button);
    float widest = 1;
    for (int frame = 0; frame < 6; ++frame) {
        step();
        widest = std::max(widest, button.scaleX());
        EXPECT_EQ(button.scaleY(), 1);
    }
    EXPECT_NEAR(widest, 1.05F, 0.002F);
    wait(0.1F);
    EXPECT_EQ(button.scaleX(), 1);
}

// The side buttons fly out from the ring's middle; the action buttons show at their own height and slide out to the
// right, 140 and the middle one 160, without rising or falling on the way.
TEST_P(WorldMenuGeometry, ActionButtonsSlideOutAtTheirOwnHeight) {
    auto& menu = hudElement<ActionMenu>();
    menu.open(
        {.subject = 5,
         .title = "Iron Mine LV.3",
         .place = 5,
         .choices = {{{CellAction::Attack, "攻击"}, {CellAction::Rally, "联合攻击"}, {CellAction::Scout, "侦查"}}},
         .shareable = true});
    for (int frame = 0; frame < 20 && !at("map").isVisible(); ++frame) step();
    ASSERT_TRUE(at("map").isVisible());
    const Vec2 middle = at("map/map").size().centre();
    std::vector<std::pair<std::string, Vec2>> starts;
    for (const std::string button : {"f2", "f3", "f4", "share", "collect", "info_btn"}) {
        starts.emplace_back(button, at("map/map/" + button).position());
    }
    wait(0.7F);
    for (const auto& [button, start] : starts) {
        SCOPED_TRACE(button);
        const Vec2 seat = at("map/map/" + button).position();
        if (button.starts_with("f")) {
            EXPECT_EQ(start.y, seat.y);
            EXPECT_NEAR(seat.x - start.x, button == "f3" ? 160 : 140, 30) << "one frame on already";
        } else {
            EXPECT_LT(std::hypot(start.x - middle.x, start.y - middle.y), 40);
        }
    }
}

// The ring keeps clear of a site's plates when the map stands at its usual zoom with the cell in the view's middle
// (214 + (H - 214) / 2, a little under the ring's centre): the holder's, 206 by 30 and 220 under the cell, and the
// state's, 181 by 70 and 150 over a district core's cell. No button, and no button's label, reaches them.
TEST_P(WorldMenuGeometry, TheRingKeepsClearOfASitesPlates) {
    auto& menu = hudElement<ActionMenu>();
    menu.open({.subject = 5,
               .title = "Stronghold",
               .place = 5,
               .choices = {{{CellAction::StrongholdRules, "玩法说明"},
                            {CellAction::Rally, "联合攻击"},
                            {CellAction::StrongholdInfo, "信息"}}},
               .overBadge = true});
    wait(0.7F);
    const float cellY = 214 + (float(height()) - 214) / 2;
    for (const Rect plate :
         {Rect{360 - 103, cellY - 220 - 15, 206, 30}, Rect{360 - 90.5F, cellY + 150 - 35, 181, 70}}) {
        for (const std::string button : {"f2", "f3", "f4", "info_btn", "share", "collect"}) {
            SCOPED_TRACE(button);
            const Node& widget = at("map/map/" + button);
            const Node* icon = widget.findChild("icon");  // an action button's box is wider than its disc
            EXPECT_FALSE((icon ? *icon : widget).screenBounds().intersects(plate)) << plate.y;
            if (const Node* label = widget.findChild("label")) {
                EXPECT_FALSE(label->screenBounds().intersects(plate)) << plate.y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, WorldMenuGeometry, testing::ValuesIn(kPhoneHeights));

}  // namespace
}  // namespace qelt::test
