/*
 * Turns a report row's backslash-separated content text into the bodies of fight and scout
 * reports, and writes such texts. A fight passes through two steps: fightOfRow makes up a
 * FightRecord from the text and the report's id, then applyFigures replaces invented numbers with
 * those that keepFigures stored in the reading player's own tables. writeFightBody then puts the
 * record into a message field by field, so its order is the wire format. Figures must therefore be
 * kept before a fight is pushed or read, and once forgetFigures has run, the report falls back to
 * the invented fight. Field numbers in the readers and the two content writers must change
 * together.
 */
#include "standin/server/features/fight_bodies.h"
#include "protocol/pushes.h"

#include "standin/server/server.h"
#include "state/config/army_rows.h"
#include "state/split.h"

namespace qelt::server {
namespace {

constexpr int kName = 15, kTag = 3;

// Holds one row per report, player and kind of soldier. The rows of all parties lie with the
// player who owns the report, not with the players they tell of.
constexpr SavedTable kFightTroops{
    "fightTroops", [] {
        return NetTable::plain({superLongCol("report"), "uid", "soldier", "count", "hurt"});
    }};
constexpr SavedTable kFightHeroes{"fightHeroes", [] {
                                      return NetTable::plain({superLongCol("report"), "uid", "hero", "level", "exp"});
                                  }};

// The leader goes out as stored, and 0 stands for the first player of the side's list, so that
// list must have its leader in front.
void writeSide(Message& m, const FightRecord::Side& side) {
    m.add(0).addString(side.alliance, kName).addString(side.tag, kTag).add(side.leader);
    m.addString("", kName).add(0, side.hero, side.heroLevel, 0, side.heroExp);
}

void writeWho(Message& m, const std::vector<FightRecord::Who>& who) {
    m.add(Long(who.size()));
    for (const auto& w : who) {
        m.add(1, w.uid, 0).addString(w.name, kName).add(w.level, w.face, w.cell, w.power, w.lost);
    }
}

// A comparison level from -3 to 3, the same for the same report.
Long lead(Id report, int n) {
    // Steps of 5 modulo 7 visit all seven levels before one repeats. With 700 and n = 2 this is
    // (100 + 10) % 7 - 3 = 2. writeFightBody passes the fight's time here, not the report's id.
    return Long((report / 7 + n * 5) % 7) - 3;
}

std::string field(const std::vector<std::string>& f, std::size_t number) {
    // Numbers count from 1, as in the content comments. A missing field reads as empty text, which
    // atol turns into 0, so a short content still gives a fight.
    return number >= 1 && number <= f.size() ? f[number - 1] : "";
}

FightRecord::Who whoOf(Player& player) {
    // Power and losses stay 0 here; the caller fills them in. Level, face and cell are those of
    // the moment of reading, not of the fight.
    return {player.uid(), player.name(), player.level(), player.myinfo["face"], player.mycity["cid"]};
}

Player* named(Server& server, const std::string& name) {
    for (Player* p : server.players()) {
        if (p->name() == name) return p;
    }
    return nullptr;
}

// Each player whose figures were kept brings what they sent and lost, and each side the hero of its leader. Without
// figures the player's own side at least has the hero the player has.
void applyFigures(Player& player, Id report, FightRecord& r) {
    const Config& config = player.server.config;
    const NetTable& troops = player.table(kFightTroops);
    const NetTable& heroes = player.table(kFightHeroes);
    // One row in either table is enough to treat the report as a real fight, for both sides.
    const bool kept = bool(troops.findRow("report", report)) || bool(heroes.findRow("report", report));
    for (FightRecord::Side* side : {&r.A, &r.B}) {
        for (FightRecord::Who& who : side->who) {
            bool found = false;
            for (const ConstTableRow row : troops) {
                if (row["report"] != report || row["uid"] != who.uid) continue;
                // The first kept row of a player drops all the invented troops under that uid, the
                // defender's extra kinds 100 to 121 included, and the next line clears the
                // invented sums. Later rows only add, so this must not run again for the same
                // player. A player without kept troop rows keeps the invented ones.
                if (!found) std::erase_if(r.troops, [&](const FightRecord::Troops& t) { return t.uid == who.uid; });
                if (!found) who.power = who.lost = 0;
                found = true;
                const Count fighting = config.cfgSoldier[row["soldier"]].fighting;
                // The hurt count is given twice, as lost and as wounded, since in kept figures the
                // fallen are the wounded.
                r.troops.push_back({who.uid, row["soldier"], row["count"], row["hurt"], row["hurt"]});
                // Troop rows carry head counts, while a player's power and losses are weighted by
                // the soldier's fighting value: 100 sent and 20 hurt at a value of 3 add 300 and
                // 60.
                who.power += row["count"] * fighting;
                who.lost += row["hurt"] * fighting;
            }
        }
        if (side->who.empty()) continue;
        const Id leader = side->who.front().uid;
        if (kept) {
            // Cleared first, so that a leader who fought without a hero, and so has no hero row,
            // shows none instead of the invented one.
            side->hero = side->heroLevel = side->heroExp = 0;
            for (const ConstTableRow row : heroes) {
                if (row["report"] != report || row["uid"] != leader) continue;
                side->hero = row["hero"];
                side->heroLevel = row["level"];
                side->heroExp = row["exp"];
            }
        } else if (leader == player.uid()) {
            // Without kept figures the first hero's kind and level replace the invented ones, but
            // the experience set in fightOfRow stays. The other side's hero is left as invented.
            const bool any = player.heros.rowCount() > 0;
            side->hero = any ? Id(player.heros.row(1)["id"]) : 0;
            side->heroLevel = any ? Long(player.heros.row(1)["level"]) : 0;
        }
    }
}

}  // namespace

// Rows are appended, never replaced, and applyFigures adds up what it finds. Keeping the same
// report twice would double its numbers unless forgetFigures comes in between.
void keepFigures(Player& owner, Id report, const FightFigures& figures) {
    NetTable& troops = owner.table(kFightTroops);
    NetTable& heroes = owner.table(kFightHeroes);
    for (const FightFigures::Party& party : figures.parties) {
        for (const FightFigures::Troop& t : party.troops) {
            troops.append()
                .set("report", report)
                .set("uid", party.uid)
                .set("soldier", t.soldier)
                .set("count", t.count)
                .set("hurt", t.hurt);
        }
        // No row is written for a party without a hero; applyFigures reads that absence as no
        // hero.
        if (party.hero != 0) {
            heroes.append()
                .set("report", report)
                .set("uid", party.uid)
                .set("hero", party.hero)
                .set("level", party.heroLevel)
                .set("exp", party.heroExp);
        }
    }
}

void forgetFigures(Player& owner, Id report) {
    // Both tables must be cleared, because a row left in either one still marks the report as
    // having kept figures.
    for (NetTable* table : {&owner.table(kFightTroops), &owner.table(kFightHeroes)}) {
        table->removeRowsIf([&](ConstTableRow row) { return row["report"] == report; });
    }
}

void writeFightBody(Message& m, const FightRecord& r) {
    m.add(r.time, r.cell, r.type, r.result);
    writeSide(m, r.A);
    writeSide(m, r.B);
    writeWho(m, r.A.who);
    writeWho(m, r.B.who);
    m.add(Long(r.loot.size()));
    // Each list is preceded by its length, also when it is empty.
    for (const auto& l : r.loot) m.add(l.uid, l.kind, l.item, l.count);
    m.add(Long(r.troops.size()));
    for (const auto& t : r.troops) m.add(t.uid, t.soldier, t.power, t.lost, t.wounded);
    m.add(0);  // no NPC rows
    if (!r.comparable) {
        m.add(0);
    } else {
        m.add(1);
        // The comparison is invented from the fight's time alone, so writing the same record again
        // gives the same values.
        const Id seed = r.time;
        for (int side = 0; side < 2; ++side) {
            m.add(side == 0 ? r.A.heroLevel : r.B.heroLevel, SuperLong{0}, 0);
            // Alternating zeros and ones, with side B the opposite of side A: an even time gives A
            // 0 1 0 1 0 1 and B 1 0 1 0 1 0.
            for (int n = 0; n < 6; ++n) m.add(Long((seed + n + side) % 2));
            // Values from 1 to 10. A time of 100 gives side A 1, 4, 7, 10 and side B 3, 6, 9, 2.
            for (int n = 0; n < 4; ++n) m.add(Long((seed + n * 3 + side * 2) % 10 + 1));
        }
        for (int n = 0; n < 16; ++n) m.add(lead(seed, n));
        for (int n = 0; n < 4; ++n) m.add(0);
    }
    // The leading 1 or 0 tells whether three numbers follow. A defence of 12000 that lost 2600 is
    // written as 1, 12000, 2600, 9400.
    if (r.defenceLost > 0) {
        m.add(1, r.defenceBefore, r.defenceLost, r.defenceBefore - r.defenceLost);
    } else {
        m.add(0);
    }
    m.add(r.captured);
}

// Content: 1 the player attacked or 2 defended, then 1 success, 2 failure or 3 wiped out, the kind of target, and
// the other side's tag and name (fields 12 and 13 for a target, 6 and 7 for an attacker).
FightRecord fightOfRow(Player& player, Id report, std::string_view content, Seconds time) {
    const auto f = Split(std::string(content), "\\");
    // Whatever is not "2" counts as an attack, a missing field too.
    const bool attacked = field(f, 1) != "2";
    const std::string outcome = field(f, 2);
    FightRecord r{.time = time, .type = std::atol(field(f, 3).c_str())};
    const std::string tag = field(f, attacked ? 12 : 6), name = field(f, attacked ? 13 : 7);
    FightRecord::Who own = whoOf(player);
    Player* other = named(player.server, name);
    FightRecord::Who them =
        other ? whoOf(*other) : FightRecord::Who{.uid = 9000 + report % 100, .name = name, .level = 12, .face = 1003};
    if (!other) them.cell = own.cell + 640 * 3 + 5;
    // Head counts vary with the report's id, from 4000 to 6000 and from 3500 to 5100. Report 1234
    // gives 4000 + 1 * 250 = 4250 against 3500 + 4 * 400 = 5100.
    const Count mine = 4000 + report % 9 * 250, theirs = 3500 + report % 5 * 400;
    own.power = mine * 12;
    them.power = theirs * 12;
    // The outcome is told from the attacker's view, as fightContent writes it, so a defender has
    // won when it reads 2.
    const bool ownWin = attacked ? outcome == "1" : outcome == "2";
    // The winner loses a fifth, the loser half, at 12 power a head. With 4250 troops that is 850 *
    // 12 = 10200 for a win and 2125 * 12 = 25500 for a defeat.
    own.lost = (ownWin ? mine / 5 : mine / 2) * 12;
    them.lost = (ownWin ? theirs / 2 : theirs / 5) * 12;

    FightRecord::Side ownSide{.tag = player.myUnion.text("unionflag"), .hero = 1, .heroLevel = 14, .heroExp = 860};
    ownSide.alliance = player.myUnion.text("unionname");
    FightRecord::Side otherSide{.tag = tag, .hero = 2, .heroLevel = 11, .heroExp = 420};
    ownSide.who = {own};
    otherSide.who = {them};
    // Each side fields a few kinds: militia that fall to the last man in the front row, riflemen and
    // sharpshooters, railgunners, gun trucks and assault carriers, and an attacker's siege gun. The sums per player
    // are those of three kinds, halves, thirds and the rest.
    const auto troopsOf = [&](const FightRecord::Who& who, Count count, bool won, bool attacking) {
        // The smaller kinds are carved out of a half, a third and the rest, so the rows add up to
        // the count again. For 4800 attackers: 400 militia, 1800 and 600 from the half, 1200 from
        // the third, then 200, 400 carriers and 200 guns.
        const Count militia = count / 12, rail = count / 8, carriers = count / 12, gun = attacking ? count / 24 : 0;
        // Losses are carved the same way. A winning attacker with 4800 loses 400 + 360 + 120 + 0 +
        // 30 + 80 + 50 = 1040, which is 480 + 400 + 160.
        const Count railLost = won ? count / 40 : count / 16, carriersLost = won ? count / 60 : count / 24;
        const Count gunLost = attacking ? (won ? count / 96 : count / 48) : 0;
        r.troops.push_back({who.uid, 1, militia, militia, 0});
        r.troops.push_back(
            {who.uid, 12, count / 2 - rail, (won ? count / 10 : count / 4) - railLost, won ? count / 20 : count / 8});
        r.troops.push_back({who.uid, 16, rail, railLost, 0});
        // A winner's loss here is a twelfth less the militia, which comes to exactly 0. A larger
        // share of militia would make it negative.
        r.troops.push_back(
            {who.uid, 2, count / 3 - militia, (won ? count / 12 : count / 5) - militia, won ? count / 25 : count / 10});
        r.troops.push_back({who.uid, 22, count - count / 2 - count / 3 - carriers - gun,
                            (won ? count / 30 : count / 8) - carriersLost - gunLost, 0});
        r.troops.push_back({who.uid, 25, carriers, carriersLost, 0});
        if (attacking) r.troops.push_back({who.uid, 201, gun, gunLost, 0});
    };
    troopsOf(own, mine, ownWin, attacked);
    troopsOf(them, theirs, !ownWin, !attacked);
    // A rally: more attackers join the first, each with troops of their own.
    FightRecord::Side& attackers = attacked ? ownSide : otherSide;
    // This number includes the first attacker, so 3 brings in at most two joiners, and a missing
    // field none.
    const Long joined = std::atol(field(f, 4).c_str());
    const Id alliance = (attacked ? player : other ? *other : player).myUnion["unionid"];
    std::vector<Player*> joiners;
    for (Player* p : player.server.players()) {
        // Neighbours of the chosen alliance are gathered first and so take the places first. The
        // second loop skips that alliance, which keeps a player from joining twice.
        if (p != &player && p != other && p->isNeighbour() && p->myUnion["unionid"] == alliance) joiners.push_back(p);
    }
    // Then anyone else, but never an ally of the side they march on.
    const Id defenders = attacked ? (other ? Id(other->myUnion["unionid"]) : 0) : Id(player.myUnion["unionid"]);
    for (Player* p : player.server.players()) {
        // This name hides the head count declared above; here it is an alliance id.
        const Id theirs = p->myUnion["unionid"];
        // An id of 0 means no alliance, so two players without one do not count as allies.
        const bool ally = theirs != 0 && theirs == defenders;
        if (p != &player && p != other && p->isNeighbour() && theirs != alliance && !ally) joiners.push_back(p);
    }
    for (Player* p : joiners) {
        if (Long(attackers.who.size()) >= joined) break;
        FightRecord::Who extra = whoOf(*p);
        // Each joiner brings 700 more than the one before, as the list has grown by one: the first
        // 2200, the second 2900.
        const Count count = 1500 + Count(attackers.who.size()) * 700;
        extra.power = count * 12;
        extra.lost = count * 3;
        attackers.who.push_back(extra);
        // The equality is true when the attackers won, whichever side the player was on: an attack
        // that was won or a defence that was lost.
        troopsOf(extra, count, attacked == ownWin, true);
        r.loot.push_back({extra.uid, 5, 0, 4000 + count});
    }
    const FightRecord::Who& defender = attacked ? them : own;
    // The defender's further kinds have fixed numbers, which are not part of the power and losses
    // set above.
    r.troops.push_back({defender.uid, 100, 400, 120, 0});
    r.troops.push_back({defender.uid, 101, 300, 40, 20});
    r.troops.push_back({defender.uid, 111, 200, 60, 0});
    r.troops.push_back({defender.uid, 121, 60, 15, 0});
    r.cell = defender.cell;
    // Side A is always the attacker. The sides are copied here, so joiners have to be in the lists
    // before this.
    r.A = attacked ? ownSide : otherSide;
    r.B = attacked ? otherSide : ownSide;
    r.result = (attacked == ownWin) ? 1 : 2;
    // A won attack takes loot and damages the defence. After a failed one both defence numbers
    // stay 0, and the body says that nothing changed.
    if (r.result == 1) {
        const Id taker = r.A.who.front().uid;
        r.loot.insert(r.loot.end(), {{taker, 3, 0, 24000 + report % 7 * 1000},
                                     {taker, 5, 0, 31000},
                                     {taker, 6, 0, 8600},
                                     {taker, 2, 0, 5200},
                                     {taker, 4, 0, 1800},
                                     {taker, 1, 1003, 2}});
        r.defenceBefore = 12000;
        r.defenceLost = 2600;
    }
    // Has to come last: it searches the finished sides for players and must find all the invented
    // troops in order to drop them.
    applyFigures(player, report, r);
    return r;
}

}  // namespace qelt::server

