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

constexpr int kNameWidth = 15;
constexpr int kTagWidth = 3;

ChangeNameResult onUserChangeName(Message& m) {
    ChangeNameResult result{m.getCode()};
    if (!result.code.ok()) return result;
    const auto renamed = decode<Renamed>(m);
    result.name = renamed.name;

    dd.myinfo.set("name", result.name);
    if (renamed.face != 0) dd.myinfo.set("face", renamed.face);
    ItemCount{renamed.item}.apply();
    dd.gold(renamed.gold);
    return result;
}

RankPage::Row readRankRow(Message& m) {
    return {m.getLong(),
            m.getLong(),
            m.getLong(),
            m.getString(kNameWidth),
            m.getLong(),
            m.getLong(),
            m.getString(kTagWidth),
            m.getString(kNameWidth),
            m.getSuperLong()};
}

RankPage onGetRankUser(Message& m) {
    RankPage page{m.getCode()};
    if (!page.code.ok()) return page;
    m.read(page.openTime, page.type, page.ifLast, page.myRank);
    page.rows = m.getList(readRankRow);
    return page;
}

MyRanks onGetUserRankInfo(Message& m) {
    MyRanks ranks{m.getCode()};
    if (!ranks.code.ok()) return ranks;
    m.skip();
    m.read(ranks.fightRank, ranks.killRank, ranks.unionFightRank, ranks.unionKillRank);
    return ranks;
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

Message rankSearchRequest(Ranking ranking, std::string_view name) {
    return request(kRankPage, {true, ranking, name, 0});
}

Message rankSearchPageRequest(Ranking ranking, std::string_view name, Long lastRankShown) {
    return request(kRankPage, {true, ranking, name, lastRankShown});
}

Message pushSwitchesRequest(Long mask) {
    return request(kPushSwitches, {mask});
}

Message myRanksRequest() {
    return request(kMyRanks, {0});
}

void addProfileListeners() {
    NetLayer& net = *qz.net;
    net.addEventListener(Qmb_User_ChangeName, onUserChangeName);
    net.addEventListener(Qmb_GetRankUser, onGetRankUser);
    net.addEventListener(Qmb_GetUserRankInfo, onGetUserRankInfo);
}

}  // namespace qelt
