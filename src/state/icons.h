// The picture files of game objects. An id that the config doesn't know gives a fixed fallback picture.
#pragma once

#include <string>

namespace qelt {

std::string getHeroImg(int hero);
std::string getHeroBigIcon(int hero);  // the same, but for its fallback
std::string getHeroIcon(int hero);
std::string getHeroLockIcon(int hero);
std::string getHeroBigLockIcon(int hero);  // a slot of the war college that is still locked
std::string getArmyIcon(int soldier);
std::string getTecIcon(int tec);
std::string getUnionTecIcon(int tec);
std::string getUnionGiftIcon(int gift);
std::string getToolsIcon(int item);
std::string getArmIcon(int equipment);
std::string getArmIconByType(int type);  // in its first colour
std::string getArmGreyIcon(int slot);    // an empty equipment slot
std::string getEffectIcon(int buff);
std::string getEffectIcon2(int effect);
std::string getHuizhangIcon(int crystal);
std::string getSkillIcon(int skill);

// The empty slot that takes this type of crystal.
std::string getHuizhangGreyIcon(int crystalType);
std::string getPlayerIcon(int face = 0);
std::string getUnionIcon(int emblem = 0);
std::string getZombieImg(int kind);
std::string getBossImg();

// The still picture of a building, also at the levels that the city shows as a skeleton. Level 0 reads as 1.
std::string getBuildImage(int bid, int level);
// The key under which that picture is registered with the image hit test.
int getBuildMask(int bid, int level);

}  // namespace qelt
