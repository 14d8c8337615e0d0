#include "message/march_message.h"

#include "framework/net_layer.h"
#include "state/dd.h"
#include "state/qz.h"
#include "state/tables/tables.h"

namespace qelt {
namespace {

constexpr Cmd kExpedition = 0x10f;

std::optional<Message> withTroopBlock(Message head, const Army& army, bool withAlchemist) {
    const std::vector<Long> block = troopBlock(dd, army, withAlchemist);
    if (block.empty()) return std::nullopt;
    return head.add(block);
}

// A kind with wounded keeps its row.
void takeOutOfCity(ConstTableRow troop) {
    for (int number = 1; number <= dd.soliders.rowCount();) {
        const TableRow kind = dd.soliders.row(number);
        const auto slot = dd.cfgSoldierIndex.find(kind.as<int>("soldierid"));
        const bool marches = slot != dd.cfgSoldierIndex.end() && troop.table()->getColIndex(slot->second) > 0;
        if (marches) kind.add("count", -troop[slot->second]);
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
    const Long heroStatus = m.getLong();
    const NetTable sent = m.getRow(tables::myTroops());
    const auto troop = sent.row(1);

    dd.myTroops.upsert("id", troop["id"]).assign(troop);
    takeOutOfCity(troop);
    if (troop["hid"] != 0) dd.heros.findRow("hid", troop["hid"]).set("status", heroStatus);
    return {code, troop.as<MarchType>("type"), troop["id"]};
}

}  // namespace

std::optional<Message> expeditionRequest(int cid, MarchType type, const MarchChoice& choice) {
    return withTroopBlock(request(kExpedition, cid, type, 0, choice.hid), choice.soliders, choice.lianjin);
}

std::optional<Message> rallyRequest(int cid, Seconds wait, const MarchChoice& choice) {
    return withTroopBlock(request(0x12c, cid, wait, choice.hid), choice.soliders, choice.lianjin);
}

std::optional<Message> joinRallyRequest(Id leader, const Army& army) {
    return withTroopBlock(request(0x12e, leader, 0), army, false);
}

Message scoutRequest(int cid) {
    return request(kExpedition, cid, MarchType::Scout, 0, 0).addZeros(kTroopBlockLength);
}

void addMarchListeners() {
    for (const auto& reply : {Qmb_Troops_Expedition, Qmb_Troops_AllyWarCreate, Qmb_Troops_AllyWarJoin})
        qz.net->addEventListener(reply, onExpedition);
}

}  // namespace qelt
