/*
 * Sends the item commands and brings dd in line with their replies: item counts, gold, silver,
 * crystals, equipment and hero power. The handlers return early on a failed code, before any state
 * changes. Counts and balances in a reply are written as new totals, not added to the old ones.
 * Results go on to the listeners of the same reply, which prop_addEventListener connects to the
 * handlers.
 */
#include "message/prop_message.h"

#include "framework/net_layer.h"
#include "framework/upward/toasts.h"
#include "message/item_count.h"
#include "message/pushes/common.h"
#include "message/request.h"
#include "protocol/economy.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/qz.h"
#include "state/rules/equipment_power.h"
#include "state/tables/tables.h"

namespace qelt {
namespace {

constexpr Id kChip = 1024;
constexpr int kLuckyCoin = 2041;
constexpr int kCrystalSlots = 8;
constexpr int kGemHoles = 4;
constexpr int kForgeMaterials = 4;

// Builds the name of a numbered column and throws for a number outside 1 to last, so that a bad
// reply can't address a column that doesn't exist. With "gem" and a last of 4, 3 gives "gem3",
// while 0 and 5 throw.
std::string numberedColumn(std::string_view stem, Long number, int last) {
    if (number < 1 || number > last) throw Error("there is no column {}{}", stem, number);
    return fmt::format("{}{}", stem, number);
}

PropResult onBuyPropAction(Message& m) {
    PropResult result{m.getCode()};
    if (!result.code.ok()) return result;
    const auto bought = decode<PropBought>(m);
    result.item = bought.item;
    result.count = bought.held;

    // The count is what the player now holds, whereas the tip below shows how many were bought.
    setToolCount(result.item, result.count);
    dd.gold(bought.gold);
    // The panel that sells this one has closed by now, so nothing else would confirm the purchase.
    if (result.item == kGreenCard) {
        tip("成功购买{0}个{1}道具 ！", {bought.bought, langString(dd.cfgProp[kGreenCard].name)}, TipStyle::Good);
    }
    return result;
}

// Shows the tip for a failed code itself; the result then carries the code with item and count at
// 0.
PropResult onUsePropAction(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) {
        tipCode(code);
        return {code};
    }
    const auto used = decode<PropUsed>(m);
    ItemCount{used.held}.apply();
    dd.gold(used.gold);
    return {code, used.held.item, used.held.count};
}

// Hands the rows to the listeners without storing them, unlike onGetMyCrystalInfo, which also
// replaces dd.myCrystals.
PropList onGetMyPropsInfo(Message& m) {
    PropList list{m.getCode()};
    if (list.code.ok()) list.rows = m.getRows(tables::mytools());
    return list;
}

PropList onGetMyCrystalInfo(Message& m) {
    PropList list{m.getCode()};
    if (!list.code.ok()) return list;
    list.rows = m.getRows(tables::myCrystals());
    dd.myCrystals = list.rows;
    return list;
}

Code onCrystalUpgrade(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return code;
    const auto upgraded = decode<CrystalUpgraded>(m);
    const Id cid = upgraded.cid;
    const auto& consumed = upgraded.consumed;

    // With a cid of 0 no crystal was raised, and the reply only removes the consumed ones.
    if (cid != 0) {
        pushes::assignColumns(dd.myCrystals.findRow("cid", cid), {{"level", upgraded.level},
                                                                  {"curexp", upgraded.curexp},
                                                                  {"heroid", upgraded.heroid},
                                                                  {"pos", upgraded.pos}});
    }
    // Skips cid 0, so a 0 among the consumed ids matches no row, and skips the upgraded crystal
    // itself. With cid 12 and consumed 7, 9, 12 and 0, rows 7 and 9 go and 12 stays.
    dd.myCrystals.removeRowsIf([&](ConstTableRow crystal) {
        const Id own = crystal["cid"];
        return own != 0 && own != cid && std::count(consumed.begin(), consumed.end(), own) > 0;
    });
    return code;
}

CrystalSetResult onCrystalSet(Message& m) {
    const auto set = readAnswer<CrystalSetDone>(m);
    if (!set.code.ok()) return set;
    // Built before the first write, so a slot outside 1 to 8 throws while dd is still unchanged.
    const std::string column = numberedColumn("tools", set.slot, kCrystalSlots);
    dd.myinfo.set("power", set.lordPower);
    // Hero and crystals point at each other, so both sides are updated. If crystal 9 replaces 7 in
    // slot 3, the hero's "tools3" becomes 9, crystal 9 gets the hero and pos 3, and crystal 7 gets
    // 0 for both. Emptying the slot writes 0 to the column and frees the crystal in takenOut.
    dd.heros.findRow("hid", set.hid).set(column, set.cid).set("power", set.heroPower);
    if (set.cid != 0) dd.myCrystals.findRow("cid", set.cid).set("heroid", set.hid).set("pos", set.slot);
    if (set.takenOut != 0) dd.myCrystals.findRow("cid", set.takenOut).set("heroid", 0).set("pos", 0);
    return set;
}

Code onGemCompose(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return code;
    const auto composed = decode<GemComposed>(m);
    setToolCount(composed.made, composed.held);
    dd.silver(composed.silver);
    for (const HeldItem& item : composed.consumed) ItemCount{item}.apply();
    return code;
}

Code onEquipGorge(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return code;
    const NetTable job = m.getRow(tables::mylists());
    std::array<ItemCount, kForgeMaterials> materials;
    // Reads exactly four materials, since consumed and silver follow them in the message; another
    // number would shift those reads.
    for (ItemCount& material : materials) material = ItemCount::read(m);
    Long consumed, silver;
    m.read(consumed, silver);

    for (const ItemCount& material : materials) material.apply();
    dd.silver(silver);
    // The forge may use up a piece of equipment, named by its tid; 0 means none.
    if (consumed > 0) dd.myArms.removeRow("tid", consumed);
    // There is one row for each queue type, so a new job overwrites the last one of its type.
    // Without a start time there is no job to show.
    if (job["start"] > 0) dd.mylists.upsert("type", job["type"]).assign(job.row(1));
    return code;
}

SetGemResult onEquipSetGem(Message& m) {
    const auto set = readAnswer<GemSet>(m);
    if (!set.code.ok()) return set;
    const ItemCount item{set.moved};
    // As in onCrystalSet, the hole is checked before anything is written.
    const std::string column = numberedColumn("gem", set.hole, kGemHoles);
    item.apply();
    dd.silver(set.silver);
    dd.myinfo.set("power", set.lordPower);
    // For equipment that isn't held, the item, silver and the lord's power are still updated.
    if (const TableRow arm = dd.myArms.findRow("tid", set.tid)) {
        arm.set(column, set.gem);
        // The reply brings no power for the equipment itself, so it is worked out from the row,
        // after the gem is in place.
        arm.set("power", equipmentPower(dd, arm));
        // The hero's power matters only while someone wears the piece; a heroid of 0 means nobody
        // does.
        if (arm["heroid"] != 0) dd.heros.findRow("hid", arm["heroid"]).set("power", set.heroPower);
    }
    return set;
}

// What either wheel gave, once its reply is read whole.
WheelResult applyWheel(Code code, WheelAction action, ItemCount coins, Count gold, ItemCount won, Count count) {
    coins.apply();
    dd.gold(gold);
    won.apply();
    return {code, won.item, count, action};
}

// The lucky wheel's coin is fixed.
WheelResult onLotteryPaid(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return {code};
    const auto d = decode<LuckyWheelDrawn>(m);
    return applyWheel(code, d.action, {kLuckyCoin, d.coins}, d.gold, {d.item, d.held}, d.count);
}

WheelResult onLotteryHolidayAction(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return {code};
    // Unlike the lucky wheel, the reply names the coin that was spent.
    const auto d = decode<HolidayWheelDrawn>(m);
    return applyWheel(code, d.action, {d.coin, d.coins}, d.gold, {d.item, d.held}, d.count);
}

SlotMachineResult onLottery(Message& m) {
    const auto done = readAnswer<SlotMachineDone>(m);
    if (done.code.ok()) setToolCount(kChip, done.chips);
    return done;
}

}  // namespace

