// The end of the login, at the first entry into the city, and the output and collection of resource buildings.
#pragma once

#include "native/message.h"
#include "native/reply.h"

namespace qelt {

struct ResourceGain {
    Code code;
    Long pos = 0;
    Id bid = 0;
    Count amount = 0;
    Id item = 0;  // found with it; 0 for none
};

inline constexpr Reply<> Qmb_Server_Relogin{0x10000016};
inline constexpr Reply<> Qmb_Login_Finished{0x1101};
inline constexpr Reply<> Qmb_SNResourceOutput{0x10000036};
inline constexpr Reply<ResourceGain> Qmb_ResourceGain{0x116a};

Message collectRequest(Long pos);
Message guideStepRequest(int step);  // has no reply

// Binds `qz.listenerGroups` and asks to finish the login. The city calls it, then starts the pump, unless `dd.inited`.
void city_onInitGame();
void city_addEventListener();

}  // namespace qelt
