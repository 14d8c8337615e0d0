// The zombies around the player's city: the list, giving one up for another, and a hero's fight against one.
// A fight is worked out here whole, turn by turn, and the client plays it back.
#include "protocol/city.h"
#include "protocol/heroes.h"
#include "protocol/pushes.h"
#include "standin/server/features/fight_bodies.h"
#include "standin/server/server.h"
#include "state/config/army_rows.h"
#include "state/config/item_rows.h"
#include "state/rules/effects.h"
#include "state/rules/zombie_field.h"
#include "state/tables/tables.h"

namespace qelt::server {
namespace {

using namespace zombie_field;

constexpr SavedTable kZombies{"cityZombies", tables::myZombie};
constexpr Long kChanged = 2, kGone = 1;  // the push's actions
constexpr int kShown = 12;               // the field is topped up to so many; ids 6, 7 and 8 are the tutorial's
constexpr int kKinds = 5;
constexpr int kMostTurns = 12;
constexpr Seconds kCoolDownPerFight = 1800;
constexpr Long kLeastHealthToFight = 20;
constexpr int kLevelsAboveHero = 5;  // a zombie this far above a hero is too strong for it
constexpr Code kFightLockedCode = 134, kHeroBusy = 135;
constexpr Id kExpBonusEffect = 7;
constexpr Long kZombieDropSource = 19;  // what the drop push names as its source
constexpr Long kHeroReport = 211;
constexpr Long kTutorialDone = 999;

// The special attack columns; the first that is set names the zombie's.
constexpr std::array kSpecials{"mz", "sb", "bj", "kb", "hg"};

// While its tutorial runs, a city's first three zombies are the ones that it sends a new hero against: they are of
// level 1, and each falls to the hero's first blow. A new city's tutorial runs from step 0, before it has saved a
// step, and the field may be grown then; a skipped tutorial's step is below 0.
bool isTutorials(Player& p, Id id) {
    const Long step = p.myinfo["newbie"];
    return id >= 6 && id <= 8 && step >= 0 && step != kTutorialDone;
}

int zombieLevel(Player& p, Id id) {
    if (isTutorials(p, id)) return 1;
    const int base = std::max(p.level() / 4, 1);
    return base + int((id * 7) % 11);
}

std::string rewardsOf(Player& p, Random& random, int level, int kind) {
    const Config& config = p.server.config;
    std::string rewards = fmt::format("9^0^{}|{}^0^{}", 40 + 15 * level, random.between(2, 6), 2000 * level);
    if (random.between(1, 2) == 1) rewards += fmt::format("|7^0^{}", 5 * random.between(1, 4));
    if (!config.cfgProp.empty()) {
        auto item = config.cfgProp.begin();
        std::advance(item, random.between(0, int(config.cfgProp.size()) - 1));
        rewards += fmt::format("|1^{}^1", item->id);
    }
    if (kind == kKinds && !config.cfgCrystal.empty()) rewards += fmt::format("|15^{}^1", config.cfgCrystal.begin()->id);
    return rewards;
}

// A new zombie on the row. Its looks follow from its id and how many zombies the player has had, so that the other
// features' use of the server's random numbers doesn't change them.
void grow(Player& p, TableRow zombie, Seconds since) {
    const auto seed = std::uint64_t(zombie["id"]) * 7919 + std::uint64_t(++p.number("zombies.grown"));
    Random random(seed);
    const int level = zombieLevel(p, zombie["id"]);
    const int kind = random.between(1, kKinds);
    const int star = std::min(1 + level / 4 + random.between(0, 1), 5);
    zombie.set("time", since).set("level", level).set("star", star).set("info", kind).set("type", 1);
    const Long health = isTutorials(p, zombie["id"]) ? 60 : 120 + 40 * level;
    zombie.set("hp", health).set("total", health);
    zombie.set("att", 14 + 5 * level).set("def", 6 + 3 * level);
    for (const char* special : kSpecials) zombie.set(special, 0);
    zombie.set(kSpecials[std::size_t(kind - 1)], 4 * level + 10);
    zombie.set("hk", 0).set("mg", 0);
    zombie.set("show", rewardsOf(p, random, level, kind));
}

NetTable& zombiesOf(Player& p) {
    NetTable& zombies = p.table(kZombies);
    const bool fresh = zombies.empty() && p.number("zombies.seeded") == 0;
    if (fresh) p.number("zombies.seeded") = 1;
    while (zombies.rowCount() < kShown) {
        const Id id = fresh ? zombies.rowCount() + 1 : kShown + (++p.number("zombies.next"));
        grow(p, zombies.upsert("id", id), 0);
    }
    return zombies;
}

Message zombiePush(Player& p, Long action, ConstTableRow zombie) {
    return Message(kZombiePush, p.uid(), action).addRow(zombie);
}

void listZombies(Request& r) {
    const NetTable& zombies = zombiesOf(r.player);
    NetTable shown = tables::myZombie();
    for (const auto zombie : zombies) {
        if (shown.rowCount() < kMostZombies) shown.append().assign(zombie);
    }
    r.ok(ZombiesListed{r.player.number("zombies.coolDown")}, Message().addRows(shown).fields());
}

void giveUp(Request& r, const ReplaceZombie& a) {
    const Id id = a.zombie;
    const TableRow zombie = r.player.table(kZombies).findRow("id", id);
    require(zombie);
    require(!giveUpLockLeft(zombie["time"], r.server.now()));
    grow(r.player, zombie, r.server.now());
    r.player.send(zombiePush(r.player, kChanged, zombie));
    r.ok();
}

struct Side {
    Long health = 0;
    Long attack = 0;
    Long defence = 0;
    Long special = 0;  // the attribute attack's strength
};

Side heroSide(Player& p, ConstTableRow hero, Long health) {
    const HeroRow& kind = p.server.config.cfgHero[hero["id"]];
    const Long level = hero["level"];
    const auto grown = [&](int base, int growth) { return base + growth * (level - 1) / 10; };
    return {health, grown(kind.atk, kind.atkadd) + hero["PVEAct"], grown(kind.def, kind.defadd) + hero["PVEDfc"],
            grown(std::max({kind.shoot, kind.fire, kind.ddouble, kind.double_, kind.miss}), 5)};
}

Side zombieSide(ConstTableRow zombie) {
    Long special = 0;
    for (const char* column : kSpecials) special = std::max(special, zombie[column]);
    return {zombie["hp"], zombie["att"], zombie["def"], special};
}

// One side's blow: whether it hit, whether with its attribute, and its three parts.
struct Blow {
    Long hit = 0, attribute = 0, normal = 0, attributeDamage = 0, power = 0;
    Long total() const { return normal + attributeDamage + power; }
};

// `scale` is in percent: a hero's health is counted in far fewer points than a zombie's.
Blow strike(Random& random, const Side& by, const Side& on, int hitChance, Long scale) {
    Blow blow;
    if (random.between(1, 100) > hitChance) return blow;
    blow.hit = 1;
    blow.normal = std::max<Long>(by.attack - on.defence / 2, 5) * random.between(80, 120) * scale / 10000;
    blow.attribute = random.between(1, 100) <= 30 ? 1 : 0;
    if (blow.attribute == 1) blow.attributeDamage = by.special * scale / 200;
    blow.power = random.between(0, int(std::max<Long>(by.attack * scale / 1000, 1)));
    return blow;
}

struct Fight {
    std::vector<ZombieTurn> turns;
    Side hero, zombie;
    bool won = false;
};

Fight fight(Random& random, Side hero, Side zombie, bool firstBlowKills) {
    Fight f{.hero = hero, .zombie = zombie};
    for (int turn = 1; turn <= kMostTurns && f.hero.health > 0 && f.zombie.health > 0; ++turn) {
        Blow mine = strike(random, f.hero, f.zombie, firstBlowKills ? 100 : 85, 180);
        if (firstBlowKills) mine.normal = std::max(mine.normal, f.zombie.health - mine.attributeDamage - mine.power);
        const Long zombieLeft = std::max<Long>(f.zombie.health - mine.total(), 0);
        const Blow theirs = zombieLeft > 0 ? strike(random, f.zombie, f.hero, 70, 30) : Blow{};
        const Long heroLeft = std::max<Long>(f.hero.health - theirs.total(), 0);
        f.turns.push_back({turn, f.hero.health, f.zombie.health, mine.hit, mine.attribute, mine.normal,
                           mine.attributeDamage, mine.power, theirs.hit, theirs.attribute, theirs.normal,
                           theirs.attributeDamage, theirs.power, heroLeft, zombieLeft});
        f.hero.health = heroLeft;
        f.zombie.health = zombieLeft;
    }
    f.won = f.zombie.health <= 0;
    // The closing row starts where the last turn ended.
    f.turns.push_back({.r_blood = f.hero.health,
                       .b_blood = f.zombie.health,
                       .r_e_blood = f.hero.health,
                       .b_e_blood = f.zombie.health});
    return f;
}

// Raises the hero's level as far as its experience reaches; the experience counts within the level.
void addExperience(Player& p, TableRow hero, Count gained) {
    const int star = p.server.config.cfgHero[hero["id"]].star;
    Long level = hero["level"], exp = hero["heroexp"] + gained;
    while (const HeroLevelRow* next = p.server.config.cfgHeroUp.find(star, int(level + 1))) {
        if (exp < next->levelupexp) break;
        exp -= next->levelupexp;
        ++level;
    }
    hero.set("level", level).set("heroexp", exp);
}

// The hero report's fields: the zombie's level and kind, the result, what the hero brought back (his experience
// included) and the hero, with his level after the fight.
std::string heroReport(ConstTableRow zombie, ConstTableRow hero, bool won, const std::vector<Gift>& drops) {
    std::string award;
    for (const Gift& g : drops)
        award += fmt::format("{}{}^{}^{}", award.empty() ? "" : "|", int(g.kind), g.id, g.count);
    return fmt::format(R"(\{}\\{}\\\{}\{}\\{}\{})", zombie["level"], zombie["info"], won ? 1 : 2, award, hero["id"],
                       hero["level"]);
}

void fightZombie(Request& r, const CityZombieFight& a) {
    const Id id = a.zombie, hid = a.hid;
    Player& p = r.player;
    const Seconds now = r.server.now();
    const TableRow zombie = zombiesOf(p).findRow("id", id);
    const TableRow hero = p.heros.findRow("hid", hid);
    require(zombie && hero);
    require(hero["status"] == 0, kHeroBusy);
    Long& coolDown = p.number("zombies.coolDown");
    require(!fightLocked(coolDown, now), kFightLockedCode);
    const Health health{hero["PVEHpMax"], hero["PVEHpNow"], hero["PVEHpTime"]};
    const Count before = healthAt(health, now);
    require(before >= kLeastHealthToFight && hero["level"] + kLevelsAboveHero >= zombie["level"], kTooWeak);

    const auto seed =
        std::uint64_t(id) * 104729 + std::uint64_t(hid) * 31 + std::uint64_t(++p.number("zombies.fights"));
    Random random(seed);
    const Fight f = fight(random, heroSide(p, hero, before), zombieSide(zombie), isTutorials(p, id));
    std::vector<Gift> drops = giftPack(zombie.text("show"));
    Count exp = 0;
    for (const Gift& gift : drops) {
        if (gift.kind == GiftKind::HeroExp) exp += gift.count;
    }
    exp = exp * (1000 + p.effect(kExpBonusEffect)) / 1000;
    if (!f.won) {
        exp /= 5;
        drops.clear();
    }
    std::erase_if(drops, [](const Gift& gift) { return gift.kind == GiftKind::HeroExp; });
    if (exp > 0) drops.push_back({GiftKind::HeroExp, 0, exp});

    addExperience(p, hero, exp);
    hero.set("PVEHpNow", f.hero.health).set("PVEHpTime", now);
    coolDown = std::max(coolDown, now) + kCoolDownPerFight;

    ZombieFought fought{id,
                        f.zombie.health,
                        f.won ? ZombieFightOutcome::Won : ZombieFightOutcome::Lost,
                        hid,
                        exp,
                        hero["level"],
                        hero["heroexp"],
                        coolDown,
                        f.turns,
                        {},
                        {hero["PVEHpMax"], hero["PVEHpNow"], hero["PVEHpTime"]}};
    for (const Gift& gift : drops) fought.drops.push_back({gift.kind, gift.id, gift.count});
    r.ok(fought);

    writeReport(p, kHeroReport, heroReport(zombie, hero, f.won, drops));
    if (f.won) {
        p.push(kZombiePush, kGone, id);
        p.table(kZombies).removeRow("id", id);
    }
    // Experience travels in the hero's push; what the drop push says of it is only shown.
    std::vector<Gift> given = drops;
    std::erase_if(given, [](const Gift& gift) { return gift.kind == GiftKind::HeroExp; });
    if (!given.empty()) p.grant(given, kZombieDropSource);
}

}  // namespace

void zombies(Server& server) {
    server.on(kCityZombies, listZombies);
    server.on(kReplaceZombie, giveUp);
    server.on(kCityZombieFight, fightZombie);
    server.command("set college", [](Command& c) {
        c.player().mybuilds.findRow("bid", building::WarCollege).set("level", c.number());
    });
    server.command("set zombie-cd",
                   [](Command& c) { c.player().number("zombies.coolDown") = c.player().server.now() + c.number(); });
}

}  // namespace qelt::server
