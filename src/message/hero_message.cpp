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

PveHealth readHealth(Message& m) {
    return {m.getLong(), m.getLong(), m.getLong()};
}

void setHealth(Id hid, const PveHealth& health) {
    const TableRow hero = dd.heros.findRow("hid", hid);
    hero.set("PVEHpMax", health.PVEHpMax).set("PVEHpNow", health.PVEHpNow).set("PVEHpTime", health.PVEHpTime);
}

SetEquipResult onGeneralSetEquip(Message& m) {
    SetEquipResult result{m.getCode()};
    if (!result.code.ok()) return result;
    Long hid, slot, replaced, heroPower, lordPower;
    m.read(hid, slot, result.tid, replaced, heroPower, lordPower);
    if (slot < 1 || slot > kEquipmentSlots) throw Error("a hero has no equipment slot {}", slot);

    const std::string column = fmt::format("arms{}", slot);
    const TableRow hero = dd.heros.findRow("hid", hid);
    const Id worn = hero[column];
    dd.myinfo.set("power", lordPower);
    hero.set(column, result.tid).set("power", heroPower);
    if (result.tid == 0) {
        dd.myArms.findRow("tid", worn).set("heroid", 0);
        return result;
    }
    for (const auto arm : dd.myArms) {
        if (arm["tid"] == result.tid) arm.set("heroid", hid);
        if (replaced > 0 && arm["tid"] == replaced) arm.set("heroid", 0);
    }
    return result;
}

Code onHeroSkillAction(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return code;
    const auto action = m.get<SkillAction>();
    const Id hid = m.getLong();
    const auto item = ItemCount::read(m);
    Long skill, level, gold;
    m.read(skill, level, gold);

    item.apply();
    dd.gold(gold);
    const TableRow hero = dd.heros.findRow("hid", hid);
    if (!hero) return code;
    NetTable& skills = hero.nested("skills");
    if (!skills) skills = tables::heroSkills();
    if (action == SkillAction::Reset) {
        skills.delRows();
    } else {
        skills.upsert("sid", skill).set("level", level);
    }
    return code;
}

ZombieTurn readTurn(Message& m) {
    ZombieTurn t{};
    m.read(t.turn, t.r_blood, t.b_blood, t.r_mz, t.r_sx, t.r_normal, t.r_sxnum, t.r_power);
    m.read(t.b_mz, t.b_sx, t.b_normal, t.b_sxnum, t.b_power, t.r_e_blood, t.b_e_blood);
    return t;
}

ZombieFight onCityZombieFight(Message& m) {
    ZombieFight fight{m.getCode()};
    if (!fight.code.ok()) return fight;
    m.read(fight.zombie, fight.zombieHealth, fight.outcome, fight.hid, fight.expGained, fight.level, fight.exp,
           fight.coolDownEnd);
    fight.turns = m.getList(readTurn);
    fight.drops = m.getList([](Message& row) { return Gift{row.get<GiftKind>(), row.getInt(), row.getLong()}; });
    fight.health = readHealth(m);
    return fight;
}

Code onHeroGeneralPveAttrSet(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return code;
    const Id hid = m.getLong();
    m.skip(2);  // the attribute and the points, as asked
    const Count gold = m.getLong();
    const auto item = ItemCount::read(m);
    const NetTable points = m.getRow(NetTable::plain({"PVETotle", "PVEAct", "PVEDfc", "PVEHp"}));
    const PveHealth health = readHealth(m);

    dd.gold(gold);
    item.apply();
    dd.heros.findRow("hid", hid).assign(points.row(1));
    setHealth(hid, health);
    showSuccess("成功");
    return code;
}

Code onHeroGeneralAddHP(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return code;
    Long hid, gold;
    m.read(hid, gold);
    const auto item = ItemCount::read(m);
    const PveHealth health = readHealth(m);

    dd.gold(gold);
    item.apply();
    setHealth(hid, health);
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
