// Dressing heroes, healing them with an item and bringing the dead back.
#include "state/rules/heroes.h"
#include "protocol/heroes.h"
#include "protocol/pushes.h"
#include "standin/server/server.h"
#include "standin/server/world/realm.h"
#include "state/action_codes.h"
#include "state/config/army_rows.h"
#include "state/config/item_rows.h"
#include "state/tables/tables.h"

namespace qelt::server {
namespace {

// Answers the player's requests about heroes: worn pieces, health, attribute points, offices and
// skills, and also the lord's name and portrait. Each handler for a hero finds the row by hid,
// refuses what breaks its rules, charges where there is a price, changes the row and answers with
// values read back from the player's tables. The state lives in the player's own tables, so
// nothing is kept here between requests. Skills sit in a table nested in the hero's row and go out
// in messages of their own after loading.
constexpr Id kHealthItem = 1026;
constexpr int kWarCollegeSlots = 3;
constexpr Id kPointsResetItem = 1027;
constexpr Long kHealthPerPoint = 10;
constexpr Long kDefenceOffice = 2, kInteriorOffice = 4;
constexpr Id kLordNameplate = 1005;
constexpr Long kRaiseSkill = 1, kResetSkills = 9;
constexpr Id kSkillResetItem = 1015, kExtraSkillPoints = 752;

PveHealth healthOf(ConstTableRow hero) {
    return {hero["PVEHpMax"], hero["PVEHpNow"], hero["PVEHpTime"]};
}

// An unknown hid stops the request here, so the handlers can use the row without testing it again.
TableRow heroOf(Player& p, Id hid) {
    const TableRow hero = p.heros.findRow("hid", hid);
    require(bool(hero));
    return hero;
}

// A piece that doesn't fit the slot, is worn by another or needs a higher level is refused.
void setEquipment(Request& r, const SetEquip& a) {
    Player& p = r.player;
    const TableRow hero = heroOf(p, a.hid);
    const Long slot = a.slot;
    const Id tid = a.tid;
    require(slot >= 1 && slot <= kWarCollegeSlots);
    const std::string column = fmt::format("arms{}", slot);
    // Read before the column is overwritten, because the piece taken off must still be freed and
    // named in the answer.
    const Id worn = hero[column];
    // A tid of 0 takes the piece off, which needs something in the slot.
    if (tid == 0) {
        require(worn > 0);
        p.myArms.findRow("tid", worn).set("heroid", 0);
        hero.set(column, 0);
    } else {
        const TableRow arm = p.myArms.findRow("tid", tid);
        // The piece must be free, so one that this same hero already wears is refused too.
        require(arm && arm["heroid"] == 0);
        const ArmRow* kind = r.server.config.cfgArms.find(arm.as<int>("aid"));
        require(kind && kind->place == slot);
        require(kind->level <= hero["level"]);
        // Both sides of the link change together: the old piece loses its heroid, the new one
        // gains it, and the slot's column names the new tid. Skipping the first step would leave
        // the old piece marked as worn, and later requests to wear it would be refused.
        if (worn > 0) p.myArms.findRow("tid", worn).set("heroid", 0);
        arm.set("heroid", hero["hid"]);
        hero.set(column, tid);
    }
    const Count lord = p.power();
    r.ok(EquipSet{hero["hid"], slot, tid, tid == 0 ? 0 : worn, hero["power"], lord});
}

// Buys the kit with gold when there is none.
void addHealth(Request& r, const AddHeroHealth& a) {
    Player& p = r.player;
    const TableRow hero = heroOf(p, a.hid);
    const Id item = a.item;
    const Count count = a.count;
    require(item == kHealthItem && count == 1);
    const Count held = p.itemCount(item);
    const Count price = held > 0 ? 0 : r.server.config.cfgProp[item].value;
    // Either gold or the item is charged, not both. A kit bought this way is used up at once and
    // doesn't pass through the bag.
    p.charge({.gold = price, .item = held > 0 ? item : 0, .itemCount = held > 0 ? 1 : 0});
    hero.set("PVEHpNow", hero["PVEHpMax"]).set("PVEHpTime", r.server.now());
    r.ok(HeroHealthAdded{hero["hid"], p.held(Resource::Gold), {int(item), p.itemCount(item)}, healthOf(hero)});
}

// Paid in silver. The client learns of the living hero before the answer.
void reborn(Request& r, const HeroRebirth& a) {
    Player& p = r.player;
    const TableRow hero = heroOf(p, a.hid);
    // Success sets the status to Idle, so a repeated request is refused here before it can charge
    // again.
    require(hero["status"] == Long(HeroStatus::Dead));
    p.charge({.silver = rebirthCost(hero.as<int>("level"))});
    hero.set("status", HeroStatus::Idle).set("PVEHpNow", hero["PVEHpMax"]).set("PVEHpTime", r.server.now());
    p.send(Message(kHeroPush, p.uid()).addRow(hero));
    r.ok(HeroRebirth{hero["hid"]});
}

// Points bought with the levels; each point of health is ten more of it. A reset costs an item, or its price.
void setPveAttribute(Request& r, const PveAttributeOrder& a) {
    Player& p = r.player;
    const TableRow hero = heroOf(p, a.hid);
    const Long attribute = Long(a.attribute);
    const Long points = a.points;
    constexpr std::array kColumns{"PVEAct", "PVEDfc", "PVEHp"};
    const Count spent = hero["PVEAct"] + hero["PVEDfc"] + hero["PVEHp"];
    // Kept from before the change, since a reset sets the column to 0 and the health to take back
    // could no longer be worked out.
    const Count healthBefore = hero["PVEHp"];
    // Attribute 0 is the reset; 1 to 3 pick a column of kColumns, which is why the index below is
    // one less.
    if (attribute == 0) {
        const bool held = p.itemCount(kPointsResetItem) > 0;
        p.charge({.gold = held ? 0 : r.server.config.cfgProp[kPointsResetItem].value,
                  .item = held ? kPointsResetItem : 0,
                  .itemCount = held ? 1 : 0});
        for (const char* column : kColumns) hero.set(column, 0);
    } else {
        // The total covers all three columns: with PVETotle 20 and 15 spent, 5 more points pass
        // and 6 are refused.
        require(attribute >= 1 && attribute <= 3 && points >= 1 && spent + points <= hero["PVETotle"]);
        hero.add(kColumns[attribute - 1], points);
    }
    // The difference serves both branches: 3 points added to health give +30, and a reset of 12
    // gives -120.
    const Count change = (hero["PVEHp"] - healthBefore) * kHealthPerPoint;
    const Count most = hero["PVEHpMax"] + change;
    // Current health moves by the same amount as the maximum but stays within 0 and the new
    // maximum. After a reset of 12 points, 450 of 500 becomes 330 of 380, while 100 of 500 becomes
    // 0 of 380 instead of -20.
    hero.set("PVEHpMax", most).set("PVEHpNow", std::clamp<Count>(hero["PVEHpNow"] + change, 0, most));
    r.ok(PveAttributeSet{hero["hid"],
                         attribute,
                         points,
                         p.held(Resource::Gold),
                         {int(kPointsResetItem), p.itemCount(kPointsResetItem)},
                         hero["PVETotle"],
                         hero["PVEAct"],
                         hero["PVEDfc"],
                         hero["PVEHp"],
                         healthOf(hero)});
}

// One office to a hero and one hero to an office; the interior opens at headquarters level 10, the defence at 11.
void setOffice(Request& r, const HeroOfficeOrder& a) {
    Player& p = r.player;
    const TableRow hero = heroOf(p, a.hid);
    const Long office = Long(a.office);
    require(office == 0 || office == kDefenceOffice || office == kInteriorOffice);
    if (office != 0) {
        require(p.level() >= (office == kInteriorOffice ? 10 : 11));
        // A hero in one office can't go straight to the other; an order with office 0 must release
        // it first, and that has no level requirement.
        require(hero["type"] == 0 || hero["type"] == office);
        // Asking again for the office the hero already holds passes, although the search then
        // finds a holder.
        require(!p.heros.findRow("type", office) || hero["type"] == office);
    }
    hero.set("type", office);
    r.ok(HeroOfficeOrder{hero["hid"], HeroOffice(office)});
}

// A new name costs the lord's rename item, or its price; an empty one leaves the name and may change the portrait.
void renameLord(Request& r, const LordProfile& a) {
    Player& p = r.player;
    const std::string& name = a.name;
    const Id face = a.face;
    const bool renames = !name.empty();
    require(renames || face > 0);
    if (renames) {
        // A name of spaces alone is refused before the item or gold is taken.
        require(name.find_first_not_of(' ') != std::string::npos);
        useOrBuy(p, kLordNameplate);
        p.myinfo.set("name", name);
    }
    if (face > 0) p.myinfo.set("face", face);
    // When only the portrait changes, the answer carries item 0 with count 0.
    const Id item = renames ? kLordNameplate : 0;
    r.ok(Renamed{p.name(), face, {int(item), renames ? p.itemCount(item) : 0}, p.held(Resource::Gold)});
}

// A skill's levels cost a point each, within the hero's tree and the skill's most levels; a reset costs an item, or
// its price.
void skillAction(Request& r, const HeroSkill& a) {
    Player& p = r.player;
    const Long action = Long(a.action);
    const TableRow hero = heroOf(p, a.hid);
    const Id skill = a.skill;
    const Long count = a.levels;
    // Held by reference, so that a table created on the next line becomes part of the hero's row
    // and the levels written later stay with it.
    NetTable& skills = hero.nested("skills");
    if (!skills) skills = tables::heroSkills();
    if (action == kResetSkills) {
        useOrBuy(p, kSkillResetItem);
        skills.delRows();
        return r.ok(HeroSkillDone{SkillAction::Reset,
                                  hero["hid"],
                                  {int(kSkillResetItem), p.itemCount(kSkillResetItem)},
                                  0,
                                  0,
                                  p.held(Resource::Gold)});
    }
    require(action == kRaiseSkill && count >= 1);
    const Config& config = r.server.config;
    const NetTable shown = r.server.db.sql_fetch_rows("select * from cfg_skill_show where id = ?", {skill});
    // The skill must belong to the tree that the hero's config row names, so a skill from another
    // tree is refused.
    require(!shown.empty() && shown["skilltreeid"] == config.cfgHero[hero["id"]].skill);
    const HeroLevelRow* level = config.cfgHeroUp.find(config.cfgHero[hero["id"]].star, hero["level"]);
    Count spent = 0;
    for (const auto row : skills) spent += row["level"];
    // Points come from the row for the hero's star and level, or 0 without such a row, plus the
    // param of the player's extra-points effect.
    const Count points = (level ? level->skillcount : 0) + p.myeffect.findRow("id", kExtraSkillPoints)["param"];
    const Long reached = skills.findRow("sid", skill)["level"] + count;
    // Two limits hold at once. With 12 points and 10 spent, 2 more levels pass and 3 don't; a
    // skill at level 3 with a levelup of 5 can't take 3 more even if points remain.
    require(spent + count <= points && reached <= shown["levelup"]);
    skills.upsert("sid", skill).set("level", reached);
    r.ok(HeroSkillDone{SkillAction::Raise, hero["hid"], {}, skill, reached, p.held(Resource::Gold)});
}

// Heroes are counted from 1 in table order. The hero's number is the first one taken from the
// command, so callers read their own value afterwards.
TableRow nthHero(Command& c) {
    const Long n = c.number();
    Player& p = c.player();
    if (n < 1 || n > p.heros.rowCount()) throw Error("there is no hero {}", n);
    return p.heros.row(int(n));
}

// The hero push leaves out the skills, which follow it hero by hero.
Message allSkills(Player& p) {
    // One message for all heroes, each hid followed by its skill rows; a hero without a skills
    // table is left out.
    Message all(kSkillsPush);
    for (const auto hero : p.heros) {
        if (const NetTable& skills = hero.nested("skills")) all.add(hero["hid"]).addRows(skills);
    }
    return all;
}

// Sends a separate message for each hero that has a skills table and doesn't read the combined one
// it is handed.
void sendSkills(Player& p, const Message&) {
    for (const auto hero : p.heros) {
        if (const NetTable& skills = hero.nested("skills"))
            p.send(Message(kSkillsPush, p.uid(), hero["hid"]).addRows(skills));
    }
}

}  // namespace

void heroes(Server& server) {
    server.watch(Sent::AfterLoad, allSkills, sendSkills);
    server.on(kSetEquip, setEquipment);
    server.on(kAddHeroHealth, addHealth);
    server.on(kHeroRebirth, reborn);
    server.on(kPveAttribute, setPveAttribute);
    server.on(kHeroOffice, setOffice);
    server.on(kLordProfile, renameLord);
    server.on(kHeroSkill, skillAction);
    server.command("kill hero", [](Command& c) { nthHero(c).set("status", HeroStatus::Dead); });
    server.command("hurt hero", [](Command& c) {
        const TableRow hero = nthHero(c);
        // The number is the health to set, not the amount to take away.
        hero.set("PVEHpNow", c.number()).set("PVEHpTime", c.server.now());
    });
    // C++17 evaluates nthHero(c) before the argument of set, so the hero's number is read first
    // and the experience second.
    server.command("set hero-exp", [](Command& c) { nthHero(c).set("heroexp", c.number()); });
    server.command("set hero-status", [](Command& c) { nthHero(c).set("status", c.number()); });
}

}  // namespace qelt::server
