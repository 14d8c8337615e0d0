// The kinds of the user-event push, each of which tells that one value of the player has changed.
#pragma once

namespace qelt {

enum class UserEvent {
    Alliance = 1,
    Boost = 3,
    HeroExp = 4,
    Vip = 5,
    Help = 6,
    GiftBox = 7,
    Topup = 8,
    Gold = 11,
    State = 12,
    Applications = 13,
    Power = 14,
    CityMoved = 15,
    Invitations = 20,
    NpcLevel = 21,
    HeroPve = 22,
    ActionPoints = 23,
    Merchant = 24,
    Firmness = 25,
    Prisoners = 26,
};

}  // namespace qelt
