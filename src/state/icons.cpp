/*
 * Builds the paths of picture files from ids. Most functions look up the config row, take its
 * picture column and go through `rowIcon`, which puts in a fixed number when there is no row.
 * Player faces, emblems and zombies have no row to consult, so their ids are brought into a known
 * range instead. Buildings combine two tables, one for the folder and one for the picture at a
 * level.
 */
#include "state/icons.h"

#include "state/config/army_rows.h"
#include "state/config/city_rows.h"
#include "state/config/ids.h"
#include "state/config/item_rows.h"
#include "state/config/world_rows.h"
#include "state/dd.h"

namespace qelt {
namespace {

constexpr Id kFirstFace = 1000;
constexpr Id kDefaultFace = 1001;
constexpr Id kEmblemCount = 60;
constexpr Id kZombiePictures = 5;

template <class Name>
std::string icon(std::string_view folder, const Name& name) {
    return fmt::format("images/icon/{}/{}.png", folder, name);
}

// Each table names its picture column differently, so the caller passes it as a member pointer. A
// null row takes the fallback number, so a path comes back either way; whether the file exists is
// not checked.
template <class Row, class Picture>
std::string rowIcon(std::string_view folder, const Row* row, Picture Row::*picture, int fallback) {
    return row ? icon(folder, row->*picture) : icon(folder, fallback);
}

// Serves both the file name and the hit-test key, so that, the wall aside, the two change picture
// at the same levels.
int stillPicture(int bid, int level) {
    return dd.cfgBuildingUp[bid][std::max(level, 1)].picture();
}

}  // namespace

// An unknown hero's own id serves as its picture number here, where `getHeroBigIcon` takes picture
// 1.
std::string getHeroImg(Id hero) {
    return rowIcon("hero/big", dd.cfgHero.find(hero), &HeroRow::pic, hero);
}

std::string getHeroBigIcon(Id hero) {
    return rowIcon("hero/big", dd.cfgHero.find(hero), &HeroRow::pic, 1);
}

std::string getHeroIcon(Id hero) {
    return rowIcon("hero", dd.cfgHero.find(hero), &HeroRow::pic, 1);
}

std::string getHeroLockIcon(Id hero) {
    return rowIcon("hero/lock", dd.cfgHero.find(hero), &HeroRow::pic, 1);
}

std::string getHeroBigLockIcon(Id hero) {
    const HeroRow* row = dd.cfgHero.find(hero);
    return fmt::format("images/icon/hero/big/lock_{}.png", row ? row->pic : 1);
}

std::string getArmyIcon(Id soldier) {
    return rowIcon("armys", dd.cfgSoldier.find(soldier), &SoldierRow::picId, 1500001);
}

std::string getTecIcon(Id tec) {
    return rowIcon("tec", dd.cfgTec.find(tec), &TecRow::icon, 101);
}

std::string getUnionTecIcon(Id tec) {
    return rowIcon("uniontec", dd.cfgUnionTec.find(tec), &UnionTecRow::picid, 2000101);
}

std::string getToolsIcon(Id item) {
    return rowIcon("tools", dd.cfgProp.find(item), &PropRow::image, 1301016);
}

std::string getArmIcon(Id equipment) {
    return rowIcon("arms", dd.cfgArms.find(equipment), &ArmRow::image, 1);
}

std::string getArmIconByType(Id type) {
    return getArmIcon(joinedKey(type, 10, 1));
}

std::string getArmGreyIcon(Id slot) {
    return icon("arms/grey", slot);
}

std::string getEffectIcon(Id buff) {
    return rowIcon("tools", dd.cfgBuffShow.find(buff), &BuffShowRow::pic, 1);
}

std::string getEffectIcon2(Id effect) {
    return rowIcon("effect2", dd.cfgEffect.find(effect), &EffectRow::icon, 180101);
}

std::string getHuizhangIcon(Id crystal) {
    return rowIcon("huizhang", dd.cfgCrystal.find(crystal), &CrystalRow::pic, 1);
}

std::string getSkillIcon(Id skill) {
    return rowIcon("skill", dd.cfgHeroSkill.find(skill), &HeroSkillRow::pic, 1011);
}

std::string getUnionGiftIcon(Id gift) {
    const UnionGiftRow* row = dd.cfgUnionGift.find(gift);
    // A row whose picture is 0 counts as having none, just like a missing row.
    return icon("uniongift", row && row->pic != 0 ? row->pic : 1);
}

std::string getHuizhangGreyIcon(Id crystalType) {
    return icon("huizhang/grey", crystalType == 0 ? 1 : crystalType);
}

std::string getPlayerIcon(Id face) {
    // Ids from 1000 up are used as they stand. Lower ones, including the default argument 0, get
    // face 1001.
    return icon("player", face >= kFirstFace ? face : kDefaultFace);
}

std::string getUnionIcon(Id emblem) {
    // The nearest emblem is used for a number out of range: 0 gives 1 and 75 gives 60.
    return icon("union_mark", std::clamp<Id>(emblem, 1, kEmblemCount));
}

std::string getZombieImg(Id kind) {
    // Kind 5 still has its own picture, while kind 6 and up show picture 1.
    return icon("zombie", kind > kZombiePictures ? 1 : kind);
}

std::string getBossImg() {
    return icon("boss", 210001);
}

std::string getBuildImage(int bid, int level) {
    // The wall looks the same at each level, so it returns before any config row is read.
    if (bid == building::Wall) return "images/builds/5/5.png";
    return fmt::format("images/builds/{}/{}.png", dd.cfgBuilding[bid].image, stillPicture(bid, level));
}

int getBuildMask(int bid, int level) {
    // Building 12 with picture 3 gives 123. The last digit is the picture, so the keys of
    // different buildings stay apart as long as pictures are below 10.
    return bid * 10 + stillPicture(bid, level);
}

}  // namespace qelt
