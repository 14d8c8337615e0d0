/*
 * Sums what a hero's gear gives to one effect id. The hero's row names its crystals and arms by id
 * in numbered columns; each id is looked up in the player's tables, and the row found there leads
 * to the config row with the values. Gems hang on the arms, so they are reached through the same
 * arm slots.
 */
#include "state/rules/hero_bonus.h"

#include <fmt/format.h>

#include "state/config/army_rows.h"
#include "state/config/config.h"

namespace qelt {
namespace {

constexpr int kCrystalSlots = 8, kArmSlots = 6, kGemHoles = 4;

double getACrystalValue(const Config& config, ConstTableRow crystal, int effect) {
    const CrystalRow* kind = crystal ? config.cfgCrystal.find(crystal["id"]) : nullptr;
    // A crystal missing from the table or the config adds nothing, like one of another effect.
    if (!kind || kind->param1 != effect) return 0;
    // The first level gives the plain value: 100 with a growth of 5 is 105 at level 11.
    return double(kind->value1) + double(kind->addvalue1) * double(crystal["level"] - 1) / 10;
}

double getCrystalsValue(const Config& config, const NetTable& crystals, ConstTableRow hero, int effect) {
    double sum = 0;
    for (int slot = 1; slot <= kCrystalSlots; ++slot) {
        const Id cid = hero[fmt::format("tools{}", slot)];
        if (cid != 0) sum += getACrystalValue(config, crystals.findRow("cid", cid), effect);
    }
    return sum;
}

double getArmsValue(const Config& config, const NetTable& arms, ConstTableRow hero, int effect) {
    double sum = 0;
    for (int slot = 1; slot <= kArmSlots; ++slot) {
        const Id tid = hero[fmt::format("arms{}", slot)];
        for (const auto arm : arms) {
            const ArmRow* kind = arm["tid"] == tid ? config.cfgArms.find(arm["aid"]) : nullptr;
            if (!kind) continue;
            const std::pair<int, Long> parts[]{{kind->param1, kind->value1},
                                               {kind->param2, kind->value2},
                                               {kind->param3, kind->value3},
                                               {kind->param4, kind->value4}};
            // Parts that name the same effect add up within one arm.
            for (const auto& [param, value] : parts) {
                if (param == effect) sum += double(value);
            }
        }
    }
    return sum;
}

double getAGemValue(const Config& config, Long gemId, int effect) {
    const GemRow* gem = config.cfgGems.find(gemId);
    if (!gem) return 0;
    // The first parameter has precedence; the second counts only when the first names another
    // effect.
    if (gem->param1 == effect) return double(gem->value1);
    return gem->param2 == effect ? double(gem->value2) : 0;
}

double getGemsValue(const Config& config, const NetTable& arms, ConstTableRow hero, int effect) {
    double sum = 0;
    for (int slot = 1; slot <= kArmSlots; ++slot) {
        const Id tid = hero[fmt::format("arms{}", slot)];
        for (const auto arm : arms) {
            if (arm["tid"] != tid) continue;
            // Holes need no test for being empty, since an id without a config row adds 0.
            for (int hole = 1; hole <= kGemHoles; ++hole)
                sum += getAGemValue(config, arm[fmt::format("gem{}", hole)], effect);
        }
    }
    return sum;
}

}  // namespace

double heroGearBonus(const Config& config, const NetTable& crystals, const NetTable& arms, ConstTableRow hero,
                     int effect) {
    return getCrystalsValue(config, crystals, hero, effect) + getArmsValue(config, arms, hero, effect) +
           getGemsValue(config, arms, hero, effect);
}

// A base of 50 with a growth of 12 gives 56 at level 6.
double grownAttribute(int base, int growth, Long level) {
    return double(base) + double(growth) * double(level - 1) / 10;
}

}  // namespace qelt
