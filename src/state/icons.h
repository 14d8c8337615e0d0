// The picture files of game objects. An id that the config doesn't know gives a fixed fallback picture; they take
// any number that came from the server.
#pragma once

#include <string>

#include "native/numbers.h"

namespace qelt {

std::string getHeroImg(Id hero);
std::string getHeroBigIcon(Id hero);  // the same, but for its fallback
std::string getHeroIcon(Id hero);
std::string getHeroLockIcon(Id hero);
std::string getHeroBigLockIcon(Id hero);  // a slot of the war college that is still locked
std::string getArmyIcon(Id soldier);
std::string getTecIcon(Id tec);
std::string getUnionTecIcon(Id tec);
std::string getUnionGiftIcon(Id gift);
std::string getToolsIcon(Id item);
std::string getArmIcon(Id equipment);
std::string getArmIconByType(Id type);  // in its first colour
std::string getArmGreyIcon(Id slot);    // an empty equipment slot
std::string getEffectIcon(Id buff);
std::string getEffectIcon2(Id effect);
std::string getHuizhangIcon(Id crystal);
std::string getSkillIcon(Id skill);

// The empty slot that takes this type of crystal.
std::string getHuizhangGreyIcon(Id crystalType);
std::string getPlayerIcon(Id face = 0);
std::string getUnionIcon(Id emblem = 0);
std::string getZombieImg(Id kind);
std::string getBossImg();

// The still picture of a building, also at the levels that the city shows as a skeleton. Level 0 reads as 1.
std::string getBuildImage(int bid, int level);
// The key under which that picture is registered with the image hit test.
int getBuildMask(int bid, int level);

}  // namespace qelt
