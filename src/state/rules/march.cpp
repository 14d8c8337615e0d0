/*
 * Works out who marches, what they carry and how long they take, from the soldier config and the
 * player's effects. Bonuses are per mille and come through the `EffectTotal` callback, so the same
 * formulas serve whatever hero or alchemist is counted in it. A speed from `marchSpeed` stays in
 * thousandths until `marchSeconds` divides it out, so the two must keep the same scale.
 * `troopBlockOrder` fixes the positions that `troopBlock` fills for a request.
 */
#include "state/rules/march.h"

#include <algorithm>

#include "native/map_content.h"
#include "native/net_table.h"
#include "state/config/army_rows.h"
#include "state/config/config.h"
#include "state/config/world_rows.h"
#include "state/rules/world_cells.h"

namespace qelt {
namespace {

constexpr Long kWhole = 1000;
constexpr int kLastWeighed = 6, kSpecialField = 13;  // kinds of field
enum SoldierType { Infantry = 1, Vehicles = 3, SiegeEngines = 21 };

bool isFieldTroop(int type) {
    return type >= Infantry && type <= Vehicles;
}

Long speedBonus(int type, const EffectTotal& effect, Errand errand) {
    Long bonus = effect(march_effect::Speed) + effect(march_effect::SpeedToo);
    // Siege engines stop here: they get the two general bonuses but none for an errand.
    if (!isFieldTroop(type)) return bonus;
    if (type == Vehicles) bonus += effect(march_effect::VehicleSpeed);
    if (errand == Errand::Reinforce) bonus += effect(march_effect::ReinforceSpeed);
    if (errand == Errand::Npc) bonus += effect(march_effect::NpcSpeed);
    return bonus;
}

}  // namespace

Count armySize(const Army& army) {
    Count size = 0;
    for (const auto& [soldier, count] : army) size += count;
    return size;
}

Count troopCap(const EffectTotal& effect) {
    // Multiplies before dividing to keep the fraction: a size of 1000 with a bonus of 200 gives
    // 1200.
    return effect(march_effect::Size) * (kWhole + effect(march_effect::SizeBonus)) / kWhole;
}

Count armyLoad(const Config& config, const Army& army, const EffectTotal& effect) {
    Count base = 0;
    for (const auto& [soldier, count] : army) base += config.cfgSoldier[soldier].count * count;
    return base * (kWhole + effect(march_effect::Load) + effect(march_effect::LoadToo)) / kWhole;
}

Count loadInResource(const Config& config, Count load, int res, int level) {
    // Rows are keyed by kind and level together, so kind 3 at level 12 is row 312.
    const WorldResRow* field =
        res >= 1 && res <= kLastWeighed ? config.cfgWorldRes.find(100 * Long(res) + level) : nullptr;
    return field && field->carry > 0 ? load / field->carry : load;
}

Count loadOfField(const Config& config, Count amount, int res, int level) {
    const bool weighed = (res >= 1 && res <= kLastWeighed) || res == kSpecialField;
    const WorldResRow* field = weighed ? config.cfgWorldRes.find(100 * Long(res) + level) : nullptr;
    return field && field->carry > 0 ? amount * field->carry : amount;
}

Army autoSoliders(const Config& config, const Army& own, Count room, std::optional<Count> need) {
    std::vector<const SoldierRow*> kinds;
    for (const auto& [soldier, count] : own) kinds.push_back(&config.cfgSoldier[soldier]);
    // Descending by load when there is a need, else by fighting order. Ties stay in order of
    // soldier id, as the map yields them.
    std::ranges::stable_sort(kinds, std::greater{}, need ? &SoldierRow::count : &SoldierRow::fightorder);

    Army army;
    for (const SoldierRow* kind : kinds) {
        // Loads descend here, so after the first kind that carries nothing no later one can help;
        // stopping also keeps the division below from a zero.
        if (room <= 0 || (need && (*need <= 0 || kind->count <= 0))) break;
        Count taken = std::min(own.at(kind->soldierid), room);
        if (need) {
            // Rounds up, so the last bearers may carry less than their full load: a need of 100 at
            // 30 each takes 4 soldiers and leaves -20, which ends the loop.
            taken = std::min(taken, (*need + kind->count - 1) / kind->count);
            *need -= taken * kind->count;
        }
        army[kind->soldierid] = taken;
        room -= taken;
    }
    return army;
}

Long marchSpeed(const Config& config, const Army& army, const EffectTotal& effect, Errand errand) {
    std::optional<Long> slowest;
    for (const auto& [soldier, count] : army) {
        // `autoSoliders` can list a kind with a count of 0, and such a kind must not slow the
        // march.
        if (count <= 0) continue;
        const SoldierRow& kind = config.cfgSoldier[soldier];
        const Long speed = kind.speed * (kWhole + speedBonus(kind.type, effect, errand));
        slowest = std::min(speed, slowest.value_or(speed));
    }
    return slowest.value_or(0);
}

Seconds marchSeconds(int from, int to, int worldWidth, Long speed) {
    if (speed <= 0) return 0;
    // One factor of 1000 undoes the thousandths in the speed, the other is the 1000 of a cell's
    // time. Ten cells at 60000 take 166.7 seconds, rounded up to 167.
    return Seconds(std::ceil(cellDistance(from, to, worldWidth) * kWhole * kWhole / double(speed)));
}

std::vector<Id> troopBlockOrder(const Config& config) {
    constexpr int kLastStep = 6;
    std::vector<Id> order;
    for (const SoldierRow& kind : config.cfgSoldier) {
        const bool marches = isFieldTroop(kind.type) || kind.type == SiegeEngines;
        if (marches && kind.step <= kLastStep) order.push_back(kind.soldierid);
    }
    // By type first, then by step within it; the counts in a request are read by position, so a
    // changed order would assign them to other soldiers.
    std::ranges::stable_sort(order, {},
                             [&](Id id) { return std::pair(config.cfgSoldier[id].type, config.cfgSoldier[id].step); });
    return order;
}

std::vector<Long> troopBlock(const Config& config, const Army& army, bool withAlchemist) {
    constexpr int kSpareSlots = 2, kReserved = 15;
    std::vector<Long> block;
    // A kind that stays at home still writes a 0, which keeps the later counts in place.
    for (const Id soldier : troopBlockOrder(config)) block.push_back(army.contains(soldier) ? army.at(soldier) : 0);
    if (block.empty()) return block;
    // The tail is two zeros, the alchemist's flag and fifteen zeros; with 22 soldier kinds the
    // block reaches the 40 of `kTroopBlockLength`.
    block.insert(block.end(), kSpareSlots, 0);
    block.push_back(withAlchemist);
    block.insert(block.end(), kReserved, 0);
    return block;
}

Count marchingSoldiers(const NetTable& marches, std::string_view column) {
    Count total = 0;
    for (const auto march : marches) {
        if (march.as<MarchType>("type") != MarchType::Transport) total += march[column];
    }
    return total;
}

}  // namespace qelt
