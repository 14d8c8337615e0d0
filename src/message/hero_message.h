// Heroes: equipment, skills, attribute points, health, and the fight against a city zombie.
#pragma once

#include <vector>

#include "engine/base/clock.h"
#include "native/message.h"
#include "native/reply.h"
#include "protocol/heroes.h"
#include "state/gift_list.h"

namespace qelt {

struct SetEquipResult {
    Code code;
    Id tid = 0;  // now in the slot; 0 when it was emptied
};

// The fight as declared, but with its drops as the gifts that the win panel's reward slots take. In each turn r_ is
// the hero and b_ the zombie; `mz` is whether the blow hit, `sx` whether it had an attribute bonus. The fight popup
// applies the turns as it plays them back; the reader changes nothing.
struct ZombieFight {
    Code code;
    ZombieFought fought;  // its drops are moved to `drops`
    std::vector<Gift> drops;
};

inline constexpr Reply<SetEquipResult> Qmb_hero_GeneralSetEquip{kSetEquip.reply()};
inline constexpr Reply<Code> Qmb_hero_skillAction{kHeroSkill.reply()};
inline constexpr Reply<ZombieFight> Qmb_hero_CityZombieFight{kCityZombieFight.reply()};
inline constexpr Reply<Code> Qmb_hero_GeneralPVEAttrSet{kPveAttribute.reply()};
inline constexpr Reply<Code> Qmb_hero_GeneralAddHP{kAddHeroHealth.reply()};

Message setEquipRequest(Id hid, int slot, Id tid);  // tid 0 takes the piece off
Message raiseSkillRequest(Id hid, Id skill, int levels);
Message resetSkillsRequest(Id hid);
Message cityZombieFightRequest(Id zombie, Id hid);
Message pveAttributeRequest(Id hid, PveAttribute attribute, int points = 0);
Message addHeroHealthRequest(Id hid, Id item, Count count = 1);

void hero_addEventListener();

}  // namespace qelt
