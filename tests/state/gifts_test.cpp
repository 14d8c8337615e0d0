// Icon paths and gift lists, over the game's own config.
#include <gmock/gmock.h>

#include "state/config/army_rows.h"
#include "state/config/city_rows.h"
#include "state/config/item_rows.h"
#include "state/config/world_rows.h"
#include "state/dd.h"
#include "state/fixed_lists.h"
#include "state/gift_display.h"
#include "state/icons.h"
#include "state/qz.h"
#include "tests/support/game_config.h"

namespace qelt {
namespace {

// The icon and gift functions read the globals dd and qz instead of taking a config, so the
// fixture fills both before each test and resets them afterwards. Without the reset, rows edited
// in one test would still be there in the next.
struct GiftsTest : testing::Test {
    GiftsTest() {
        // The cast limits the assignment to the Config part of dd. Tests can then edit rows
        // through dd.
        static_cast<Config&>(dd) = test::gameConfig();
        // The expected names and tips are English, so the language has to be loaded before any
        // lookup.
        qz.texts.setLang(test::gameDatabase(), kEnglish);
    }
    ~GiftsTest() override {
        dd.reset();
        qz.reset();
    }
};

TEST_F(GiftsTest, IconsFollowTheRowOrFallBack) {
    dd.cfgHero.edit(1).pic = 44;
    dd.cfgUnionGift.edit(2).pic = 0;
    // The paths are computed while this array is built, so the edits above have to come first.
    // Hero 77 shows that fallbacks differ: the big image uses the id itself, the small icon a
    // fixed picture.
    const std::pair<std::string, const char*> cases[] = {
        {getHeroImg(1), "hero/big/44"},
        {getHeroImg(77), "hero/big/77"},
        {getHeroIcon(77), "hero/1"},
        {getHeroLockIcon(1), "hero/lock/44"},
        {getArmyIcon(12), "armys/1500012"},
        {getArmyIcon(77), "armys/1500001"},
        {getToolsIcon(77), "tools/1301016"},
        {getEffectIcon(1), "tools/4001"},
        {getUnionGiftIcon(2), "uniongift/1"},
        {getSkillIcon(2), "skill/1012"},
        {getPlayerIcon(999), "player/1001"},
        {getPlayerIcon(1000), "player/1000"},
        {getUnionIcon(0), "union_mark/1"},
        {getUnionIcon(75), "union_mark/60"},
        {getZombieImg(5), "zombie/5"},
        {getZombieImg(6), "zombie/1"},
        {getHuizhangGreyIcon(0), "huizhang/grey/1"},
    };
    for (const auto& [path, name] : cases) EXPECT_EQ(path, fmt::format("images/icon/{}.png", name));
}

TEST_F(GiftsTest, BuildingsAlwaysGiveTheirStillPicture) {
    dd.cfgBuildingUp.edit(1, 1).image = 13;
    dd.cfgBuildingUp.edit(1, 2).image = 10;
    // Level 0 uses the row of level 1. Its image 13 becomes picture 3, while 10 stays 10, so only
    // numbers above 10 lose ten; the mask keeps the full 13.
    EXPECT_EQ(getBuildImage(1, 0), "images/builds/1/3.png");
    EXPECT_EQ(getBuildMask(1, 0), 13);
    EXPECT_EQ(getBuildImage(1, 2), "images/builds/1/10.png");
    EXPECT_EQ(getBuildImage(5, 1), "images/builds/5/5.png");
}

TEST(GiftPackTest, KeepsOnlyEntriesOfThreeNumbers) {
    EXPECT_THAT(giftPack(""), testing::IsEmpty());
    // Of these entries only two survive. Entries of two or four parts, empty ones and those with a
    // letter are dropped, and so is 4294967297, which is 2^32 + 1 and would wrap to id 1 in 32
    // bits. The count of 5,000,000,000 is kept and needs 64 bits.
    EXPECT_THAT(giftPack("1^20101|7^0^5000000000||3^x^1|1^2^3^4|1^4294967297^1|1^20101^2|"),
                testing::ElementsAre(Gift{GiftKind::Gold, 0, 5'000'000'000}, Gift{GiftKind::Item, 20101, 2}));
}

TEST(GiftPackTest, APacksContentsPutItsGoldAndAllianceBoxFirst) {
    EXPECT_THAT(packContents(0, 0, "0"), testing::IsEmpty());
    // The gold amount and the box id become gifts of their own, the box with a count of 1. A zero
    // for either adds no entry.
    EXPECT_THAT(packContents(500, 3, "1^20101^2"),
                testing::ElementsAre(Gift{GiftKind::Gold, 0, 500}, Gift{GiftKind::UnionGift, 3, 1},
                                     Gift{GiftKind::Item, 20101, 2}));
    EXPECT_THAT(packContents(0, 0, "1^20101^2"), testing::ElementsAre(Gift{GiftKind::Item, 20101, 2}));
}

TEST_F(GiftsTest, EachKindHasItsIconNameAndTip) {
    // Several kinds appear twice, once with an id that has a row and once with one that has not:
    // an unknown item or army keeps a fallback icon but has an empty name and tip.
    const struct {
        int kind, id;
        const char *icon, *name, *tip;
    } cases[] = {
        {1, 2013, "tools/2013", "10,000 Wood", "Grants 10,000 wood."},
        {1, 77, "tools/1301016", "", ""},
        {2, 0, "charge/ic01_big", "Oil", "You gain 300."},
        {8, 1, "armys/1500001", "Militia", "Holds the line. Strong against vehicles."},
        {8, 77, "armys/1500001", "", ""},
        {9, 0, "res/ic01_bk", "", ""},
        {12, 2, "uniongift/2", "Iron Alliance Box", "Every ally gets to open one."},
        {13, 0, "charge/gold", "", ""},
        {15, 101, "huizhang/101", "Dull Might Crystal", "Strengthens the hero who wears it."},
        {16, 1012, "arms/101", "Pipe Wrench", ""},
        {16, 1013, "arms/101", "Pipe Wrench", "Celebrate Mid-Autumn and win a piece of blue equipment"},
        {17, 0, "boss/210001", "Zombie Specimen", "Study it in the prison to gain a boost"},
        {18, 4109999, "tools/20901", "Training speed", "Training speed"},
        {18, 4200001, "res/ic01_bk", "", ""},
        {22, 4, "tools/99994", "Random Equipment", "Its kind is left to chance."},
        {22, 5, "res/ic01_bk", "", ""},
        {21, 0, "res/ic01_bk", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("kind {} id {}", c.kind, c.id));
        EXPECT_EQ(getGiftsIcon(GiftKind(c.kind), c.id), fmt::format("images/icon/{}.png", c.icon));
        // The amount of 300 shows up only in the oil tip, \"You gain 300.\"; the other texts
        // expected here do not depend on it.
        const GiftTips tips = getGiftsTips(GiftKind(c.kind), c.id, 300);
        EXPECT_EQ(tips.name, c.name);
        EXPECT_EQ(tips.tip, c.tip);
    }
}

}  // namespace
}  // namespace qelt
