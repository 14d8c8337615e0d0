/*
 * Requests the player's name, face and rankings. A new name and a new face share one command, so
 * onUserChangeName answers both. The ranking replies go to their listeners without touching dd.
 */
#include "message/personal/profile.h"

#include "framework/net_layer.h"
#include "message/item_count.h"
#include "message/request.h"
#include "protocol/heroes.h"
#include "protocol/personal.h"
#include "state/dd.h"
#include "state/qz.h"

namespace qelt {
namespace {

ChangeNameResult onUserChangeName(Message& m) {
    const auto renamed = readAnswer<Renamed>(m);
    if (!renamed.code.ok()) return renamed;
    dd.myinfo.set("name", renamed.name.value);
    // A face of 0 stands for no change, as in changeLordNameRequest, so the held face stays.
    if (renamed.face != 0) dd.myinfo.set("face", renamed.face);
    ItemCount{renamed.item}.apply();
    dd.gold(renamed.gold);
    return renamed;
}

RankPage onGetRankUser(Message& m) {
    return readAnswer<LordRankPage>(m);
}

MyRanks onGetUserRankInfo(Message& m) {
    return readAnswer<MyRankings>(m);
}

}  // namespace

Message changeLordNameRequest(std::string_view name) {
    return request(kLordProfile, {name, 0});
}

Message changeFaceRequest(Id face) {
    return request(kLordProfile, {"", face});
}

Message rankPageRequest(Ranking ranking, Long lastRankShown) {
    return request(kRankPage, {false, ranking, "", lastRankShown});
}

// Sends what rankSearchPageRequest sends for a lastRankShown of 0: the search from its start.
Message rankSearchRequest(Ranking ranking, std::string_view name) {
    return request(kRankPage, {true, ranking, name, 0});
}

Message rankSearchPageRequest(Ranking ranking, std::string_view name, Long lastRankShown) {
    return request(kRankPage, {true, ranking, name, lastRankShown});
}

// The mask is a sum of the bits listed in the header: 5 is 1 + 4, battles and the alliance.
Message pushSwitchesRequest(Long mask) {
    return request(kPushSwitches, {mask});
}

Message myRanksRequest() {
    return request(kMyRanks, {0});
}

// Dereferences qz.net, so the net layer must exist before this is called.
void addProfileListeners() {
    NetLayer& net = *qz.net;
    net.addEventListener(Qmb_User_ChangeName, onUserChangeName);
    net.addEventListener(Qmb_GetRankUser, onGetRankUser);
    net.addEventListener(Qmb_GetUserRankInfo, onGetUserRankInfo);
}

}  // namespace qelt
