// What goes on outside the walls: recalled marches, the zombies around the city, fights with other players, and
// the field that the tutorial sends the player to.
#pragma once

#include "native/message.h"
#include "native/reply.h"
#include "protocol/city.h"
#include "protocol/pushes.h"

namespace qelt {

// What this module asks of "pve".
class ZombieFightView {
public:
    virtual void onFreshCityZombie(Code code) = 0;

protected:
    ~ZombieFightView() = default;
};

inline constexpr Reply<Code> Qmb_Troops_Recall{kRecallMarch.reply()};
inline constexpr Reply<Code> Qmb_Pve_GetCityZombie{kCityZombies.reply()};
inline constexpr Reply<> Qmb_Pve_FreshCityZombie{kReplaceZombie.reply()};
inline constexpr Reply<int> Qmb_guideQueryPos{kGuidePosition.reply()};  // a cell; 0 when there is none
inline constexpr Reply<> Qmb_pvp_battle{kFightBodyPush};

Message recallRequest(Id troop);
Message cityZombiesRequest();
Message replaceZombieRequest(Id zombie);
Message guidePositionRequest();

void addOutskirtListeners();

}  // namespace qelt
