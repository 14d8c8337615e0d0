/*
 * Reads what happens outside the walls: recalls, the zombies around the city, the tutorial's
 * target field and reports of fights with players. Recalls, zombie lists and fight reports are
 * stored in `dd`, a replaced zombie is passed to the open fight dialog, and the target field is
 * simply returned.
 */
#include "message/city/outskirts.h"

#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/war.h"
#include "message/item_count.h"
#include "message/pvp_report.h"
#include "message/request.h"
#include "protocol/city.h"
#include "state/dd.h"
#include "state/qz.h"
#include "state/tables/tables.h"

namespace qelt {
namespace {

// The soldiers and the hero come home later, by push.
Code onRecall(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return code;
    // All three parts are read before any is applied, in the order in which the message holds
    // them.
    const Count gold = m.getLong();
    const NetTable troop = m.getRow(tables::myTroops());
    const auto item = ItemCount::read(m);

    dd.gold(gold);
    // The whole row is overwritten with the reply's, or created if the march is not in the table.
    dd.myTroops.upsert("id", troop["id"]).assign(troop.row(1));
    item.apply();
    return code;
}

Code onGetCityZombie(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return code;
    const Seconds coolDownEnd = decode<ZombiesListed>(m).coolDownEnd;
    NetTable zombies = m.getRows(tables::myZombie());

    dd.cityZombieCD = coolDownEnd;
    // An empty list doesn't wipe the zombies already shown; it is taken only when there is no
    // table yet. The cooldown above is updated either way.
    if (!zombies.empty() || !dd.myZombie) dd.myZombie = std::move(zombies);
    for (const char* column : {"sprite", "pos", "update", "state"})
        dd.myZombie.addCol(column);  // for the field to fill
    return code;
}

// The dialog may have been closed before the answer came; the reply is then dropped unread.
void onFreshCityZombie(Message& m) {
    if (auto* fight = pop.getDialog<ZombieFightView>(screen::pve)) fight->onFreshCityZombie(m.getCode());
}

// A refusal gives 0, which stands for no cell.
int QueryPos(Message& m) {
    return m.getCode().ok() ? decode<NearestField>(m).cid : 0;
}

void onShowPvpBattle(Message& m) {
    // Read only to move the message on to the report that follows.
    m.getLong();  // the uid
    // Each report gets a new shared object stamped with the time it came, so a holder of the
    // previous one keeps it intact.
    dd.myPvp = std::make_shared<PvpReport>(PvpReport{getFightReport(0, m), getServerTime()});
}

}  // namespace

Message recallRequest(Id troop) {
    return request(kRecallMarch, {troop});
}

Message cityZombiesRequest() {
    return request(kCityZombies);
}

Message replaceZombieRequest(Id zombie) {
    return request(kReplaceZombie, {zombie});
}

Message guidePositionRequest() {
    return request(kGuidePosition);
}

void addOutskirtListeners() {
    NetLayer& net = *qz.net;
    net.addEventListener(Qmb_Troops_Recall, onRecall);
    net.addEventListener(Qmb_Pve_GetCityZombie, onGetCityZombie);
    net.addEventListener(Qmb_Pve_FreshCityZombie, onFreshCityZombie);
    net.addEventListener(Qmb_guideQueryPos, QueryPos);
    net.addEventListener(Qmb_pvp_battle, onShowPvpBattle);
}

}  // namespace qelt
