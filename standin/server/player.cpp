/*
 * Changes a player's tables for gains and costs, and derives effects, power and level from them.
 * Gifts and costs end in small adders that keep amounts from falling below 0, and messages leave
 * through the session, if there is one. The adders don't recompute what is derived: after
 * soldiers, buildings or boosts change, `myeffect` and the stored power are out of date until
 * `refresh` or `power` runs.
 */
#include "standin/server/player.h"

#include "native/map_content.h"
#include "protocol/pushes.h"
#include "standin/server/server.h"
#include "standin/server/session.h"
#include "state/config/army_rows.h"
#include "state/config/city_rows.h"
#include "state/rules/equipment_power.h"
#include "state/user_event.h"

namespace qelt::server {
namespace {

constexpr Long kHeroHealth = 100;
constexpr Long kEffectGiftScale = 10'000;  // an effect gift's id is this times the effect, plus the amount

bool isWallUnit(const SoldierRow& soldier) {
    return soldier.type >= 10 && soldier.type <= 19;
}

// Returns the new amount. Taking 50 from 30 leaves 0, not -20, so a caller that must not take too
// much has to check beforehand, as `charge` does.
Count addClamped(TableRow row, std::string_view column, Count amount) {
    return row.set(column, std::max<Count>(0, row[column] + amount))[column];
}

Count soldierPower(const Config& config, Id soldier, Count count) {
    return count * config.cfgSoldier[soldier].fighting;
}

// Soldiers on the march count as well as those at home, so sending them out doesn't lower the
// power.
Count armyPower(Player& player) {
    const Config& config = player.server.config;
    Count power = 0;
    for (const auto row : player.soliders) power += soldierPower(config, row["soldierid"], row["count"]);
    for (const auto march : player.myTroops) {
        if (march.as<MarchType>("type") == MarchType::Transport) continue;  // its columns hold goods
        for (const auto& [soldier, column] : config.cfgSoldierIndex) {
            // Each kind of soldier has its own column in the march table; entries of the index
            // that name no column there are skipped.
            if (soldier > 0 && player.myTroops.getColIndex(column))
                power += soldierPower(config, soldier, march[column]);
        }
    }
    return power;
}

// Writes each hero's power as well as returning the sum. The first loop sets it from the level,
// wiping the previous result, and the second adds the equipment. In the other order the equipment
// would be lost, and without the first loop it would pile up with every call.
Count refreshHeroPower(Player& player) {
    const Config& config = player.server.config;
    for (const auto hero : player.heros) {
        const HeroLevelRow* level = config.cfgHeroUp.find(config.cfgHero[hero["id"]].star, hero["level"]);
        hero.set("power", level ? level->power : 0);
    }
    for (const auto arm : player.myArms) {
        player.heros.findRow("hid", arm["heroid"]).add("power", equipmentPower(config, arm));
    }
    return player.heros.sum("power");
}

}  // namespace

// Several plots may hold the same building, and the highest counts. Without one the level is 0.
int Player::buildLevel(Id building) const {
    Long level = 0;
    for (const auto row : mybuilds) {
        if (row["bid"] == building) level = std::max(level, row["level"]);
    }
    return int(level);
}

void Player::refresh() {
    Server::Effects effects;
    const auto addBonuses = [&](const auto& bonuses) {
        for (const Bonus& bonus : bonuses) {
            // Id 0 marks a bonus that isn't used, and must not become an effect of its own.
            if (bonus.id != 0) effects[bonus.id] += bonus.value;
        }
    };
    // A level's bonuses replace those of the level before.
    for (const auto row : mybuilds) {
        const int building = row["bid"], top = row["level"];
        // A building at level 3 gives the bonuses of level 3 alone, while `powerParts` sums the
        // power of levels 1 to 3.
        if (top > 0) addBonuses(server.config.cfgBuildingUp[building][top].bonuses());
    }
    for (const auto row : myTec) {
        const int tec = row["tec_id"], top = row["lv"];
        if (top > 0) addBonuses(server.config.cfgTecLv[tecLevelId(tec, top)].bonuses());
    }
    for (const auto boost : myplus) effects[boost["id"]] += boost["param"];
    for (const auto& hook : server.hooks().effects) hook(*this, effects);

    // An effect that has ended keeps its row, at 0: the client never deletes one.
    for (const auto row : myeffect) effects.try_emplace(row["id"], 0);
    myeffect.delRows();
    for (const auto& [id, value] : effects) myeffect.append().set("id", id).set("param", value);
    myinfo.set("power", powerParts().total()).set("level", level());
}

// A level's power comes on top of those before it.
PowerParts Player::powerParts() {
    const Config& config = server.config;
    PowerParts power{.heroes = refreshHeroPower(*this), .soldiers = armyPower(*this)};
    for (const auto row : myWall) power.defences += soldierPower(config, row["wallid"], row["count"]);
    for (const auto row : mybuilds) {
        const int building = row["bid"], top = row["level"];
        // If levels 1 to 3 have the powers 10, 20 and 40, a building at level 3 counts 70.
        for (int level = 1; level <= top; ++level) power.buildings += config.cfgBuildingUp[building][level].power;
    }
    for (const auto row : myTec) {
        const int tec = row["tec_id"], top = row["lv"];
        for (int level = 1; level <= top; ++level) power.research += config.cfgTecLv[tecLevelId(tec, level)].fight;
    }
    return power;
}

// Recomputes everything derived, the rows of `myeffect` included, so rows of that table shouldn't
// be held across a call.
Count Player::power() {
    refresh();
    return myinfo["power"];
}

Count Player::held(Resource resource) const {
    return (resource == Resource::Gold ? myinfo : mycity)[columnOf(resource)];
}

void Player::add(Resource resource, Count amount) {
    addClamped((resource == Resource::Gold ? myinfo : mycity).row(1), columnOf(resource), amount);
}

// An item that runs out loses its row, so no row stays at 0. Id 0 stands for no item and is
// ignored, which lets `charge` pass on a cost without one.
void Player::addItem(Id item, Count count) {
    if (item > 0 && addClamped(mytools.upsert("tid", item), "count", count) == 0) mytools.removeRow("tid", item);
}

// Returns how many there are now. Unlike an item's, the row stays when the count falls to 0.
Count Player::addSoldiers(Id soldier, Count count) {
    const bool wall = isWallUnit(server.config.cfgSoldier[soldier]);
    return addClamped(wall ? myWall.upsert("wallid", soldier) : soliders.upsert("soldierid", soldier), "count", count);
}

void Player::addHeroExperience(Id hid, Count experience) {
    const Config& config = server.config;
    const TableRow hero = heros.findRow("hid", hid);
    require(bool(hero));
    const int star = config.cfgHero[hero["id"]].star;
    Count exp = hero["heroexp"] + experience;
    int level = hero.as<int>("level");
    // `levelupexp` is what reaching that level costs, and `heroexp` keeps only the rest. If the
    // next two levels cost 100 and 200, a hero with 350 rises twice and keeps 50. At the highest
    // level `find` gives null, and further experience just adds up.
    while (const HeroLevelRow* next = config.cfgHeroUp.find(star, level + 1)) {
        if (exp < next->levelupexp) break;
        exp -= next->levelupexp;
        ++level;
    }
    hero.set("heroexp", exp).set("level", level);
    // Must come before the message is built, as it is what brings `hero["power"]` up to date for
    // the new level.
    const Count lord = power();
    send(userEvent(UserEvent::HeroExp, {hid, experience, level, exp, hero["power"], lord}));
}

TableRow Player::addHero(Id kind, int level) {
    const HeroLevelRow* reached = server.config.cfgHeroUp.find(server.config.cfgHero[kind].star, level);
    const TableRow hero = heros.upsert("hid", server.nextId("heroes"));
    // No name of its own: the client shows its kind's, in the player's language.
    hero.set("name", "");
    hero.set("id", kind).set("level", level).set("heroexp", reached ? reached->levelupexp : 0);
    return hero.set("PVEHpMax", kHeroHealth).set("PVEHpNow", kHeroHealth).set("PVEHpTime", server.now());
}

TableRow Player::addEquipment(Id kind) {
    return myArms.upsert("tid", server.nextId("equipment")).set("aid", kind);
}

TableRow Player::addCrystal(Id kind) {
    return myCrystals.upsert("cid", server.nextId("crystals")).set("id", kind).set("level", 1);
}

// The plot is the key, so a building put where another stands replaces it.
void Player::setBuilding(Long plot, Id building, int level) {
    mybuilds.upsert("pos", plot).set("bid", building).set("level", level).set("state", 0);
    if (server.config.cfgPos[plot].lv > 0) myLocks.upsert("pos", plot);
}

void Player::addBoost(Id id, Long amount, Seconds duration) {
    const TableRow boost = myplus.upsert("id", id);
    // A boost that has ended, or is new, starts from now; one still running is extended. With 600
    // seconds left, another 3600 make 4200. The amount is replaced either way, for the time that
    // was left too.
    if (boost["end"] <= server.now()) boost.set("start", server.now()).set("end", server.now());
    boost.set("param", amount).add("end", duration);
}

// Everything is checked before anything is taken, so a refusal leaves the player as before. The
// order of the checks decides the code: a player short of both gold and stone is told of the gold.
void Player::charge(const Cost& cost) {
    // In the order of `kCityResources`, as the loops below pair the two by index.
    const std::array amounts{cost.stone, cost.wood, cost.iron, cost.food, cost.silver};
    // A negative amount can only come from a count that the client made up.
    require(std::min({*std::min_element(amounts.begin(), amounts.end()), cost.gold, cost.itemCount}) >= 0);
    require(held(Resource::Gold) >= cost.gold, code::kNoGold);
    for (std::size_t i = 0; i < amounts.size(); ++i) require(held(kCityResources[i]) >= amounts[i], code::kNoResources);
    require(cost.item == 0 || itemCount(cost.item) >= cost.itemCount, code::kNoItem);

    add(Resource::Gold, -cost.gold);
    number("goldSpent") += cost.gold;  // for the events that reward spending
    for (std::size_t i = 0; i < amounts.size(); ++i) add(kCityResources[i], -amounts[i]);
    addItem(cost.item, -cost.itemCount);
}

// Returns what the player holds afterwards where the gift adds to an amount, the number given for
// crystals and equipment, and 0 for the rest.
Count Player::give(const Gift& gift) {
    switch (gift.kind) {
        case GiftKind::Item: addItem(gift.id, gift.count); return itemCount(gift.id);
        case GiftKind::Stone:
        case GiftKind::Wood:
        case GiftKind::Iron:
        case GiftKind::Food:
        case GiftKind::Silver:
        // The cast relies on both enums giving these kinds the same values.
        case GiftKind::Gold: add(Resource(gift.kind), gift.count); return held(Resource(gift.kind));
        case GiftKind::Soldier: return addSoldiers(gift.id, gift.count);
        case GiftKind::UnionContribution: return addClamped(myUnion.row(1), "unionpoint", gift.count);
        case GiftKind::VipPoints: return addVipPoints(gift.count);
        case GiftKind::Crystal:
            for (Count i = 0; i < gift.count; ++i) addCrystal(gift.id);
            return gift.count;
        case GiftKind::Equipment:
            for (Count i = 0; i < gift.count; ++i) addEquipment(gift.id);
            return gift.count;
        // Id 120050 is effect 12 with an amount of 50, and the count is its duration in seconds.
        case GiftKind::Effect: addBoost(gift.id / kEffectGiftScale, gift.id % kEffectGiftScale, gift.count); return 0;
        default: return 0;  // shown as a reward, kept nowhere
    }
}

// Enough points raise the level to the highest whose `point` they reach; none is ever lost.
Count Player::addVipPoints(Count amount) {
    const Count points = addClamped(myinfo.row(1), "vippoint", amount);
    const auto reached = server.db.fetchLong("select max(vip) from cfg_vip where point <= ?", {points});
    // Compared with the present level, so that a VIP level higher than the points would give is
    // kept.
    if (reached && *reached > myinfo["vip"]) myinfo.set("vip", *reached);
    return points;
}

void Player::grant(const std::vector<Gift>& gifts, Long source, Long parameter) {
    Dropped drop{DropSource(source), parameter, {}};
    // Given one after another, each with the total it led to: with 10 of an item held, gifts of 3
    // and 4 report 13 and 17. The push goes out once, after all are given.
    for (const Gift& gift : gifts) drop.gifts.push_back({{gift.kind, gift.id, gift.count}, give(gift)});
    push(kDropPush, drop);
}

bool Player::isOnline() const {
    const auto session = _session.lock();
    return session && !session->isClosed();
}

// Without a session the message is dropped, not kept for later; the next login's load shows the
// state instead.
void Player::send(Message message) {
    if (const auto session = _session.lock()) session->send(std::move(message));
}

// Only builds the message. Parameters that the caller leaves out are 0.
Message Player::userEvent(UserEvent kind, std::array<Long, 8> params) const {
    return encode(kUserEventPush, uid(), PlayerEvent{kind, params});
}

// Each name has its own series, which rises with every call even within one second: two calls at
// 100 give 100 and 101. If the last was 105 and the clock says 100, the next is 106.
Seconds Player::stamp(std::string_view name) {
    Long& last = number(fmt::format("stamp.{}", name));
    return last = std::max(last + 1, server.now());
}

}  // namespace qelt::server
