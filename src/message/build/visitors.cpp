#include "message/build/visitors.h"

#include "framework/net_layer.h"
#include "state/dd.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr int kNameWidth = 15;
constexpr int kTagWidth = 3;

Reinforcements onGetMyReinforceInfo(Message& m) {
    Reinforcements result{m.getCode()};
    if (result.code.ok()) result.rows = m.getRows(reinforcementTable());
    return result;
}

SendBackResult onReinforceSendBack(Message& m) {
    SendBackResult result{m.getCode()};
    if (result.code.ok()) result.troop = m.getLong();
    return result;
}

std::optional<IncomingMarch> onGetWatchTowerDetail(Message& m) {
    if (const Code code = m.getCode(); !code.ok()) {
        showPopTip(code);
        return std::nullopt;
    }
    IncomingMarch march;
    m.read(march.troopid, march.type, march.from, march.to, march.start, march.arrival);
    march.allyFlag = m.getString(kTagWidth);
    m.read(march.playerid);
    march.loginName = m.getString(kNameWidth);
    m.read(march.heromaster);
    march.heroname = m.getString(kNameWidth);
    m.read(march.heroid, march.heroLv, march.alltroop);
    if (NetTable members = m.getRows(marchMemberTable()); !members.empty()) march.info = std::move(members);
    return march;
}

}  // namespace

// clang-format off
NetTable reinforcementTable() {
    return NetTable::plain(
        {"troopID", "user_id", textCol("user_name", kNameWidth), "user_pic",
         textCol("hero_name", kNameWidth), "hero_gid", "hero_lv",
         "bu_1", "bu_2", "bu_3", "bu_4", "bu_5", "bu_6", "qi_1", "qi_2", "qi_3", "qi_4", "qi_5", "qi_6",
         "gong_1", "gong_2", "gong_3", "gong_4", "gong_5", "gong_6", "tou_1", "tou_2", "tou_3", "tou_4", "tou_5", "tou_6",
         "shushiid", "shushilevel", "baoliu1", "baoliu2", "baoliu3", "baoliu4", "start", "end", "union_off"});
}

NetTable marchMemberTable() {
    return NetTable::plain(
        {"playerid", "citypos", "allyofficial", "playerico", textCol("username", kNameWidth),
         "bu_1", "bu_2", "bu_3", "bu_4", "bu_5", "bu_6", "qi_1", "qi_2", "qi_3", "qi_4", "qi_5", "qi_6",
         "gong_1", "gong_2", "gong_3", "gong_4", "gong_5", "gong_6", "che_1", "che_2", "che_3", "che_4", "che_5", "che_6",
         "jiaobucount", "jiaobulv", "jiaoqicount", "jiaoqilv", "jiaogongcount", "jiaogonglv"});
}
// clang-format on

Message reinforcementsRequest() {
    return request(0x1c);
}

Message reinforceSendBackRequest(Id troop) {
    return request(0x127, troop);
}

Message watchTowerDetailRequest(Id troop) {
    return request(0x1e, troop);
}

void addVisitorListeners() {
    NetLayer& net = *qz.net;
    net.addEventListener(Qmb_GetMyReinforceInfo, onGetMyReinforceInfo);
    net.addEventListener(Qmb_ReinforceSendBack, onReinforceSendBack);
    net.addEventListener(Qmb_GetWatchTowerDetail, onGetWatchTowerDetail);
}

}  // namespace qelt
