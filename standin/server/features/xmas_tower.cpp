// The Christmas tower: the next stage of a difficulty is fought by the power of the soldiers sent, a win gives up to
// three stars by how few fell and the stage's drops, and a claim gives every tier that the stars have reached.
#include "protocol/towers.h"
#include "standin/server/server.h"
#include "state/config/army_rows.h"
#include "state/rules/march.h"
#include "state/rules/towers.h"

namespace qelt::server {
namespace {

enum Kind : Long { kInfo = 0, kFight = 1, kClaim = 9 };
constexpr int kDifficulties = 3;
constexpr Long kWon = 1, kLost = 2;
constexpr Count kStrengthPerStep = 1500;  // a stage's health, for each stage before it and its difficulty
constexpr Long kHeroBonus = 100, kWhole = 1000;
constexpr Code kNothingToClaim = 464, kBadArmy = 205;
constexpr Long kClaimSource = 100;  // a drop that no screen waits for: the tower says it itself

constexpr SavedTable kProgress{"xmasTower", [] { return NetTable::plain({"diff", "pass", "havestar", "awardstar"}); }};

TableRow progressOf(Player& p, int difficulty) {
    return p.table(kProgress).upsert("diff", difficulty);
}

Count stageStrength(Long stage) {
    const int difficulty = int(stage / 100 % 10);
    const Count step = (chapterOf(stage) - 1) * 4 + stageOf(stage);
    constexpr Count kFactor[]{1, 1, 3, 6};
    return kStrengthPerStep * step * kFactor[std::clamp(difficulty, 0, kDifficulties)];
}

struct Fight {
    Long stage = 0;
    Long result = 0;
    Count sent = 0, wounded = 0, dead = 0, startHp = 0, endHp = 0;
    std::vector<Gift> awards;
};

void answer(Request& r, Long kind, int difficulty, const Fight& fight) {
    Message m;
    m.add(kind, Long(difficulty - 1), fight.stage, r.player.myinfo["pataBegin"], r.player.myinfo["pataEnd"]);
    m.add(Long(kDifficulties));
    for (int d = 1; d <= kDifficulties; ++d) {
        const TableRow row = progressOf(r.player, d);
        m.add(Long(d - 1), row["pass"], row["havestar"], row["awardstar"]);
    }
    m.add(fight.result, fight.sent, fight.wounded, fight.dead, fight.startHp, fight.endHp);
    m.add(Long(fight.awards.size()));
    for (const Gift& gift : fight.awards) m.add(Long(gift.kind), Long(gift.id), gift.count);
    r.ok(m.fields());
}

Army armyOf(Request& r, const TroopBlock& block) {
    Army army;
    auto count = block.begin();
    for (const Id soldier : troopBlockOrder(r.server.config)) {
        require(*count >= 0 && *count <= r.player.soliders.findRow("soldierid", soldier)["count"], kBadArmy);
        if (*count > 0) army[soldier] = *count;
        ++count;
    }
    require(!army.empty(), kBadArmy);
    return army;
}

// A quarter of the fallen die; the others go to hospital.
Fight fight(Request& r, int difficulty, Long stage, Id hero, const Army& army) {
    Player& p = r.player;
    const TableRow progress = progressOf(p, difficulty);
    const Long lower = difficulty > 1 ? progressOf(p, difficulty - 1)["pass"] : 0;
    require(xmasStageState(difficulty, progress["pass"], lower, chapterOf(stage), stageOf(stage)) == StageState::Open);
    require(hero == 0 || p.heros.findRow("hid", hero));
    const auto row = r.server.db.sql_fetch_rows("select reward_content from cfg_christmas_copy where id = ?", {stage});
    require(!row.empty());

    Fight f{.stage = stage, .startHp = stageStrength(stage)};
    Count power = 0;
    for (const auto& [soldier, count] : army) {
        power += r.server.config.cfgSoldier[soldier].fighting * count;
        f.sent += count;
    }
    power = power * (kWhole + (hero != 0 ? kHeroBonus : 0)) / kWhole;
    const bool won = power >= f.startHp;
    f.result = won ? kWon : kLost;
    f.endHp = won ? 0 : f.startHp - power;
    const Long fallingShare = won ? kWhole * f.startHp / std::max<Count>(power, 1) / 10 : kWhole / 2;
    for (const auto& [soldier, count] : army) {
        const Count fallen = count * fallingShare / kWhole, dead = fallen / 4;
        p.soliders.findRow("soldierid", soldier).add("count", -fallen).add("hurtcount", fallen - dead);
        f.wounded += fallen - dead;
        f.dead += dead;
    }
    if (!won) return f;
    const Count fallen = f.wounded + f.dead;
    const Count stars = fallen * 10 <= f.sent ? 3 : (fallen * 4 <= f.sent ? 2 : 1);
    progress.set("pass", stage).add("havestar", stars);
    f.awards = giftPack(row.row(1).text("reward_content"));
    for (const Gift& gift : f.awards) p.give(gift);
    return f;
}

// Every tier of the difficulty whose stars are won and not yet claimed.
void claim(Request& r, int difficulty) {
    const TableRow progress = progressOf(r.player, difficulty);
    const NetTable tiers = r.server.db.sql_fetch_rows(
        "select star_num, reward_content from cfg_christmas_copy_reward where difficulty / 10 = ? order by star_num",
        {difficulty});
    std::vector<Gift> gifts;
    Count upTo = progress["awardstar"];
    for (const auto tier : tiers) {
        if (!xmasTierClaimable(progress["havestar"], progress["awardstar"], tier["star_num"])) continue;
        for (const Gift& gift : giftPack(tier.text("reward_content"))) gifts.push_back(gift);
        upTo = std::max<Count>(upTo, tier["star_num"]);
    }
    require(!gifts.empty(), kNothingToClaim);
    progress.set("awardstar", upTo);
    r.player.grant(gifts, kClaimSource);
}

void towerAction(Request& r, const XmasTower& asked) {
    const Long kind = Long(asked.action);
    // The client sends the difficulty counted from 0; a value out of range is refused before it is narrowed.
    const Long sent = asked.difficulty;
    require(sent >= 0 && sent < kDifficulties);
    const int difficulty = int(sent) + 1;
    Fight result;
    if (kind == kFight) {
        result = fight(r, difficulty, asked.stage, asked.hid, armyOf(r, asked.troops));
    } else {
        if (kind == kClaim) claim(r, difficulty);
        require(kind == kInfo || kind == kClaim);
    }
    answer(r, kind, difficulty, result);
}

}  // namespace

void xmas_tower(Server& server) {
    server.on(kXmasTower, towerAction);
}

}  // namespace qelt::server
