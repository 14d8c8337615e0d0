/*
 * Builds the requests that send troops out and applies the reply they share to the local state.
 * The builders turn an army into the fixed block of the protocol and give nothing when that block
 * cannot be made. On success the handler records the march in `dd.myTroops`, takes its soldiers
 * out of `dd.soliders` and sets the status of its hero. A failed reply leaves all three alone.
 */
#include "message/march_message.h"

#include "framework/net_layer.h"
#include "message/request.h"
#include "protocol/world.h"
#include "state/dd.h"
#include "state/qz.h"
#include "state/tables/tables.h"

namespace qelt {
namespace {

// None when the config knows no soldiers.
std::optional<TroopBlock> troopsOf(const Army& army, bool withAlchemist) {
    const std::vector<Long> block = troopBlock(dd, army, withAlchemist);
    if (block.empty()) return std::nullopt;
    TroopBlock troops{};
    // Copies no more than fits. A shorter block leaves the remaining places at 0.
    std::copy_n(block.begin(), std::min(block.size(), troops.size()), troops.begin());
    return troops;
}

// A kind with wounded keeps its row.
void takeOutOfCity(ConstTableRow troop) {
    // Rows count from 1. Deleting one moves the next into its number, so `number` advances only
    // when the row stays; otherwise a kind would be skipped.
    for (int number = 1; number <= dd.soliders.rowCount();) {
        const TableRow kind = dd.soliders.row(number);
        const auto slot = dd.cfgSoldierIndex.find(kind.as<int>("soldierid"));
        // A kind that the config does not index, or that has no column in the reply, did not march
        // and is left untouched.
        const bool marches = slot != dd.cfgSoldierIndex.end() && troop.table()->getColIndex(slot->second) > 0;
        if (marches) kind.add("count", -troop[slot->second]);
        // With 100 at home and 60 sent, 40 remain. With all 100 sent, the row goes unless some of
        // that kind are wounded.
        if (marches && kind["count"] <= 0 && kind["hurtcount"] <= 0) {
            dd.soliders.delRow(number);
        } else {
            ++number;
        }
    }
}

ExpeditionResult onExpedition(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return {code};
    const Long heroStatus = decode<MarchLaunched>(m).heroStatus;
    const NetTable sent = m.getRow(tables::myTroops());
    const auto troop = sent.row(1);

    dd.myTroops.upsert("id", troop["id"]).assign(troop);
    takeOutOfCity(troop);
    // A `hid` of 0 means that the march has no hero.
    if (troop["hid"] != 0) dd.heros.findRow("hid", troop["hid"]).set("status", heroStatus);
    return {code, troop.as<MarchType>("type"), troop["id"]};
}

}  // namespace

std::optional<Message> expeditionRequest(int cid, MarchType type, const MarchChoice& choice) {
    const auto troops = troopsOf(choice.soliders, choice.lianjin);
    if (!troops) return std::nullopt;
    return request(kExpedition, {cid, type, 0, choice.hid, *troops});
}

std::optional<Message> rallyRequest(int cid, Seconds wait, const MarchChoice& choice) {
    const auto troops = troopsOf(choice.soliders, choice.lianjin);
    if (!troops) return std::nullopt;
    return request(kStartRally, {cid, wait, choice.hid, *troops});
}

std::optional<Message> joinRallyRequest(Id leader, const Army& army) {
    const auto troops = troopsOf(army, false);
    if (!troops) return std::nullopt;
    return request(kJoinRally, {leader, 0, *troops});
}

// Scouts take no soldiers or hero, so the block is all zeros and, unlike the other requests, this
// one can always be built.
Message scoutRequest(int cid) {
    return request(kExpedition, {cid, MarchType::Scout, 0, 0, {}});
}

void addMarchListeners() {
    for (const auto& reply : {Qmb_Troops_Expedition, Qmb_Troops_AllyWarCreate, Qmb_Troops_AllyWarJoin})
        qz.net->addEventListener(reply, onExpedition);
}

}  // namespace qelt
