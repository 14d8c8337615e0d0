/*
 * Reads the answers about other players' troops and hands them to the listeners' callers as plain
 * results. Nothing is stored in `dd` here, so whoever receives a result holds the only copy made
 * by these readers.
 */
#include "message/build/visitors.h"

#include "framework/net_layer.h"
#include "message/request.h"
#include "protocol/economy.h"
#include "state/dd.h"
#include "state/qz.h"

namespace qelt {
namespace {

// Passed to `getString` for the names and the alliance tag; they have to agree with the reply's
// layout.
constexpr int kNameWidth = 15;
constexpr int kTagWidth = 3;

Reinforcements onGetMyReinforceInfo(Message& m) {
    Reinforcements result{m.getCode()};
    if (result.code.ok()) result.rows = m.getRows(reinforcementTable());
    return result;
}

SendBackResult onReinforceSendBack(Message& m) {
    return readAnswer<TroopById>(m);
}

// A refusal is shown to the player here and gives an empty optional, so the receiver needn't
// report it again.
std::optional<IncomingMarch> onGetWatchTowerDetail(Message& m) {
    if (const Code code = m.getCode(); !code.ok()) {
        showPopTip(code);
        return std::nullopt;
    }
    IncomingMarch march;
    // The reads follow the order of the fields in the message. Moving one would shift all that
    // come after it.
    m.read(march.troopid, march.type, march.from, march.to, march.start, march.arrival);
    march.allyFlag = m.getString(kTagWidth);
    m.read(march.playerid);
    march.loginName = m.getString(kNameWidth);
    m.read(march.heromaster);
    march.heroname = m.getString(kNameWidth);
    m.read(march.heroid, march.heroLv, march.alltroop);
    // An empty list is dropped, which leaves `info` unset for the receiver to test.
    if (NetTable members = m.getRows(marchMemberTable()); !members.empty()) march.info = std::move(members);
    return march;
}

}  // namespace

Message reinforcementsRequest() {
    return request(kReinforcements);
}

Message reinforceSendBackRequest(Id troop) {
    return request(kReinforceSendBack, {troop});
}

Message watchTowerDetailRequest(Id troop) {
    return request(kWatchTowerDetail, {troop});
}

void addVisitorListeners() {
    NetLayer& net = *qz.net;
    net.addEventListener(Qmb_GetMyReinforceInfo, onGetMyReinforceInfo);
    net.addEventListener(Qmb_ReinforceSendBack, onReinforceSendBack);
    net.addEventListener(Qmb_GetWatchTowerDetail, onGetWatchTowerDetail);
}

}  // namespace qelt
