#include "state/icons.h"

#include "state/config/army_rows.h"
#include "state/config/city_rows.h"
#include "state/config/ids.h"
#include "state/config/item_rows.h"
#include "state/config/world_rows.h"
#include "state/dd.h"

namespace qelt {
namespace {

constexpr int kFirstFace = 1000;
constexpr int kDefaultFace = 1001;
constexpr int kEmblemCount = 60;
constexpr int kZombiePictures = 5;

template <class Name>
std::string icon(std::string_view folder, const Name& name) {
    return fmt::format("images/icon/{}/{}.png", folder, name);
}

template <class Row, class Picture>
std::string rowIcon(std::string_view folder, const Row* row, Picture Row::*picture, int fallback) {
    return row ? icon(folder, row->*picture) : icon(folder, fallback);
}

int stillPicture(int bid, int level) {
    return dd.cfgBuildingUp[bid][std::max(level, 1)].picture();
}

}  // namespace

std::string getHeroImg(int hero) {
    return rowIcon("hero/big", dd.cfgHero.find(hero), &HeroRow::pic, hero);
}

std::string getHeroBigIcon(int hero) {
    return rowIcon("hero/big", dd.cfgHero.find(hero), &HeroRow::pic, 1);
}

std::string getHeroIcon(int hero) {
    return rowIcon("hero", dd.cfgHero.find(hero), &HeroRow::pic, 1);
}

std::string getHeroLockIcon(int hero) {
    return rowIcon("hero/lock", dd.cfgHero.find(hero), &HeroRow::pic, 1);
}

std::string getHeroBigLockIcon(int hero) {
    const HeroRow* row = dd.cfgHero.find(hero);
    return fmt::format("images/icon/hero/big/lock_{}.png", row ? row->pic : 1);
}

std::string getArmyIcon(int soldier) {
    return rowIcon("armys", dd.cfgSoldier.find(soldier), &SoldierRow::picId, 1500001);
}

std::string getTecIcon(int tec) {
    return rowIcon("tec", dd.cfgTec.find(tec), &TecRow::icon, 101);
}

std::string getUnionTecIcon(int tec) {
    return rowIcon("uniontec", dd.cfgUnionTec.find(tec), &UnionTecRow::picid, 2000101);
}

std::string getToolsIcon(int item) {
    return rowIcon("tools", dd.cfgProp.find(item), &PropRow::image, 1301016);
}

std::string getArmIcon(int equipment) {
    return rowIcon("arms", dd.cfgArms.find(equipment), &ArmRow::image, 1);
}

std::string getArmIconByType(int type) {
    return getArmIcon(10 * type + 1);
}

std::string getArmGreyIcon(int slot) {
    return icon("arms/grey", slot);
}

std::string getEffectIcon(int buff) {
    return rowIcon("tools", dd.cfgBuffShow.find(buff), &BuffShowRow::pic, 1);
}

std::string getEffectIcon2(int effect) {
    return rowIcon("effect2", dd.cfgEffect.find(effect), &EffectRow::icon, 180101);
}

std::string getHuizhangIcon(int crystal) {
    return rowIcon("huizhang", dd.cfgCrystal.find(crystal), &CrystalRow::pic, 1);
}

std::string getSkillIcon(int skill) {
    return rowIcon("skill", dd.cfgHeroSkill.find(skill), &HeroSkillRow::pic, 1011);
}

std::string getUnionGiftIcon(int gift) {
    const UnionGiftRow* row = dd.cfgUnionGift.find(gift);
    return icon("uniongift", row && row->pic != 0 ? row->pic : 1);
}

std::string getHuizhangGreyIcon(int crystalType) {
    return icon("huizhang/grey", crystalType == 0 ? 1 : crystalType);
}

std::string getPlayerIcon(int face) {
    return icon("player", face >= kFirstFace ? face : kDefaultFace);
}

std::string getUnionIcon(int emblem) {
    return icon("union_mark", std::clamp(emblem, 1, kEmblemCount));
}

std::string getZombieImg(int kind) {
    return icon("zombie", kind > kZombiePictures ? 1 : kind);
}

std::string getBossImg() {
    return icon("boss", 210001);
}

std::string getBuildImage(int bid, int level) {
    if (bid == building::Wall) return "images/builds/5/5.png";
    return fmt::format("images/builds/{}/{}.png", dd.cfgBuilding[bid].image, stillPicture(bid, level));
}

int getBuildMask(int bid, int level) {
    return bid * 10 + stillPicture(bid, level);
}

}  // namespace qelt