namespace qelt::server {

// Content: role, result, then the scout's and the target's uid, office, tag, name, face and cell.
ScoutBody scoutBody(Player& player, Id report, std::string_view content, Seconds time) {
    const auto f = Split(std::string(content), "\\");
    // The target is looked up by name, not by the uid in the text. If it is found, its present
    // cell is used, otherwise the one written in field 14.
    Player* target = named(player.server, field(f, 12));
    const Id cell = target ? target->mycity["cid"] : std::atol(field(f, 14).c_str());
    ScoutBody body{.id = {report}, .time = time, .pos = cell, .result = 1};
    const auto party = [&](Player* p, const std::string& tag, const std::string& name) {
        // For an unknown target the tag and name from the text remain, with uid 0, a default face
        // and cell 0.
        return ScoutBody::Party{p ? p->uid() : 0,        0, tag, p ? p->name() : name, p ? p->myinfo["face"] : 1001,
                                p ? p->mycity["cid"] : 0};
    };
    body.scout = party(&player, player.myUnion.text("unionflag"), player.name());
    body.scouted = party(target, field(f, 11), field(f, 12));
    if (target && target->heros.rowCount() > 0) {
        const ConstTableRow hero = target->heros.row(1);
        body.heroName = hero.text("name");
        body.heroId = hero["id"];
        body.heroLevel = hero["level"];
    }

    if (target) {
        for (const ConstTableRow row : target->soliders) {
            // Every third report hides the numbers: the kinds are listed, but with a count of 0.
            if (row["count"] > 0) body.troops.push_back({row["soldierid"], report % 3 == 0 ? 0 : row["count"]});
        }
        for (const ConstTableRow row : target->myWall) {
            if (row["count"] > 0) body.walls.push_back({row["wallid"], row["count"]});
        }
        for (const ConstTableRow row : target->mybuilds) {
            // A kind that stands several times in the city is listed once, with the level of the
            // first row found.
            if (row["bid"] > 0 && std::ranges::none_of(body.buildings, [&](auto& b) { return b.id == row["bid"]; })) {
                body.buildings.push_back({row["bid"], row["level"]});
            }
        }
        for (const ConstTableRow row : target->myTec) body.research.push_back({row["tec_id"], row["lv"]});
        int n = 1;
        for (const Resource r : kCityResources) body.resources.push_back({n++, target->held(r)});
    }
    // The smaller of the two sizes is taken because resize would otherwise pad a short list with
    // empty entries.
    body.buildings.resize(std::min<std::size_t>(body.buildings.size(), 6));
    if (report % 2 == 0) body.items = {{1003, 2}, {1004, 1}};
    return body;
}

}  // namespace qelt::server

