// The end of the login, at the first entry into the city, and the output and collection of resource buildings.
#pragma once

#include "native/message.h"
#include "native/reply.h"
#include "protocol/city.h"
#include "protocol/pushes.h"
#include "protocol/session.h"

namespace qelt {

struct ResourceGain {
    Code code;
    Long pos = 0;
    Id bid = 0;
    Count amount = 0;
    Id item = 0;  // found with it; 0 for none
};

inline constexpr Reply<> Qmb_Server_Relogin{kReloginPush};
inline constexpr Reply<> Qmb_Login_Finished{kLoginFinish.reply()};
inline constexpr Reply<> Qmb_SNResourceOutput{kResourceOutputPush};
inline constexpr Reply<ResourceGain> Qmb_ResourceGain{kCollect.reply()};

Message collectRequest(Long pos);
Message guideStepRequest(int step);  // has no reply

// Binds `qz.listenerGroups` and asks to finish the login. The city calls it, then starts the pump, unless `dd.inited`.
void city_onInitGame();
void city_addEventListener();

}  // namespace qelt
