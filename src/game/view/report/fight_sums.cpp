/*
 * Works out the figures of the report screens from a fight record, without touching any widget.
 * The headline functions choose who stands for a side, sideAOnLeft builds on them, and lootOf and
 * totalsOf go through the flat loot and troop rows and match them to participants by player id.
 * Soldier type and tier come in as functions, so the config is not read here.
 */
#include "game/view/report/fight_sums.h"

#include <algorithm>

namespace qelt {
namespace {

bool isWorks(int type) {
    return type >= 10 && type <= 19;
}

// Only participants of type Player count, so troops listed under another type's id stay out of the
// totals.
bool broughtTroops(const FightSide& side, Id uid) {
    return std::ranges::any_of(side.info, [uid](const FightParticipant& p) {
        return p.type == FightParticipant::Type::Player && p.id == uid;
    });
}

}  // namespace

const FightParticipant* headlineA(const FightReport& report) {
    const auto& rows = report.A.info;
    if (rows.empty()) return nullptr;
    // Without a hero's master the first participant stands for the side; a master who is not among
    // the rows gives null, even if the side has others.
    if (report.A.hero_Master_ID == 0) return &rows.front();
    const auto it = std::ranges::find(rows, report.A.hero_Master_ID, &FightParticipant::id);
    return it == rows.end() ? nullptr : &*it;
}

const FightParticipant* headlineB(const FightReport& report) {
    return report.B.info.empty() ? nullptr : &report.B.info.front();
}

// A viewer who is not B's headline, a bystander included, sees side A on the left.
bool sideAOnLeft(const FightReport& report, Id viewer) {
    const FightParticipant* b = headlineB(report);
    return !(b && b->id == viewer);
}

FightLootSums lootOf(const FightReport& report) {
    FightLootSums sums;
    Id owner = report.A.hero_Master_ID;
    // The hero's master, or else the first attacker. With neither, the owner is 0.
    if (owner <= 0) owner = report.A.info.empty() ? 0 : report.A.info.front().id;
    for (const FightLoot& loot : report.resInfo) {
        if (loot.playerid != owner) continue;
        switch (loot.itemType) {
            case GiftKind::Item:
                // Rows are not added up: of two rows of one kind the later one stands.
                sums.item = loot.itemId;
                sums.itemCount = loot.itemCnt;
                break;
            case GiftKind::Stone: sums.stone = loot.itemCnt; break;
            case GiftKind::Wood: sums.wood = loot.itemCnt; break;
            case GiftKind::Iron: sums.iron = loot.itemCnt; break;
            case GiftKind::Food: sums.food = loot.itemCnt; break;
            case GiftKind::Silver: sums.silver = loot.itemCnt; break;
            default: break;
        }
    }
    return sums;
}

FightTotals totalsOf(const FightReport& report, FightSideId side, const SoldierTypeOf& typeOf) {
    const FightSide& rows = side == FightSideId::A ? report.A : report.B;
    FightTotals totals;
    for (const FightTroops& troops : report.amyInfo) {
        if (!broughtTroops(rows, troops.playerid)) continue;
        if (side == FightSideId::B && isWorks(typeOf(troops.id))) {
            totals.works += troops.power;
            // Wounded works count as lost: 100 with 30 destroyed and 10 wounded give 100 works and
            // 40 lost, and leave deployed and dead alone.
            totals.worksLost += troops.powerlose + troops.medcnt;
            continue;
        }
        totals.deployed += troops.power;
        totals.dead += troops.powerlose;
        // Side A's wounded stay 0; the attacker's card has no row for them.
        if (side == FightSideId::B) totals.wounded += troops.medcnt;
    }
    return totals;
}

void sortTroopsByStep(std::vector<FightTroops>& troops, const std::function<int(Id soldier)>& stepOf) {
    std::ranges::stable_sort(troops, {}, [&](const FightTroops& t) { return stepOf(t.id); });
}

}  // namespace qelt
