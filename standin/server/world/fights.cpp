/*
 * Settles fights by comparing two numbers, the strength of the attacking party and that of the
 * defence. `clash` wounds the attackers at once and returns the share that the defenders lose,
 * which the caller applies to whatever defends. Wounds are written straight into the rows of
 * marches and soldiers, so each fight notes the armies beforehand and its reports are drawn from
 * the difference. Sending the attackers home is left to the code that started the fight.
 */
#include "standin/server/world/fights.h"

#include "standin/server/alliances.h"
#include "standin/server/features/fight_bodies.h"

#include "state/config/army_rows.h"
#include "state/config/world_rows.h"
#include "state/time_units.h"

namespace qelt::server {
namespace {

constexpr Long kDropFromMap = 100;  // a source that no screen waits for

constexpr Long kWhole = 1000;
constexpr Long kLoserFalls = 300;  // thousandths; the winner loses less, the greater its lead
constexpr Long kHeroBonus = 100;
constexpr Id kAttackEffect = 521, kTreasuryEffect = 13;
constexpr Count kSiteGuards = 20'000;

Count powerOf(const Config& config, const Army& army) {
    Count power = 0;
    for (const auto& [soldier, count] : army) power += config.cfgSoldier[soldier].fighting * count;
    return power;
}

Count strengthOf(const std::vector<March>& party) {
    Count strength = 0;
    for (const March& march : party) {
        // Bonuses add up before they are applied: a power of 2000 with an effect of 150 and a hero
        // makes 2000 * 1250 / 1000 = 2500.
        const Long bonus = march.owner->effect(kAttackEffect) + (march.row["hid"] != 0 ? kHeroBonus : 0);
        strength += powerOf(march.owner->server.config, armyOf(march)) * (kWhole + bonus) / kWhole;
    }
    return strength;
}

// The winner's share shrinks with the square of the ratio: 2000 against 1000 loses 300 / 2 / 2 =
// 75 thousandths, while the other side loses 300. Equal sides both lose 300. Dividing is sound
// because `own` is above `enemy` there, and so above zero.
Long shareFalling(Count own, Count enemy) {
    return own > enemy ? kLoserFalls * enemy / own * enemy / own : kLoserFalls;
}

// Moves the wounded from the march to their owner's hospital count and returns how many there
// were. Each kind is rounded down by itself: at a share of 300, 10 soldiers lose 3 and 3 soldiers
// lose none.
Count wound(const std::vector<March>& party, Long share) {
    Count fallen = 0;
    for (const March& march : party) {
        for (const auto& [soldier, count] : armyOf(march)) {
            const Count hurt = count * share / kWhole;
            march.row.add(march.owner->server.config.cfgSoldierIndex.at(int(soldier)), -hurt);
            march.owner->soliders.upsert("soldierid", soldier).add("hurtcount", hurt);
            fallen += hurt;
        }
    }
    return fallen;
}

// As `wound`, but for soldiers at home, whose fit and hurt counts are in the same row.
Count woundGarrison(Player& player, Long share) {
    Count fallen = 0;
    for (const auto& [soldier, count] : garrisonOf(player)) {
        const Count hurt = count * share / kWhole;
        player.soliders.findRow("soldierid", soldier).add("count", -hurt).add("hurtcount", hurt);
        fallen += hurt;
    }
    return fallen;
}

struct Outcome {
    bool won;
    Long defendersFalling;  // thousandths
};

// Wounds the attackers only; the caller must apply `defendersFalling` to its own kind of defender.
// Strength is measured before anyone is hurt, and a draw goes to the defence.
Outcome clash(March march, Count defence) {
    const std::vector<March> party = partyOf(march);
    const Count attack = strengthOf(party);
    wound(party, shareFalling(attack, defence));
    return {attack > defence, shareFalling(defence, attack)};
}

void showFight(March march) {
    for (Player* player : Realm(*march.owner).players()) {
        // Keyed by cell, so a second fight on the same cell does not add another row.
        if (player->isOnline()) player->table(kFightsToShow).upsert("cid", march.to());
    }
}

// Gives what was granted, and whether it was the first kill of a monster of its level.
std::pair<std::vector<Gift>, bool> rewardKill(Player& player, const NpcRow& npc) {
    constexpr int kSupplies[]{2001, 2011, 2051}, kHeroExperience = 1081, kLevelsPerGrade = 7;
    Random& dice = player.server.random;
    // At level 15 the supplies are two grades up, the hero experience comes 1 + 3 = 4 times, and
    // the gold, if it drops, is 75.
    const int supplies = kSupplies[dice.between(0, 2)] + npc.level / kLevelsPerGrade;
    std::vector<Gift> gifts{{GiftKind::Item, supplies, 2}, {GiftKind::Item, kHeroExperience, 1 + npc.level / 5}};
    if (dice.between(0, 2) == 0) gifts.push_back({GiftKind::Gold, 0, 5 * npc.level});
    player.grant(gifts, kDropFromMap);
    // Must be worked out before the next line raises the player's level, or no kill would count as
    // the first.
    const bool first = npc.troopsid == npc.level && player.myinfo["npclevel"] < npc.level;
    if (npc.troopsid == npc.level) player.myinfo.set("npclevel", std::max<Long>(player.myinfo["npclevel"], npc.level));
    return {gifts, first};
}

// A monster report: the outcome, the monster, its cell, the troops, the wounded, the power they take away, the loot
// and whether it was a first kill. The fallen only go to hospital, so none are dead.
void reportMonster(March member, Id npc, const Army& before, bool won, const std::vector<Gift>& loot, bool first) {
    constexpr Long kMonsterReport = 214;
    const Config& config = member.owner->server.config;
    Count total = 0, wounded = 0, power = 0;
    const Army after = armyOf(member);
    for (const auto& [soldier, count] : before) {
        const auto left = after.find(soldier);
        // `armyOf` leaves out a kind that has fallen to zero, so one missing afterwards was hurt
        // to the last soldier.
        const Count hurt = count - (left == after.end() ? 0 : left->second);
        total += count;
        wounded += hurt;
        power += hurt * config.cfgSoldier[soldier].fighting;
    }
    std::string award;
    for (const Gift& g : loot) award += fmt::format("{}{}^{}^{}", award.empty() ? "" : "|", int(g.kind), g.id, g.count);
    writeReport(*member.owner, kMonsterReport,
                fmt::format("{}\\{}\\{}\\{}\\0\\{}\\{}\\{}\\{}", won ? 1 : 2, npc, member.to(), total, wounded, power,
                            award, first ? 1 : 0));
}

FightFigures::Party figuresOf(const Player& owner, const Army& before, const Army& after) {
    FightFigures::Party party{.uid = owner.uid()};
    for (const auto& [soldier, count] : before) {
        const auto left = after.find(soldier);
        party.troops.push_back({soldier, count, count - (left == after.end() ? 0 : left->second)});
    }
    return party;
}

Count hurtIn(const FightFigures::Party& party) {
    Count hurt = 0;
    for (const auto& t : party.troops) hurt += t.hurt;
    return hurt;
}

// A march's hero gains one experience for each foe that its side put out of the fight.
void rewardHero(March march, FightFigures::Party& party, Count foesHurt) {
    const Id hid = march.row["hid"];
    // Without a hero the party's figures keep their defaults.
    if (hid == 0 || !march.owner->heros.findRow("hid", hid)) return;
    march.owner->addHeroExperience(hid, foesHurt);
    // Looked up after the experience is added, so that the report shows the level it led to.
    const ConstTableRow hero = march.owner->heros.findRow("hid", hid);
    party.hero = hero["id"];
    party.heroLevel = hero["level"];
    party.heroExp = foesHurt;
}

void plunder(March march, Player& victim) {
    // The load is shared equally among the city's resources, and room left by one is not given to
    // another. It is worked out after the fight, from the soldiers still fit.
    const Count each = carryOf(march, {}) / Count(kCityResources.size());
    for (const Resource resource : kCityResources) {
        // A quarter of the treasury effect is out of reach: of 10000 held with an effect of 8000,
        // 8000 are exposed, and a march with room for 3000 takes 3000.
        const Count taken = std::clamp<Count>(victim.held(resource) - victim.effect(kTreasuryEffect) / 4, 0, each);
        victim.add(resource, -taken);
        addCargo(march, resource, taken);
    }
}

}  // namespace

// At level 10 this is 10000 for an ordinary monster, 50000 for one that only rallies may attack
// and 1000000 for the boss. It is at least 1, as `fightNpc` divides by it.
Count npcStrength(const Config& config, Id npc) {
    constexpr Count kPerLevelSquared = 100, kNestFactor = 5, kBossFactor = 100;
    constexpr int kRallyOnly = 2;
    const NpcRow& row = config.cfgNpc[npc];
    const Count factor = npc == kBossNpc ? kBossFactor : row.attackmode == kRallyOnly ? kNestFactor : 1;
    return std::max<Count>(1, kPerLevelSquared * row.level * row.level * factor);
}

void fightNpc(March march, Spot npc) {
    const Realm realm(*march.owner);
    const Count full = npcStrength(realm.server.config, npc.id);
    // Taken before `clash` weakens the party. A strength of 3000 against a full 10000 costs the
    // monster three tenths of its full blood.
    const Long damage = strengthOf(partyOf(march)) * kFullBlood / full;
    const std::vector<March> party = partyOf(march);
    std::vector<Army> before;
    for (const March& member : party) before.push_back(armyOf(member));
    // The defence is scaled to the blood left. The result is not used: this only wounds the
    // attackers, and the kill depends on the blood, so weak attacks wear a monster down over time.
    clash(march, full * npc.left / kFullBlood);
    npc.left = std::max<Long>(0, npc.left - damage);
    npc.fought = march.row["arrival"];
    realm.setSpot(march.to(), npc, kHour);
    const bool killed = npc.left <= 0;
    for (std::size_t n = 0; n < party.size(); ++n) {
        // Each member of the party has its own roll of the loot.
        auto [loot, first] = killed ? rewardKill(*party[n].owner, realm.server.config.cfgNpc[npc.id])
                                    : std::pair<std::vector<Gift>, bool>{};
        reportMonster(party[n], npc.id, before[n], killed, loot, first);
    }
}

void raidCity(March march, Player& defender) {
    std::vector<March> helpers = Realm(defender).marches();
    // Only reinforcements that have arrived defend; those still on the road do not.
    std::erase_if(helpers, [&](March m) { return m.state() != MarchState::Reinforcing || m.to() != march.to(); });
    const std::vector<March> party = partyOf(march);
    std::vector<Army> sent;
    for (const March& member : party) sent.push_back(armyOf(member));
    const Army garrison = garrisonOf(defender);
    // The garrison counts with its bare power, while helpers bring their own owners' effects and
    // heroes.
    const Outcome outcome = clash(march, powerOf(defender.server.config, garrisonOf(defender)) + strengthOf(helpers));
    // The defenders are wounded here, within the sum, so their figures must be drawn up after this
    // line. The kills are credited to the leader alone.
    march.owner->myinfo.add(
        "kills", woundGarrison(defender, outcome.defendersFalling) + wound(helpers, outcome.defendersFalling));
    for (const March& helper : helpers) pushMarch(helper);
    showFight(march);
    FightFigures figures;
    figures.parties.push_back(figuresOf(defender, garrison, garrisonOf(defender)));
    // Summed now, while the defender is the only party in the list; the attackers are added behind
    // it.
    const Count defendersHurt = hurtIn(figures.parties.front());
    for (std::size_t n = 0; n < party.size(); ++n) {
        figures.parties.push_back(figuresOf(*party[n].owner, sent[n], armyOf(party[n])));
        rewardHero(party[n], figures.parties.back(), defendersHurt);
    }
    if (outcome.won) {
        // Members plunder in turn, each from what the one before has left.
        for (const March& member : party) plunder(member, defender);
    }
    // Each side has its report of the fight, and the newest fight pushed.
    const Player& leader = *march.owner;
    const std::string tag = defender.myUnion.text("unionflag");
    for (const March& member : party) {
        Player& attacker = *member.owner;
        const std::string content = fightContent(true, outcome.won, 0, party.size(), leader, tag, defender.name());
        const Id report = writeReport(attacker, kFightReport, content);
        keepFigures(attacker, report, figures);
        pushFight(attacker, report, content);
    }
    const std::string content = fightContent(false, !outcome.won, 0, party.size(), leader, tag, defender.name());
    const Id report = writeReport(defender, kFightReport, content);
    keepFigures(defender, report, figures);
    pushFight(defender, report, content);
}

// The occupant defends alone, without its rally. If it loses, it is sent home after its wounds are
// applied, so a gathering troop takes only what its fit soldiers can carry.
bool driveOff(March march, March occupant) {
    const Outcome outcome = clash(march, strengthOf({occupant}));
    march.owner->myinfo.add("kills", wound({occupant}, outcome.defendersFalling));
    showFight(march);
    if (outcome.won) {
        sendHome(occupant, march.row["arrival"]);
    } else {
        pushMarch(occupant);
    }
    return outcome.won;
}

void stormSite(March march, SiteHold hold) {
    constexpr Long kStronghold = 14;
    showFight(march);
    const std::vector<March> party = partyOf(march);
    std::vector<Army> sent;
    for (const March& member : party) sent.push_back(armyOf(member));
    // The site's defence is the same whoever holds it.
    const Outcome outcome = clash(march, kSiteGuards);
    const bool won = outcome.won;
    FightFigures figures;
    for (std::size_t n = 0; n < party.size(); ++n) {
        figures.parties.push_back(figuresOf(*party[n].owner, sent[n], armyOf(party[n])));
        // The guards are not real soldiers, so their losses are worked out: a party of 10000 fells
        // 75 thousandths of 20000, which is 1500, and one of 40000 fells 6000.
        rewardHero(party[n], figures.parties.back(), kSiteGuards * outcome.defendersFalling / kWhole);
    }
    // Gathered before the hold changes hands below, so the report of the defence goes to those who
    // held the site until now.
    const std::vector<Player*> holders =
        hold.alliance != 0 ? membersOf(march.owner->server, hold.alliance) : std::vector<Player*>();
    const std::string holderTag = holders.empty() ? "" : holders.front()->myUnion.text("unionflag");
    for (const March& member : party) {
        const Id report = writeReport(*member.owner, kFightReport,
                                      fightContent(true, won, kStronghold, party.size(), *march.owner, holderTag, ""));
        keepFigures(*member.owner, report, figures);
    }
    // The site's side is the alliance that holds it: each of its members has the report of the defence.
    const std::string defence = fightContent(false, !won, kStronghold, party.size(), *march.owner, holderTag, "");
    for (Player* holder : holders) writeReport(*holder, kFightReport, defence);
    if (!won) return;
    hold.alliance = allianceOf(march.owner);
    hold.until = 0;
    // `hold` is a copy, so the capture counts only once it is written back. `tookHold` reads it
    // next to decide whether the rally stays.
    Realm(*march.owner).setHold(march.to(), hold);
}

}  // namespace qelt::server
