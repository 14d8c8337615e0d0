// The pushes of soldiers, marches, heroes and what they wear, and of the zombies around the city.
#include "framework/sounds.h"
#include "framework/upward/scene_layer.h"
#include "message/pushes/common.h"
#include "state/config/army_rows.h"
#include "state/log.h"
#include "state/rules/equipment_power.h"

namespace qelt::pushes {
namespace {
constexpr int kMostZombies = 30;
constexpr Long kReturning = 2;

// Types 10 to 19, both ends included, stand on the wall and are counted in dd.myWall instead of
// dd.soliders.
bool isWallUnit(const SoldierRow& soldier) {
    return soldier.type >= 10 && soldier.type <= 19;
}

// Reinforcements and transports.
bool isFriendlyMarch(Long type) {
    return type == 4 || type == 11;
}

// Camping or gathering.
bool hasSettled(Long state) {
    return state == 3 || state == 4;
}

// The counts are new totals, and soldiers left out of the push keep theirs. An id without a config
// row is passed over, since its type decides which table it belongs to.
void global_SNSoldierTrap(Message& m) {
    skipUid(m);
    for (const NetTable counts = m.getRows(tables::soliders()); const auto pushed : counts) {
        const Id id = pushed["soldierid"];
        const SoldierRow* soldier = dd.cfgSoldier.find(id);
        if (!soldier) continue;
        if (isWallUnit(*soldier)) {
            dd.myWall.upsert("wallid", id).set("count", pushed["count"]);
        } else {
            dd.soliders.upsert("soldierid", id).assign(pushed);
        }
    }
}

std::optional<Id> global_SNWatchTower(Message& m) {
    skipUid(m);
    const auto reason = m.get<PushReason>();
    // The row is read for every reason, because the id of a march that is gone lies in it too.
    const NetTable march = m.getRow(tables::myTower());
    const Id id = march["army_id"];
    if (reason == PushReason::Gone) {
        dd.myTower.removeRow("army_id", id);
        return id;
    }
    if (reason == PushReason::Set) {
        // Must come before the upsert: once the row exists, a new march can't be told from an
        // update, and the alarm would never sound.
        if (!dd.myTower.findRow("army_id", id) && !isFriendlyMarch(march["type"])) playSound(sound::Alarm);
        dd.myTower.upsert("army_id", id).assign(march.row(1));
    }
    return std::nullopt;
}

// Adds the troop's soldiers to those at home. Its columns run b1 to b6, q1 to q6, g1 to g6 and w1
// to w4, and cfgSoldierIndex2 turns a column into a soldier id. A b3 of 200 adds 200 to that
// soldier's count; columns without a soldier or with nothing in them are skipped.
void bringSoldiersHome(ConstTableRow troop) {
    for (const char* line : {"b", "q", "g", "w"}) {
        const int steps = *line == 'w' ? 4 : 6;
        for (int step = 1; step <= steps; ++step) {
            const std::string column = fmt::format("{}{}", line, step);
            const auto soldier = dd.cfgSoldierIndex2.find(column);
            if (soldier == dd.cfgSoldierIndex2.end() || troop[column] <= 0) continue;
            dd.soliders.upsert("soldierid", soldier->second).add("count", troop[column]);
        }
    }
}

// Reads the rest of a push whose reason is Gone. The values come in a fixed order, so the four
// unused ones must be skipped to reach the hero's id. The hero is freed even if the troop isn't
// held.
void endTroop(Message& m, TroopPush& push) {
    Long state;
    m.read(push.id, push.type, state);
    m.skip(4);  // from, to, start and end
    dd.heros.findRow("hid", m.getLong()).set("status", 0);

    const TableRow troop = dd.myTroops.findRow("id", push.id);
    if (!troop) return;
    // Must run before the row is deleted, as the counts come from it. A march that ends in another
    // state adds no soldiers.
    if (state == kReturning) bringSoldiersHome(troop);
    dd.myTroops.delRow(troop.number());
    playSound(sound::Recall);
    if (dd.cityLayer) dd.cityLayer->updateCityArmys();
}

// Keeps the uid, which other handlers here skip, because the listeners receive it in the push. An
// ended march has a layout of its own and goes to endTroop; otherwise the message holds a whole
// row.
TroopPush onSNMyTroop(Message& m) {
    TroopPush push;
    m.read(push.uid, push.reason);
    if (push.reason == PushReason::Gone) {
        endTroop(m, push);
        return push;
    }
    const TableRow troop = readUpsert(m, dd.myTroops, tables::myTroops(), "id");
    push.id = troop["id"];
    if (hasSettled(troop["state"])) {
        playSound(sound::Recall);
        playSound(gameRandom().between(0, 1) ? "p004" : "p005");
    }
    return push;
}

void onSNGeneralInfo(Message& m) {
    skipUid(m);
    const TableRow hero = readUpsert(m, dd.heros, tables::heroInfo(), "hid");
    // A hero new to the table has no skills table yet, so one is put in place; skills already held
    // are kept.
    if (hero && !hero.nested("skills")) hero.nested("skills") = tables::heroSkills();
}

void onSNGeneralSkill(Message& m) {
    skipUid(m);
    const Id hid = m.getLong();
    if (const TableRow hero = dd.heros.findRow("hid", hid)) {
        // Replaces the whole skills table, so a skill missing from the push is gone.
        hero.nested("skills") = m.getRows(tables::heroSkills());
    } else {
        cclog2("error: skills pushed for hero {}, who is not held", hid);
    }
}

void onSNGeneralPrisonStatus(Message& m) {
    skipUid(m);
    if (const TableRow hero = dd.heros.findRow("hid", m.getLong())) {
        // The columns stand in the order in which the message brings their values, so the list
        // must not be rearranged.
        readInto(m, hero, {"status", "prisonStatus", "pos", "executestart", "executeTime", "releaseTime", "haveWord"});
    }
}

RowPush onSNEquip(Message& m) {
    skipUid(m);
    RowPush push{m.get<PushReason>()};
    // A piece that is gone comes as a bare tid, otherwise as a whole row, whose power is then
    // worked out here.
    if (push.reason == PushReason::Gone) {
        push.id = m.getLong();
        dd.myArms.removeRow("tid", push.id);
    } else {
        const TableRow arm = readUpsert(m, dd.myArms, tables::myArms(), "tid");
        arm.set("power", equipmentPower(dd, arm));
        push.id = arm["tid"];
    }
    return push;
}

void golbal_SNCrysrals(Message& m) {
    skipUid(m);
    m.skip();
    readUpsert(m, dd.myCrystals, tables::myCrystals(), "cid");
}

std::optional<RowPush> onSNCityZombie(Message& m) {
    skipUid(m);
    const auto reason = m.get<PushReason>();
    if (!dd.myZombie) return std::nullopt;  // until the zombie field is first opened
    if (reason == PushReason::Gone) {
        const Id id = m.getLong();
        dd.myZombie.removeRow("id", id);
        return RowPush{reason, id};
    }
    const NetTable zombie = m.getRow(tables::myZombie());
    const TableRow held = dd.myZombie.findRow("id", zombie["id"]);
    // Rows count from 1, so a new zombie would take the place after the last. With 30 held, a new
    // one would be the 31st and isn't stored, while row 30 can still be updated. The listeners
    // hear of it either way.
    const int place = held ? held.number() : dd.myZombie.rowCount() + 1;
    if (place <= kMostZombies) dd.myZombie.upsert("id", zombie["id"]).assign(zombie.row(1));
    return RowPush{reason, zombie["id"]};
}

}  // namespace

void addArmyListeners(NetLayer& net) {
    net.addEventListener(Qmb_notify_SNSoldierTrap, global_SNSoldierTrap);
    net.addEventListener(Qmb_notify_SNWatchTower, global_SNWatchTower);
    net.addEventListener(Qmb_notify_SNMyTroop, onSNMyTroop);
    net.addEventListener(Qmb_notify_SNGeneralInfo, onSNGeneralInfo);
    net.addEventListener(Qmb_notify_SNGeneralSkill, onSNGeneralSkill);
    net.addEventListener(Qmb_notify_SNGeneralPrisonStatus, onSNGeneralPrisonStatus);
    net.addEventListener(Qmb_notify_SNEquip, onSNEquip);
    net.addEventListener(Qmb_notify_SNCrystals, golbal_SNCrysrals);
    net.addEventListener(Qmb_notify_SNCityZombie, onSNCityZombie);
}

}  // namespace qelt::pushes
