/*
 * Answers the research screen's questions from the config row of a level and the server's tables:
 * what is missing, how long it takes, what it costs at once. Nothing is cached, so each call
 * reflects the tables as they are then. The time is an input of the price, so `researchTime` comes
 * before `researchNowPrice` where the boosted time is to be charged.
 */
#include "state/rules/research.h"

#include <algorithm>
#include <cmath>

#include "state/config/city_rows.h"
#include "state/config/config.h"
#include "state/config/item_rows.h"
#include "state/rules/construction.h"
#include "state/rules/effects.h"

namespace qelt {

namespace {
constexpr Id kResearchSpeed = 6;
}

TecPrerequisites PreCheck(const TecLevelRow& level, const NetTable& mybuilds, const NetTable& myTec) {
    TecPrerequisites missing;
    const auto built = mybuilds.findRow("bid", level.pre_build_id);
    missing.building = !built || built["level"] < level.pre_build_lv;
    const int required[3]{level.pre_tec_1, level.pre_tec_2, level.pre_tec_3};
    for (int i = 0; i < 3; ++i) {
        // A requirement packs research and level into one number: 1203 asks for level 3 of
        // research 12. A 0 gives research 0, which asks for nothing.
        const int tec = required[i] / 100;
        const auto row = myTec.findRow("tec_id", tec);
        missing.tec[i] = missing.building || (tec != 0 && (!row || row["lv"] < required[i] - tec * 100));
    }
    return missing;
}

int tecLevelIn(const NetTable& myTec, Id tec) {
    constexpr Long kMostLevel = 99;
    return int(std::clamp<Long>(myTec.findRow("tec_id", tec)["lv"], 0, kMostLevel));
}

Seconds researchTime(const TecLevelRow& level, const NetTable& myeffect, const Config& config) {
    const auto boost = myeffect.findRow("id", kResearchSpeed);
    if (!boost) return level.time_cost;
    const EffectRow* effect = config.cfgEffect.find(kResearchSpeed);
    const double divisor = effect && effect->value != 0 ? effect->value : 1;
    // An amount of 250 over a divisor of 10 is 25%, a pace of 1.25, and 1000 seconds become 800.
    const double percent = double(boost["param"]) / divisor;
    // A boost of -100% or less would make the time infinite or negative: no boost then.
    const double pace = 1 + percent / 100;
    if (!(pace > 0)) return level.time_cost;
    return Seconds(std::ceil(double(level.time_cost) / pace));
}

Count researchNowPrice(const TecLevelRow& level, const Resources& held, Seconds time, Seconds freeTime) {
    // The shortfall is priced first, and that gold goes into `finishNowPrice` together with the
    // time.
    return finishNowPrice(goldPrice(shortfall(researchCost(level), held)), time, freeTime);
}

}  // namespace qelt