namespace qelt::server {

void pushFight(Player& player, Id report, std::string_view content) {
    Message body;
    // Goes through the same steps as a later reading, so keepFigures must have run for this player
    // first if the push is to show the real numbers.
    writeFightBody(body, fightOfRow(player, report, content, player.server.now()));
    player.push(kFightBodyPush, body.fields());  // after the uid
}

// Fields 1 to 3 tell the side, the outcome and the target; 4 the attackers; 6 and 7 the attacker, 12 and 13 the
// defender.
std::string fightContent(bool attacked, bool won, Long target, std::size_t attackers, const Player& attacker,
                         std::string_view defenderTag, std::string_view defenderName) {
    const Long outcome = attacked ? (won ? 1 : 2) : (won ? 2 : 1);
    // The empty fields 5 and 8 to 11 hold their places, so that tags and names land where
    // fightOfRow looks for them.
    return fmt::format("{}\\{}\\{}\\{}\\\\{}\\{}\\\\\\\\\\{}\\{}", attacked ? 1 : 2, outcome, target, attackers,
                       attacker.myUnion.text("unionflag"), attacker.name(), defenderTag, defenderName);
}

// The scout's uid, office, tag, name, face and cell, then the target's.
std::string scoutContent(bool scouted, Long result, const Player& scout, const Player& target) {
    // Each party takes six fields, the office always 0. The scout fills 3 to 8 and the target 9 to
    // 14, which is why scoutBody reads the target's tag, name and cell from 11, 12 and 14.
    const auto party = [](const Player& p) {
        return fmt::format("{}\\0\\{}\\{}\\{}\\{}", p.uid(), p.myUnion.text("unionflag"), p.name(), p.myinfo["face"],
                           p.mycity["cid"]);
    };
    return fmt::format("{}\\{}\\{}\\{}", scouted ? 1 : 2, result, party(scout), party(target));
}

}  // namespace qelt::server
