/*
 * Collects the path of each picture that the config's rows can lead to, plus the fallbacks for
 * unknown ids, and checks that a file exists for each. The icon functions take only an id, so the
 * tables must be in the global dd before they are called. Paths gather in a set, which drops
 * repeats, and the files are looked up at the end.
 */
#include <gtest/gtest.h>

#include "state/config/army_rows.h"
#include "state/config/city_rows.h"
#include "state/config/item_rows.h"
#include "state/config/world_rows.h"
#include "state/dd.h"
#include "state/gift_display.h"
#include "state/icons.h"
#include "tests/support/game_config.h"

namespace qelt {
namespace {

TEST(ConfigPicturesTest, EveryPictureThatARowOrAFallbackNamesExists) {
    // Assigns only the Config part of dd; its other state stays as it was.
    static_cast<Config&>(dd) = test::gameConfig();
    std::set<std::string> paths{getPlayerIcon(), getUnionIcon(), getZombieImg(1), getHuizhangGreyIcon(0)};

    // Unknown ids, as the server may send any, give the fallback.
    constexpr Id kUnknownIds[]{987654, INT64_MIN, Long(INT32_MAX) + 1};
    // Works for tables whose icon function needs just the id.
    const auto addIcons = [&](const auto& table, std::string (*icon)(Id)) {
        for (const int id : table.keys()) paths.insert(icon(id));
        for (const Id unknown : kUnknownIds) paths.insert(icon(unknown));
    };
    addIcons(dd.cfgHero, getHeroIcon);
    addIcons(dd.cfgHero, getHeroLockIcon);
    addIcons(dd.cfgSoldier, getArmyIcon);
    addIcons(dd.cfgTec, getTecIcon);
    addIcons(dd.cfgUnionTec, getUnionTecIcon);
    addIcons(dd.cfgUnionGift, getUnionGiftIcon);
    addIcons(dd.cfgProp, getToolsIcon);
    addIcons(dd.cfgArms, getArmIcon);
    addIcons(dd.cfgBuffShow, getEffectIcon);
    addIcons(dd.cfgEffect, getEffectIcon2);
    addIcons(dd.cfgCrystal, getHuizhangIcon);
    addIcons(dd.cfgHeroSkill, getSkillIcon);
    for (const HeroRow& hero : dd.cfgHero) paths.insert(getHeroImg(hero.heroid));
    for (int kind = 1; kind <= int(GiftKind::SpecialItem); ++kind) paths.insert(getGiftsIcon(GiftKind(kind), 1));
    for (const BuildingLevelRow& level : dd.cfgBuildingUp) {
        paths.insert(getBuildImage(level.bid, level.level));
        // A skeletal building also needs its json: bid 3 with picture 2 gives
        // images/builds/3/3_2.json.
        if (level.isSkeletal()) paths.insert(fmt::format("images/builds/{0}/{0}_{1}.json", level.bid, level.picture()));
    }
    // The paths are plain strings by now, so dd can be emptied before the checks.
    dd.reset();

    for (const std::string& path : paths) {
        // A path may be complete or relative to either folder. EXPECT lets one run list all the
        // missing files.
        EXPECT_TRUE(files().exists(path) || files().exists("images/" + path) || files().exists("images/ui/" + path))
            << path;
    }
}

}  // namespace
}  // namespace qelt
