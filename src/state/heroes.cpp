/*
 * Answers questions about a hero's name, experience, points and equipment, and writes effect
 * amounts as text. Player rows are joined to their config rows by id, and a missing config row
 * gives a neutral answer such as an empty name or slot 0.
 */
#include "state/heroes.h"

#include "state/config/army_rows.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/rules/heroes.h"

namespace qelt {

std::string heroName(ConstTableRow hero) {
    if (std::string own = hero.text("name"); !own.empty()) return own;
    const HeroRow* kind = dd.cfgHero.find(hero.as<int>("id"));
    return kind ? langString(kind->name) : "";
}

Count nextLevelExp(int kind, int level) {
    const HeroRow* row = dd.cfgHero.find(kind);
    // `1LL` widens the sum, so the largest int level can't overflow.
    const HeroLevelRow* next = row ? dd.cfgHeroUp.find(row->star, level + 1LL) : nullptr;
    return next ? next->levelupexp : kNoNextLevel;
}

// What is left of the total after three kinds of spending: 10 in all with 3, 2 and 1 spent leaves
// 4.
Count freePvePoints(ConstTableRow hero) {
    return hero["PVETotle"] - hero["PVEAct"] - hero["PVEDfc"] - hero["PVEHp"];
}

int placeOf(ConstTableRow arm) {
    const ArmRow* kind = dd.cfgArms.find(arm.as<int>("aid"));
    return kind ? kind->place : 0;
}

bool isAddOK(ConstTableRow hero, int slot) {
    for (const auto arm : dd.myArms) {
        const ArmRow* kind = dd.cfgArms.find(arm.as<int>("aid"));
        if (kind && kind->place == slot && arm["heroid"] == 0 && kind->level <= hero["level"]) return true;
    }
    return false;
}

bool haveArmCanbe(int slot, ConstTableRow hero) {
    const Id worn = hero[fmt::format("arms{}", slot)];
    for (const auto arm : dd.myArms) {
        // A `heroid` of 0 marks a piece that no hero wears.
        if (placeOf(arm) == slot && arm["heroid"] == 0) return true;
        if (worn > 0 && arm["heroid"] == hero["hid"] && arm["tid"] == worn) return true;
    }
    return false;
}

}  // namespace qelt

namespace qelt {

std::string effectAmountText(int effect, Long amount) {
    const EffectRow* row = dd.cfgEffect.find(effect);
    const int divisor = row ? row->value : 0;
    // Without a positive divisor the amount stays whole: 25 gives "+25", but "+2.5" with a divisor
    // of 10.
    const TextParam value = divisor > 0 ? TextParam(double(amount) / divisor) : TextParam(amount);
    std::string text = "+" + value.text;
    if (row && row->tips2 != 0) text += langString(row->tips2);
    return text;
}

std::string effectName(int effect) {
    const EffectRow* row = dd.cfgEffect.find(effect);
    return row ? langString(row->name) : "";
}

}  // namespace qelt
