/*
 * Turns a fight report into the state that the replay plays from. The rows of each side's
 * participants are summed into one record per soldier id, and the blocks, engines and defences are
 * picked from these. The picked lists share the records with `all`, so a count lowered through one
 * is lowered in the others. Slots, loot and the result's totals are worked out here once, before
 * any block exists.
 */
#include "game/battle/replay_state.h"

#include <algorithm>

#include "message/fight_report.h"
#include "state/lang.h"
#include "state/rules/replay.h"

namespace qelt {
namespace {

// The order in which kinds are gathered; it decides which ones stay when more than nine are
// present, and the order of equal starts.
constexpr std::array<Long, 18> kTroopOrder{1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16, 21, 22, 23, 24, 25, 26};
constexpr std::size_t kMostBlocks = 9;
// Far beyond any army, and small enough that the sums and steps of the replay stay within 64 bits.
constexpr Count kMostCount = 1'000'000'000'000;
constexpr std::array<std::pair<Long, int>, 4> kDefenceModes{{{100, 10}, {101, 6}, {111, 10}, {121, 9}}};
constexpr std::array<Long, 3> kSiegeEngines{201, 202, 203};
constexpr int kSiegeMode = 3;

// Loot types 2 to 6 fill the five amounts; items and the rest are not shown.
constexpr GiftKind kFirstResource = GiftKind(2), kLastResource = GiftKind(6);

// Adds the soldier rows of each participant to the side's records, summed by soldier id.
void readSide(ReplaySideState& side, const FightSide& from, const FightReport& report, Id viewer, int index,
              int& myindex, Id& lastUid) {
    // The name and lastUid are overwritten by each participant, so the last one's remain, while
    // the level below is taken from the first.
    for (const FightParticipant& who : from.info) {
        side.name = who.name;
        if (who.id == viewer) myindex = index;
        lastUid = who.id;
        for (const FightTroops& row : report.amyInfo) {
            if (row.playerid != who.id) continue;
            // Clamped row by row, so a negative count adds nothing and a huge one adds at most the
            // limit.
            const Count start = std::clamp<Count>(row.power, 0, kMostCount);
            const Count end = replay::finalCount(start, std::clamp<Count>(row.powerlose, 0, kMostCount));
            side.hp += start;
            auto& record = side.all[row.id];
            // The lookup inserts an empty pointer for a new id, which marks its first row. Two
            // players with 100 and 50 of the same kind end as one record of 150.
            if (!record) {
                record = std::make_shared<troopRecord>(
                    troopRecord{._index_sid = row.id, ._index_count = start, ._index_hp = start, ._index_live = end});
            } else {
                record->_index_count += start;
                record->_index_hp += start;
                record->_index_live += end;
            }
        }
    }
    side.cur = side.hp;
    side.short_ = from.union_Name2;
    if (!from.info.empty()) side.level = from.info.front().level;
    side.armys = initArmys(side.all);
    side.qixie = initQiXie(side.all);
}

Count lossOf(const troopRecord& record) {
    return record._index_count - record._index_live;
}

Count lossesOf(const std::vector<std::shared_ptr<troopRecord>>& records) {
    Count sum = 0;
    for (const auto& record : records) sum += lossOf(*record);
    return sum;
}

Count lossesOf(const TroopRecords& records) {
    Count sum = 0;
    for (const auto& [sid, record] : records) sum += lossOf(*record);
    return sum;
}

}  // namespace

// Survivors are gathered first, so the cut to nine drops wiped-out kinds before them. After the
// sorting, wiped-out kinds move to the front, so those behind can close up when they fall.
// Soldiers A (500, survives), B (200, wiped out) and C (50, survives) with a wiped-out vehicle V
// are sorted as C, B, A, V and end as B, V, C, A in slots 1 to 4.
std::vector<std::shared_ptr<troopRecord>> initArmys(const TroopRecords& records) {
    std::vector<std::shared_ptr<troopRecord>> present;
    for (const bool survivors : {true, false}) {
        for (const Long sid : kTroopOrder) {
            const auto found = records.find(sid);
            if (found != records.end() && (found->second->_index_live > 0) == survivors)
                present.push_back(found->second);
        }
    }
    if (present.size() > kMostBlocks) present.resize(kMostBlocks);
    // Soldiers by their start, vehicles after them as they were.
    const auto vehicles = std::stable_partition(present.begin(), present.end(),
                                                [](const auto& r) { return !replay::isVehicle(r->_index_sid); });
    std::stable_sort(present.begin(), vehicles,
                     [](const auto& a, const auto& b) { return a->_index_count < b->_index_count; });
    // Must be stable, or the order by size just made would be lost within the two groups.
    std::stable_partition(present.begin(), present.end(), [](const auto& r) { return r->_index_live == 0; });
    for (std::size_t place = 0; place < present.size(); ++place) present[place]->_index_target = int(place + 1);
    return present;
}

// Writes the mode into the shared record, so it is seen through `all` as well. Ids outside the
// table are left out, and absent ones get no entry.
TroopRecords initWalls(const TroopRecords& records) {
    TroopRecords walls;
    for (const auto& [sid, mode] : kDefenceModes) {
        if (const auto found = records.find(sid); found != records.end()) {
            found->second->_index_attack = mode;
            walls[sid] = found->second;
        }
    }
    return walls;
}

TroopRecords initQiXie(const TroopRecords& records) {
    TroopRecords engines;
    for (const Long sid : kSiegeEngines) {
        if (const auto found = records.find(sid); found != records.end()) {
            found->second->_index_attack = kSiegeMode;
            engines[sid] = found->second;
        }
    }
    return engines;
}

ReplayState initReport(const FightReport& report, Id uid, Millis now) {
    ReplayState state;
    state.base.result = int(report.result);
    state.base.tick = now;
    // Set before readSide, so that a side without participants keeps these names.
    state.blue.name = langString("防御方");
    state.red.name = langString("攻击方");

    // Blue is read before red, so a viewer listed on both sides counts as red.
    readSide(state.blue, report.B, report, uid, _blue_index, state.base.myindex, state.base.uidB);
    state.blue.walls = initWalls(state.blue.all);
    readSide(state.red, report.A, report, uid, _red_index, state.base.myindex, state.base.uidA);

    for (const FightLoot& loot : report.resInfo) {
        if (loot.playerid != state.base.uidA && loot.playerid != state.base.uidB) continue;
        if (loot.itemType < kFirstResource || loot.itemType > kLastResource) continue;
        // Types 2 to 6 go to places 0 to 4: type 4 lands in the third place, steel.
        state.base.res[std::size_t(int(loot.itemType) - int(kFirstResource))] = loot.itemCnt;
    }
    if (state.base.myindex == _blue_index) {
        for (Count& amount : state.base.res) amount = -amount;
    }
    // The bars start at the full count, with nothing to ease yet.
    state.red_hp = state.red.cur;
    state.blue_hp = state.blue.cur;

    if (state.base.myindex == _red_index) {
        state.base.deads[0] = lossesOf(state.blue.armys) + lossesOf(state.blue.qixie);
        state.base.deads[1] = lossesOf(state.blue.walls);
    } else {
        state.base.deads[0] = lossesOf(state.red.armys) + lossesOf(state.red.qixie);
    }
    // The viewer's own rows only, not those of allies on the same side, and kinds without a block
    // count too.
    for (const FightTroops& row : report.amyInfo) {
        if (row.playerid == uid) state.base.deads[2] += row.powerlose;
    }
    for (const ReplaySideState* side : {&state.red, &state.blue}) {
        for (const auto& record : side->armys)
            state.base.maxCount = std::max(state.base.maxCount, record->_index_count);
    }
    return state;
}

}  // namespace qelt
