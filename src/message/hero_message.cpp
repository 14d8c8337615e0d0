/*
 * Builds the requests about heroes and turns their replies into changes of the synced tables in
 * `dd`. Each handler reads the code first and returns at once on a failure, so a body is decoded
 * only after a success and a refused action changes nothing. What a handler returns is the result
 * type its reply is declared with. hero_addEventListener ties the handlers to their replies and
 * needs `qz.net` to exist.
 */
#include "message/hero_message.h"

#include "framework/net_layer.h"
#include "message/item_count.h"
#include "message/reply_tips.h"
#include "message/request.h"
#include "protocol/heroes.h"
#include "state/dd.h"
#include "state/qz.h"
#include "state/tables/tables.h"

namespace qelt {
namespace {

constexpr int kEquipmentSlots = 6;

void setHealth(Id hid, const PveHealth& health) {
    const TableRow hero = dd.heros.findRow("hid", hid);
    hero.set("PVEHpMax", health.PVEHpMax).set("PVEHpNow", health.PVEHpNow).set("PVEHpTime", health.PVEHpTime);
}

SetEquipResult onGeneralSetEquip(Message& m) {
    SetEquipResult result{m.getCode()};
    if (!result.code.ok()) return result;
    const auto set = decode<EquipSet>(m);
    const Id hid = set.hid, replaced = set.replaced;
    result.tid = set.tid;
    // Checked before a table is touched, because the slot becomes part of a column name: slot 3
    // writes `arms3`, and a slot 7 would ask for a column no hero has.
    if (set.slot < 1 || set.slot > kEquipmentSlots) throw Error("a hero has no equipment slot {}", set.slot);

    const std::string column = fmt::format("arms{}", set.slot);
    const TableRow hero = dd.heros.findRow("hid", hid);
    // Read before the column is overwritten; when the slot is emptied, this is how the piece that
    // came off is found.
    const Id worn = hero[column];
    dd.myinfo.set("power", set.lordPower);
    hero.set(column, result.tid).set("power", set.heroPower);
    if (result.tid == 0) {
        dd.myArms.findRow("tid", worn).set("heroid", 0);
        return result;
    }
    // One pass moves both pieces. If hero 5 puts on piece 31 in place of 12, then 31 gets `heroid`
    // 5 and 12 gets 0. A `replaced` of 0 means that no piece has to be freed.
    for (const auto arm : dd.myArms) {
        if (arm["tid"] == result.tid) arm.set("heroid", hid);
        if (replaced > 0 && arm["tid"] == replaced) arm.set("heroid", 0);
    }
    return result;
}

Code onHeroSkillAction(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return code;
    const auto done = decode<HeroSkillDone>(m);

    // The cost is booked before the hero is looked up, so item count and gold are right even when
    // the hero is not in the table.
    ItemCount{done.item}.apply();
    dd.gold(done.gold);
    const TableRow hero = dd.heros.findRow("hid", done.hid);
    if (!hero) return code;
    NetTable& skills = hero.nested("skills");
    // A hero without a skill table gets an empty one first, as both branches below work on it.
    if (!skills) skills = tables::heroSkills();
    if (done.action == SkillAction::Reset) {
        skills.delRows();
    } else {
        // The reply carries the level reached, not the levels added, so it replaces the old one.
        skills.upsert("sid", done.skill).set("level", done.level);
    }
    return code;
}

ZombieFight onCityZombieFight(Message& m) {
    ZombieFight fight{m.getCode()};
    if (!fight.code.ok()) return fight;
    fight.fought = decode<ZombieFought>(m);
    for (const GiftRecord& drop : fight.fought.drops) fight.drops.push_back(drop.gift());
    fight.fought.drops.clear();
    return fight;
}

Code onHeroGeneralPveAttrSet(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return code;
    const auto set = decode<PveAttributeSet>(m);

    dd.gold(set.gold);
    ItemCount{set.item}.apply();
    // `assign` writes no column that the row lacks, and nothing where no hero has that id.
    NetTable points = NetTable::plain({"PVETotle", "PVEAct", "PVEDfc", "PVEHp"});
    points.append()
        .set("PVETotle", set.PVETotle)
        .set("PVEAct", set.PVEAct)
        .set("PVEDfc", set.PVEDfc)
        .set("PVEHp", set.PVEHp);
    // Rows count from 1, so this is the row appended above.
    dd.heros.findRow("hid", set.hid).assign(points.row(1));
    setHealth(set.hid, set.health);
    showSuccess("成功");
    return code;
}

Code onHeroGeneralAddHP(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return code;
    const auto added = decode<HeroHealthAdded>(m);

    dd.gold(added.gold);
    ItemCount{added.item}.apply();
    setHealth(added.hid, added.health);
    showSuccess("道具使用成功 ！");
    return code;
}

}  // namespace

Message setEquipRequest(Id hid, int slot, Id tid) {
    return request(kSetEquip, {hid, slot, tid});
}

Message raiseSkillRequest(Id hid, Id skill, int levels) {
    return request(kHeroSkill, {SkillAction::Raise, hid, skill, levels});
}

Message resetSkillsRequest(Id hid) {
    // A reset names no skill and no levels; its reply clears all of the hero's skill rows.
    return request(kHeroSkill, {SkillAction::Reset, hid, 0, 0});
}

Message cityZombieFightRequest(Id zombie, Id hid) {
    return request(kCityZombieFight, {zombie, hid, 0});
}

Message pveAttributeRequest(Id hid, PveAttribute attribute, int points) {
    return request(kPveAttribute, {hid, attribute, points});
}

Message addHeroHealthRequest(Id hid, Id item, Count count) {
    return request(kAddHeroHealth, {hid, item, count});
}

void hero_addEventListener() {
    NetLayer& net = *qz.net;
    net.addEventListener(Qmb_hero_skillAction, onHeroSkillAction);
    net.addEventListener(Qmb_hero_GeneralSetEquip, onGeneralSetEquip);
    net.addEventListener(Qmb_hero_CityZombieFight, onCityZombieFight);
    net.addEventListener(Qmb_hero_GeneralPVEAttrSet, onHeroGeneralPveAttrSet);
    net.addEventListener(Qmb_hero_GeneralAddHP, onHeroGeneralAddHP);
}

}  // namespace qelt
