// What goes on outside the walls: recalled marches, the zombies around the city, fights with other players, and
// the field that the tutorial sends the player to.
#pragma once

#include "native/message.h"
#include "native/reply.h"

namespace qelt {

// What this module asks of "pve".
class ZombieFightView {
public:
    virtual void onFreshCityZombie(Code code) = 0;

protected:
    ~ZombieFightView() = default;
};

inline constexpr Reply<Code> Qmb_Troops_Recall{0x1110};
inline constexpr Reply<Code> Qmb_Pve_GetCityZombie{0x1046};
inline constexpr Reply<> Qmb_Pve_FreshCityZombie{0x1162};
inline constexpr Reply<int> Qmb_guideQueryPos{0x104b};  // a cell; 0 when there is none
inline constexpr Reply<> Qmb_pvp_battle{0x10000031};

Message recallRequest(Id troop);
Message cityZombiesRequest();
Message replaceZombieRequest(Id zombie);
Message guidePositionRequest();

void addOutskirtListeners();

}  // namespace qelt
