#include "message/build/economy.h"

#include "message/pushes/common.h"
#include "message/request.h"
#include "protocol/economy.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr int kReservedFields = 4;

Code onActiveGrowthFund(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return code;
    m.skip();  // the fund that was bought
    const Count gold = m.getLong();
    m.skip(kReservedFields);
    const NetTable funds = m.getRows(tables::myGrowthFund());

    dd.gold(gold);
    for (const auto fund : funds) dd.myGrowthFund.upsert("type", fund["type"]).set("state", fund["state"]);
    tip("购买成功", TipStyle::Good);
    return code;
}

Code onLog(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return code;
    Long bid, level, taken;
    m.read(bid, level, taken);
    if (bid == building::Bank) dd.mygifts.set("bankGetLevel", taken);
    return code;
}

BuffZombie zombieOf(const CorpseRecord& corpse) {
    return {corpse.slot, corpse.type, corpse.state, corpse.endTime};
}

BuffZombieList onGetBuffZombieLists(Message& m) {
    BuffZombieList result{m.getCode()};
    if (!result.code.ok()) return result;
    for (const CorpseRecord& corpse : decode<CorpseRows>(m).rows) result.slots[corpse.slot] = zombieOf(corpse);
    return result;
}

BuffZombieSlots onBuffZombieOpenSlot(Message& m) {
    BuffZombieSlots result{m.getCode()};
    if (!result.code.ok()) return result;
    const auto opened = decode<SlotOpened>(m);
    result.open = opened.open;
    dd.mygifts.set("ZombieCount", opened.open);
    dd.gold(opened.gold);
    return result;
}

BuffZombieResult onBuffZombieAction(Message& m) {
    BuffZombieResult result{m.getCode()};
    if (!result.code.ok()) return result;
    const auto done = decode<BuffZombieDone>(m);
    result.zombie = zombieOf(done.corpse);
    dd.gold(done.gold);
    return result;
}

ExchangeOffer readOffer(Message& m) {
    ExchangeOffer o;
    m.read(o.slot, o.state, o.buytype, o.buyId, o.buycount, o.needtype, o.needId, o.needcount, o.nowprace, o.sale);
    return o;
}

ExchangeResult onExchangeItemAction(Message& m) {
    ExchangeResult r{m.getCode()};
    if (!r.code.ok()) return r;
    Long slot, held, needtid, needcount, leftcount, gold;
    m.read(r.type, slot, r.refreshTime, r.left, r.needGold, r.ttype, r.tid, r.getcount);
    m.read(held, needtid, needcount, leftcount, gold);
    m.skip(kReservedFields);
    r.offers = m.getList(readOffer);

    setToolCount(r.tid, held);
    setToolCount(needtid, leftcount);
    dd.gold(gold);
    return r;
}

TrainingRoomResult onTrainingRoomAction(Message& m) {
    TrainingRoomResult r{m.getCode()};
    if (!r.code.ok()) {
        showPopTip(r.code);
        return r;
    }
    Long gold, itemid, getLuck, needGold, needItemCnt;
    m.read(r.type);
    m.skip(1 + kReservedFields);
    m.read(r.cd, gold, itemid, r.itemCnt, r.itemGet, r.nowLevel, r.nowLuck, r.MaxLuck, getLuck, needGold, needItemCnt);
    m.read(r.shiCnt, r.muCnt, r.tieCnt, r.liangCnt, r.yinCnt, r.jinCnt);
    m.read(r.effect1id, r.effect1can1, r.effect1can2, r.effect2id, r.effect2can1, r.effect2can2);
    dd.gold(gold);
    return r;
}

}  // namespace

Message growthFundRequest(Long fund) {
    return request(kGrowthFund, {fund});
}

Message bankRewardRequest(int level) {
    return request(kBankLevelReward, {building::Bank, level});
}

Message buffZombiesRequest() {
    return request(kBuffZombies);
}

Message openBuffZombieSlotRequest(Long slot) {
    return request(kOpenBuffZombieSlot, {slot});
}

Message buffZombieRequest(BuffZombieAction action, Long slot) {
    return request(kBuffZombie, {action, slot});
}

Message exchangeRequest(ExchangeAction action, Long slot) {
    return request(kExchange, {action, slot});
}

Message trainingRoomRequest(TrainingRoomAction action, Resource donated) {
    return request(kTrainingRoom, {action, donated, {}});
}

void addEconomyListeners() {
    NetLayer& net = *qz.net;
    net.addEventListener(Qmb_ActiveGrowthFund, onActiveGrowthFund);
    net.addEventListener(Qmb_TakeBuildingBonus, onLog);
    net.addEventListener(Qmb_GetBuffZombieLists, onGetBuffZombieLists);
    net.addEventListener(Qmb_BuffZombieOpenSlot, onBuffZombieOpenSlot);
    net.addEventListener(Qmb_BuffZombieAction, onBuffZombieAction);
    net.addEventListener(Qmb_ExchangeItemAction, onExchangeItemAction);
    net.addEventListener(Qmb_TrainingRoomAction, onTrainingRoomAction);
}

}  // namespace qelt
