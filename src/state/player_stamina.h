// The action points that the player has just now.
#pragma once

#include "state/dd.h"
#include "state/player.h"
#include "state/rules/effects.h"
#include "state/rules/stamina.h"

namespace qelt {

inline Count staminaNow() {
    const Stamina stamina{dd.myinfo["NowActive"], dd.myinfo["MaxActive"], dd.myinfo["ActiveTime"]};
    return staminaAt(stamina, effectOf(dd.myeffect, kStaminaRecoveryEffect), getServerTime());
}

}  // namespace qelt
