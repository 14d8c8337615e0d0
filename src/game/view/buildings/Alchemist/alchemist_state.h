// What the alchemist's screen and her skill popup share: the actions of `kAlchemistAction` and her row, read as level 0
// with nothing under way while the server has not sent it.
#pragma once

#include "framework/net_layer.h"
#include "state/dd.h"
#include "state/qz.h"

namespace qelt::alchemy {

inline constexpr Id kDust = 1044;  // donated by buttons 5 and 6

enum Action : Long {
    DonateSteel = 1,
    BreakThrough = 2,
    Favour = 3,
    Divine = 4,
    Claim = 5,
    UseSkill = 6,
    DonateDust = 7
};
enum FavourKind : Long { StarPower = 1, Attire = 2, Gift = 3 };

inline bool exists() {
    return !dd.myAlchemist.empty();
}

inline Long column(const char* name) {
    return exists() ? Long(dd.myAlchemist[name]) : 0;
}

// Without the waiting overlay's mask.
inline void send(const Message& message) {
    qz.net->rpc(message, Mask::Clear);
}

}  // namespace qelt::alchemy