Message buyPropRequest(Id item, Count count) {
    return request(kBuyProp, {item, count});
}

Message usePropRequest(Id item, Count count, ItemSource source, Id hero) {
    return request(kUseProp, {item, count, source, hero});
}

Message propListRequest() {
    return request(kPropList);
}

Message crystalListRequest() {
    return request(kCrystalList);
}

Message crystalUpgradeRequest(Id cid, const std::array<Id, 6>& consumed) {
    return request(kCrystalUpgrade, {cid, consumed, {}});
}

Message crystalSetRequest(Id hid, int slot, Id cid) {
    return request(kCrystalSet, {hid, slot, cid});
}

Message gemComposeRequest(Id made) {
    return request(kGemCompose, {made});
}

Message forgeRequest(Long equipmentType, Long colourKey, const std::array<Id, 4>& materials) {
    return request(kStartForge, {equipmentType, colourKey, materials, 0});
}

Message setGemRequest(GemAction action, Id tid, int hole, Id gem) {
    return request(kSetGem, {action, tid, hole, gem});
}

Message wheelRequest(WheelAction action) {
    return request(kLuckyWheel, {action, 1});
}

Message holidayWheelRequest(WheelAction action) {
    return request(kHolidayWheel, {action, 1});
}

Message slotMachineRequest(Count chips) {
    return request(kSlotMachine, {0, chips});
}

void prop_addEventListener() {
    NetLayer& net = *qz.net;
    net.addEventListener(Qmb_prop_buy, onBuyPropAction);
    net.addEventListener(Qmb_prop_use, onUsePropAction);
    net.addEventListener(Qmb_prop_info, onGetMyPropsInfo);
    net.addEventListener(Qmb_crystal_info, onGetMyCrystalInfo);
    net.addEventListener(Qmb_crystal_upgrade, onCrystalUpgrade);
    net.addEventListener(Qmb_crystal_set, onCrystalSet);
    net.addEventListener(Qmb_gem_compose, onGemCompose);
    net.addEventListener(Qmv_equip_forge, onEquipGorge);
    net.addEventListener(Qmv_equip_set_gem, onEquipSetGem);
    net.addEventListener(Qmv_lottery_paid, onLotteryPaid);
    net.addEventListener(Qmv_LotteryHolidayAction, onLotteryHolidayAction);
    net.addEventListener(Qmb_lottery, onLottery);
}

}  // namespace qelt
