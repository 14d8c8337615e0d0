// What a new city and a grown city start with, and what the shop sells.
#include "standin/server/server.h"
#include "state/config/army_rows.h"
#include "state/config/city_rows.h"
#include "state/config/item_rows.h"
#include "state/rules/activities.h"
#include "state/tables/tables.h"

namespace qelt::server {
namespace {

constexpr Long kTutorialSkipped = -999;
constexpr Long kTutorialNew = 0;
constexpr Long kActionPoints = 100;
constexpr Long kFirmness = 1000;
constexpr Id kStarterCrate = 5101;
// What the tutorial's tasks have brought in by the headquarters' fourth level stays short of its wood, so that its
// lesson on making wood up from the bag has something to teach; a city that starts past the tutorial has had it all.
constexpr Long kTutorialWood = 200;
constexpr Long kWood = 10'000;

constexpr int kGrownLevel = 22;
constexpr int kGrownResearchLevel = 3;
constexpr int kGrownSoldierStep = 4;
constexpr int kGrownHeroes = 4;
constexpr int kGrownHeroLevel = 12;
constexpr int kGrownArmColour = 3;
constexpr int kGrownGem = 8012;

// Cities stand in rows, a short march apart.
Id homeCell(Server& server) {
    constexpr Long kWorldWidth = 640, kCorner = 200, kPerRow = 4, kGap = 6;
    const Long place = server.nextId("cities") - 1;
    const Long x = kCorner + place % kPerRow * kGap + server.random.between(0, 2);
    const Long y = kCorner + place / kPerRow * kGap + server.random.between(0, 2);
    return x + y * kWorldWidth + 1;
}

// On the first free plot of its kind, if one is open.
void place(Player& p, int bid, int level) {
    const Config& config = p.server.config;
    for (const int pos : config.plotOrder(bid)) {
        const PlotRow& plot = config.cfgPos[pos];
        if (plot.type != config.cfgBuilding[bid].type || plot.lv > p.level() || p.mybuilds.findRow("pos", pos))
            continue;
        return p.setBuilding(pos, bid, level);
    }
}

void foundCity(Player& p) {
    const Seconds now = p.server.now();
    const std::string name = fmt::format("Lord{}", p.uid());
    p.myinfo.set("name", name)
        .set("face", 1)
        .set("born", now)
        .set("newbie", p.server.options().tutorial ? kTutorialNew : kTutorialSkipped)
        .set("npclevel", 1);
    p.myinfo.set("MaxActive", kActionPoints).set("NowActive", kActionPoints).set("ActiveTime", now);
    p.myinfo.set("MaxCityFirmness", kFirmness).set("CityFirmnessByTime", kFirmness).set("LastCityFirmnessTime", now);
    p.mycity.set("name", name).set("cid", homeCell(p.server));
    p.mygifts.set("checkDay", 1);

    const bool tutorial = p.server.options().tutorial;
    p.myinfo.set("gold", 500);
    p.mycity.set("stone", 5000).set("wood", tutorial ? kTutorialWood : kWood).set("iron", 2000);
    p.mycity.set("food", 10'000).set("silver", 2000);
    // The tutorial opens it, and finds in it the wood for that lesson.
    if (tutorial) p.addItem(kStarterCrate, 1);
    // These stand from the start, locked until the headquarters reaches their plot's level.
    for (const PlotRow& plot : p.server.config.cfgPos) {
        if (plot.bid != 0) p.setBuilding(plot.pos, plot.bid, 1);
    }
    place(p, building::Farm, 1);
}

// One of every kind, and more of those that a city has several of. A few plots stay free to build on.
void growBuildings(Player& p) {
    constexpr int kMostOfAKind = 3;
    const auto& kinds = p.server.config.cfgBuilding;
    const auto levelFor = [&](int bid, int lag) {
        if (bid == building::Headquarters) return kGrownLevel;
        return std::min(kinds[bid].maxlevel, kGrownLevel - lag - p.server.random.between(1, 3));
    };
    for (const auto built : p.mybuilds) built.set("level", levelFor(built["bid"], 0));
    for (int round = 0; round < kMostOfAKind; ++round) {
        for (const BuildingRow& kind : kinds) {
            if (kind.removeable && round < kind.maxcount) place(p, kind.bid, levelFor(kind.bid, 4 * round));
        }
    }
}

void growResearch(Player& p) {
    for (const TecRow& tec : p.server.config.cfgTec) {
        p.myTec.upsert("tec_id", tec.tec_id).set("lv", std::min(tec.lv_limit, kGrownResearchLevel));
    }
}

void growArmy(Player& p) {
    for (const SoldierRow& soldier : p.server.config.cfgSoldier) {
        if (!soldier.canBuild || soldier.step > kGrownSoldierStep) continue;
        const bool marches = p.server.config.cfgSoldierIndex.contains(soldier.soldierid);
        p.addSoldiers(soldier.soldierid, (marches ? 2400 : 120) / std::max(soldier.step, 1));
        if (soldier.step <= 2) p.soliders.findRow("soldierid", soldier.soldierid).set("hurtcount", 60);
    }
}

// The first hero wears one piece for each slot; the rest lies in the warehouse.
void growHeroes(Player& p) {
    const Config& config = p.server.config;
    for (const HeroRow& kind : config.cfgHero) {
        if (p.heros.rowCount() < kGrownHeroes) p.addHero(kind.heroid, kGrownHeroLevel - 2 * p.heros.rowCount());
    }
    if (p.heros.empty()) return;
    const TableRow first = p.heros.row(1);
    for (const ArmRow& kind : config.cfgArms) {
        if (kind.color != kGrownArmColour || kind.level > kGrownHeroLevel) continue;
        const TableRow arm = p.addEquipment(kind.id);
        const std::string slot = fmt::format("arms{}", kind.place);
        if (!p.heros.getColIndex(slot) || first[slot] != 0) continue;
        first.set(slot, arm["tid"]);
        arm.set("heroid", first["hid"]);
    }
    // A piece for each slot that the first hero is not yet high enough to wear.
    for (const ArmRow& kind : config.cfgArms) {
        if (kind.color == kGrownArmColour - 1 && kind.level > kGrownHeroLevel &&
            kind.level <= 2 * kGrownHeroLevel + 1) {
            p.addEquipment(kind.id);
        }
    }
    // PvE points: one a level, of which a few are spent.
    for (const auto hero : p.heros) hero.set("PVETotle", hero["level"]).set("PVEAct", 2).set("PVEDfc", 1);
    for (const CrystalRow& kind : config.cfgCrystal) {
        if (p.myCrystals.rowCount() < 6) p.addCrystal(kind.id);
    }
    // The first hero also has an alloy in its weapon, two crystals and two skills.
    if (config.cfgGems.contains(kGrownGem)) p.myArms.findRow("tid", first["arms1"]).set("gem1", kGrownGem);
    for (int slot = 1; slot <= 2 && slot <= p.myCrystals.rowCount(); ++slot) {
        const TableRow crystal = p.myCrystals.row(slot).set("heroid", first["hid"]).set("pos", slot);
        first.set(fmt::format("tools{}", slot), crystal["cid"]);
    }
    NetTable skills = tables::heroSkills();
    skills.upsert("sid", 11).set("level", 3);
    skills.upsert("sid", 12).set("level", 1);
    first.nested("skills") = skills;
}

void growCity(Player& p) {
    p.myinfo.set("gold", 50'000).set("npclevel", 8).set("vip", 3).set("vippoint", 500).set("newbie", kTutorialSkipped);
    p.mycity.set("stone", 4'200'000).set("wood", 8'600'000).set("iron", 1'900'000).set("food", 9'400'000);
    p.mycity.set("silver", 1'200'000);
    growBuildings(p);
    growResearch(p);
    growArmy(p);
    growHeroes(p);
    // What vanished at a lower headquarters level, the newcomer's teleport among them, is gone.
    for (const PropRow& item : p.server.config.cfgProp) {
        if (isMissingLetter(item.id)) continue;
        const Count count = p.server.random.between(2, 12);
        if (item.vanish == 0 || p.level() < item.vanish) p.addItem(item.id, count);
    }
}

// Each group starts at its first task.
void assignFirstTasks(Player& p) {
    const Database& db = p.server.db;
    int group = 0;
    for (const char* column : {"builds", "tec", "heros", "others"}) {
        const auto first = db.fetchLong("select taskid from cfg_basetask where type = ? order by `order`", {++group});
        p.myTasks.set(column, first.value_or(0));
    }
    p.myTasks.set("recommendTask", p.myTasks["builds"]);
}

}  // namespace

void city(Server& server) {
    server.onSeed(City::New, foundCity);
    server.onSeed(City::New, assignFirstTasks);
    server.onSeed(City::Grown, growCity);
    for (const PropRow& item : server.config.cfgProp) {
        if (item.value > 0) server.mallPrices.append().set("id", item.id).set("price", item.value);
    }
}

}  // namespace qelt::server
