#include "state/rules/hero_bonus.h"

#include <fmt/format.h>

#include "state/config/army_rows.h"
#include "state/config/config.h"

namespace qelt {
namespace {

constexpr int kCrystalSlots = 8, kArmSlots = 6, kGemHoles = 4;

double crystalBonus(const Config& config, const NetTable& crystals, ConstTableRow hero, int effect) {
    double sum = 0;
    for (int slot = 1; slot <= kCrystalSlots; ++slot) {
        const Id cid = hero[fmt::format("tools{}", slot)];
        if (cid == 0) continue;
        const ConstTableRow crystal = crystals.findRow("cid", cid);
        const CrystalRow* kind = crystal ? config.cfgCrystal.find(crystal["id"]) : nullptr;
        if (kind && kind->param1 == effect) {
            sum += double(kind->value1) + double(kind->addvalue1) * double(crystal["level"] - 1) / 10;
        }
    }
    return sum;
}

double armBonus(const Config& config, const NetTable& arms, ConstTableRow hero, int effect) {
    double sum = 0;
    for (int slot = 1; slot <= kArmSlots; ++slot) {
        const Id tid = hero[fmt::format("arms{}", slot)];
        for (const auto arm : arms) {
            if (arm["tid"] != tid) continue;
            if (const ArmRow* kind = config.cfgArms.find(arm["aid"])) {
                const std::pair<int, Long> parts[]{{kind->param1, kind->value1}, {kind->param2, kind->value2},
                                                   {kind->param3, kind->value3}, {kind->param4, kind->value4}};
                for (const auto& [param, value] : parts) {
                    if (param == effect) sum += double(value);
                }
            }
            for (int hole = 1; hole <= kGemHoles; ++hole) {
                const GemRow* gem = config.cfgGems.find(arm[fmt::format("gem{}", hole)]);
                if (!gem) continue;
                if (gem->param1 == effect) {
                    sum += double(gem->value1);
                } else if (gem->param2 == effect) {
                    sum += double(gem->value2);
                }
            }
        }
    }
    return sum;
}

}  // namespace

double heroGearBonus(const Config& config, const NetTable& crystals, const NetTable& arms, ConstTableRow hero,
                     int effect) {
    return crystalBonus(config, crystals, hero, effect) + armBonus(config, arms, hero, effect);
}

double grownAttribute(int base, int growth, Long level) {
    return double(base) + double(growth) * double(level - 1) / 10;
}

}  // namespace qelt
