/*
 * Works out what a march may carry, how long it takes and why it can't leave, from the target, the
 * player's choice and the tables in dd. Nothing is kept between calls, so each answer reflects the
 * tables at that moment. The cap and the time both rest on marchEffects, which joins the player's
 * effects with those of the hero and the alchemist. The dispatch screen asks for the refusals in a
 * fixed order: the general ones, the player's own protection, then those of the kind.
 */
#include "game/view/march/march_orders.h"

#include "state/action_codes.h"
#include "state/config/army_rows.h"
#include "state/config/city_rows.h"
#include "state/dd.h"
#include "state/hero_bonus.h"
#include "state/qz.h"
#include "state/rules/effects.h"

namespace qelt {
namespace {

using enum MarchKind;

constexpr int kSiegeEngines = 21;
constexpr Id kMarchSlotsEffect = 2;
constexpr Long kSlotlessTroop = 13;
constexpr int kLeastRallyTarget = 9, kLeastLoneRallyTarget = 12, kLeastPlunderable = 6;
constexpr int kNoWarningNpc = 99;

// Adds up whichever of the level's three buffs carry this effect: 5 in the first and 3 in the
// third give 8. Without an alchemist, or without a row for the level, the share is 0.
Long alchemistShare(Id effect) {
    if (effect != march_effect::SizeBonus && effect != march_effect::SpeedToo) return 0;
    const auto* level = dd.myAlchemist.empty() ? nullptr : dd.Cfg_Alchemist_Lv.find(dd.myAlchemist["level"]);
    if (!level) return 0;
    return (level->buff1id == effect ? level->buff1num : 0) + (level->buff2id == effect ? level->buff2num : 0) +
           (level->buff3id == effect ? level->buff3num : 0);
}

bool areMarchSlotsFull() {
    const auto slots = dd.myeffect.findRow("id", kMarchSlotsEffect);
    Count used = 0;
    // Troops of the slotless type don't count: three others and one of these fill three slots, not
    // four. Without a row for the slots effect the queue is never taken as full.
    for (const auto troop : dd.myTroops) used += troop["type"] != kSlotlessTroop;
    return slots && used >= slots["param"];
}

}  // namespace

bool isRallyStart(MarchKind kind) {
    return kind == Rally || kind == RallyNpc || kind == RallyStronghold;
}

bool isReinforcing(MarchKind kind) {
    return kind == Reinforce || kind == Garrison;
}

bool takesHero(MarchKind kind) {
    return !isReinforcing(kind) && kind != AddToRally && kind != JoinRally;
}

EffectTotal marchEffects(const MarchChoice& choice) {
    // The hero and the tick are copied, so the function may outlive the choice but doesn't follow
    // later changes to it. The tables are read when it is called.
    return [hid = choice.hid, lianjin = choice.lianjin](Id effect) {
        return effectOf(dd.myeffect, effect) + (hid > 0 ? getHeroPlus(int(effect), hid) : 0) +
               (lianjin ? alchemistShare(effect) : 0);
    };
}

Count marchCap(const MarchTarget& target, const MarchChoice& choice) {
    const Count own = troopCap(marchEffects(choice));
    // The target's room matters just to those who start a rally and to marches without a hero.
    // With an own cap of 5000 and room for 3200, a reinforcement gets 3200 and an attack 5000. An
    // unset maxarmys sets no limit, while 0 lets nobody go.
    const bool hasRoom = target.maxarmys && (isRallyStart(target.kind) || !takesHero(target.kind));
    return hasRoom ? std::min(own, *target.maxarmys) : own;
}

Seconds marchTime(const MarchTarget& target, const MarchChoice& choice) {
    if (target.kind == EventFight) return 0;
    const Errand errand = isReinforcing(target.kind) ? Errand::Reinforce
                          : target.kind == AttackNpc ? Errand::Npc
                                                     : Errand::Other;
    return marchSeconds(dd.mycity.as<int>("cid"), target.cid, qz.world_maplayerSize.width,
                        marchSpeed(dd, choice.soliders, marchEffects(choice), errand));
}

std::vector<std::pair<Id, Count>> offeredSoldiers(MarchKind kind) {
    std::vector<std::pair<Id, Count>> offered;
    for (const auto row : dd.soliders) {
        const bool staysHome = isReinforcing(kind) && dd.cfgSoldier[row["soldierid"]].type == kSiegeEngines;
        if (row["count"] > 0 && !staysHome) offered.emplace_back(row["soldierid"], row["count"]);
    }
    return offered;
}

std::optional<std::string_view> refusalToMarch(const MarchTarget& target, const MarchChoice& choice) {
    if (armySize(choice.soliders) <= 0) return "请选派士兵";
    if (areMarchSlotsFull()) return "出战队列已满，您无法排遣更多部队。";
    // The target's protection comes last, and reinforcements pass it.
    if (!target.protect || isReinforcing(target.kind)) return std::nullopt;
    return target.kind == Attack || target.kind == Rally ? "对方处于保护中，无法被攻击。"
                                                         : "对方处于保护中，无法被侦查。";
}

bool mustDropProtection(const MarchTarget& target) {
    const bool meetsPlayer =
        target.uid > 0 && target.kind != AttackNpc && target.kind != RallyNpc && target.kind != RallyStronghold;
    // Either sign of the player's protection is enough, the state or the boost.
    return meetsPlayer && (dd.myinfo["state"] == kProtectedState || dd.myplus.findRow("id", kProtectionBoost));
}

std::optional<std::string_view> refusalOfKind(const MarchTarget& target, const MarchChoice& choice) {
    if (isRallyStart(target.kind) && choice.hid == 0) return "联合攻击必须携带英雄";
    // The level asked of a rally's target depends on whether it belongs to a union, so at most one
    // of these two tests can apply.
    if (target.kind == Rally && target.unionid != 0 && target.level < kLeastRallyTarget)
        return "联合攻击对方等级必须高于9级";
    if (target.kind == Rally && target.unionid == 0 && target.level < kLeastLoneRallyTarget)
        return "联合攻击对方无联盟是等级必须高于12级";
    if (!takesHero(target.kind) && choice.hid != 0) return "不能携带英雄";
    return std::nullopt;
}

bool yieldsNoPlunder(const MarchTarget& target) {
    return target.kind == Attack && target.npctype != kNoWarningNpc && target.level < kLeastPlunderable;
}

}  // namespace qelt
