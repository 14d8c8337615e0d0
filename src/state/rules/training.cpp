/*
 * Holds the arithmetic of training, healing, wall defences and vehicles: caps, costs, times and
 * bonuses. The queue type picks the table that is counted and the effects that apply.
 * `largestOrder` joins the batch cap, the total cap and what is owned, and the order functions
 * then price and time the chosen count. Bonuses are read from `myeffect` at each call and mostly
 * applied per mille in integers, so the order of multiplying and dividing matters.
 */
#include "state/rules/training.h"

#include "native/net_table.h"
#include "state/config/army_rows.h"
#include "state/config/city_rows.h"
#include "state/config/config.h"
#include "state/rules/effects.h"
#include "state/rules/gold_price.h"
#include "state/rules/march.h"

namespace qelt {
namespace {

// The caps are counts, the rest per mille.
enum Effect : int {
    ExtraRecruits = 14,
    DefenceCap = 15,
    HospitalBeds = 16,
    DefenceBatch = 45,
    VehicleCap = 46,
    DefenceCapBonus = 231,
    DefenceSpeed = 232,
    BarracksSpeed = 403,
    HospitalBedsBonus = 405,
    TrainingSpeed = 410,
    HealingSpeed = 415,
    VehicleSpeed = 732,
};

constexpr Long kWhole = 1000;
constexpr Count kBaseBatch = 10;
constexpr Count kBaseDefenceCap = 10;
constexpr int kFirstDefence = 100;
constexpr int kVehicleType = 21;
constexpr std::array kVehicles{201, 202, 203, 204};

Count raised(Count amount, Long perMille) {
    // Multiplies before dividing, to keep the fraction until the end: 200 raised by 150 is 230,
    // and 15 raised by 100 is 16.
    return amount * (kWhole + perMille) / kWhole;
}

Seconds dividedUp(Long work, Long pace) {
    // A malus of the whole pace or more would otherwise divide by zero or a negative number. The
    // result is rounded up: 2500 over 1000 gives 3.
    pace = std::max<Long>(pace, 1);
    return (work + pace - 1) / pace;
}

}  // namespace

QueueType makerOf(const SoldierRow& kind) {
    if (kind.type == kVehicleType) return queue::Siege;
    return kind.soldierid < kFirstDefence ? queue::Training : queue::Wall;
}

int lineOf(const SoldierRow& kind) {
    // The last digit of the type gives the line, from 0: 11 and 21 give 0, 12 gives 1, and the
    // other digits give 2.
    const int digit = kind.type % 10;
    return digit == 1 || digit == 2 ? digit - 1 : 2;
}

bool isUnlocked(const SoldierRow& kind, const NetTable& myTec) {
    if (kind.conditions == 0) return true;
    for (const auto tec : myTec) {
        if (tecLevelId(tec.as<int>("tec_id"), tec.as<int>("lv")) == kind.conditions) return true;
    }
    return false;
}

StarBonuses starBonuses(const SoldierRow& kind, const NetTable& myeffect) {
    const auto percent = [&](std::initializer_list<int> ids) {
        Long sum = 0;
        for (const int id : ids) sum += effectOf(myeffect, id);
        // From per mille to whole percent, rounded down below zero too: 15 gives 1, -15 gives -2,
        // where plain division would give -1.
        return sum / 10 - (sum % 10 < 0);
    };
    const int line = lineOf(kind);
    if (kind.soldierid < kFirstDefence) {
        return {percent({301 + line, 521, 407}), percent({321 + line, 523, 409}),
                line == 1 ? percent({401, 402}) : percent({401})};
    }
    if (kind.soldierid == kFirstDefence) return {.life = percent({409, 224, 200, 523})};
    if (kind.type >= 11 && kind.type <= 13) {
        return {.attack = percent({201 + line, 521, 407, 225}), .life = percent({221 + line, 409, 224, 523})};
    }
    return {percent({304, 521, 407}), percent({324, 409, 523}), kind.type == kVehicleType ? percent({401}) : 0};
}

Count countInCity(const Forces& forces, QueueType job, Id kind) {
    if (job == queue::Wall) return forces.myWall.findRow("wallid", kind)["count"];
    return forces.soliders.findRow("soldierid", kind)[job == queue::Heal ? "hurtcount" : "count"];
}

Count heldCount(const Forces& forces, QueueType job, Id kind) {
    const auto slot = forces.config.cfgSoldierIndex.find(int(kind));
    // Soldiers and vehicles can be away on a march, so those are added to the ones at home.
    // Healing and wall orders, and kinds without an index, count the city alone.
    const bool marches = (job == queue::Training || job == queue::Siege) && slot != forces.config.cfgSoldierIndex.end();
    return countInCity(forces, job, kind) + (marches ? marchingSoldiers(forces.myTroops, slot->second) : 0);
}

Count batchCap(QueueType job, const NetTable& myeffect) {
    switch (job) {
        case queue::Heal: return raised(effectOf(myeffect, HospitalBeds), effectOf(myeffect, HospitalBedsBonus));
        case queue::Wall: return effectOf(myeffect, DefenceBatch);
        default: return kBaseBatch + effectOf(myeffect, ExtraRecruits);
    }
}

Count totalCap(QueueType job, const NetTable& myeffect) {
    if (job == queue::Siege) return effectOf(myeffect, VehicleCap);
    // The base of 10 stands in only for a missing row; a row that holds 0 gives a cap of 0.
    const auto given = myeffect.findRow("id", DefenceCap);
    return raised(given ? given["param"] : kBaseDefenceCap, effectOf(myeffect, DefenceCapBonus));
}

Count totalOwned(const Forces& forces, QueueType job) {
    if (job == queue::Wall) return forces.myWall.sum("count");
    Count owned = 0;
    // For a vehicle order `heldCount` includes those on the march, so sending vehicles out frees
    // no room under the cap.
    for (const int vehicle : kVehicles) owned += heldCount(forces, job, vehicle);
    return owned;
}

Count largestOrder(const Forces& forces, QueueType job, Id kind) {
    const Count batch = batchCap(job, forces.myeffect);
    switch (job) {
        case queue::Training: return batch;
        case queue::Heal: return std::min(batch, countInCity(forces, job, kind));
        // Wall and vehicle orders also have to fit under the total: with a batch of 50, a cap of
        // 300 and 270 owned, 30 remain.
        default: return std::min(batch, totalCap(job, forces.myeffect) - totalOwned(forces, job));
    }
}

Count foodUpkeep(const SoldierRow& kind, Count count, Long reduction) {
    // `keepFood` counts in hundredths: 5 for each of 1000 soldiers, reduced by 200 per mille, is
    // 40. A reduction above 1000 counts as 1000, so the upkeep stops at 0.
    return dividedUp(kind.keepFood * count * std::max<Long>(kWhole - reduction, 0), 100 * kWhole);
}

Resources orderCost(QueueType job, const SoldierRow& kind, Count count, const NetTable& myeffect) {
    if (job != queue::Heal) return soldierCost(kind, count);
    return healingCost(kind, count, effectOf(myeffect, kHealingDiscountEffect),
                       effectOf(myeffect, kSecondHealingDiscountEffect));
}

// Soldiers and vehicles are made at half pace before any bonus.
Seconds orderSeconds(QueueType job, const SoldierRow& kind, Count count, const NetTable& myeffect) {
    const auto pace = [&](Effect bonus) { return kWhole + effectOf(myeffect, bonus); };
    // Scaled by 1000 because a pace without bonus is 1000. Healing 10 soldiers of 30 seconds with
    // a bonus of 500 takes 300000 / 1500 = 200 seconds.
    const Long work = count * (job == queue::Heal ? kind.treatTime : kind.needTime) * kWhole;
    switch (job) {
        case queue::Heal: return dividedUp(work, pace(HealingSpeed));
        case queue::Wall: return dividedUp(work, pace(DefenceSpeed));
        // Twice the work stands for the half pace.
        case queue::Siege: return dividedUp(2 * work, pace(VehicleSpeed));
        default:
            // The half pace is 5 of 10 here, and the barracks bonus adds to that 5 while the
            // training bonus multiplies the sum. Without bonuses the time is doubled; a barracks
            // bonus of 1000 makes it 10 / 6 of the plain time.
            return dividedUp(10 * kWhole * work,
                             (5 * kWhole + effectOf(myeffect, BarracksSpeed)) * pace(TrainingSpeed));
    }
}

Count orderNowPrice(QueueType job, Seconds time, const Resources& missing) {
    const Count price = getRealGoodp(time, double(goldPrice(missing)));
    // A vehicle order costs at least 1 gold, even when time and resources come to nothing.
    return job == queue::Siege ? std::max<Count>(price, 1) : price;
}

}  // namespace qelt
