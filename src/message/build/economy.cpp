#include "message/build/economy.h"

#include "message/pushes/common.h"
#include "message/request.h"
#include "protocol/economy.h"
#include "state/qz.h"

namespace qelt {
namespace {

Code onActiveGrowthFund(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return code;
    const Count gold = decode<FundBought>(m).gold;
    const NetTable funds = m.getRows(tables::myGrowthFund());

    dd.gold(gold);
    for (const auto fund : funds) dd.myGrowthFund.upsert("type", fund["type"]).set("state", fund["state"]);
    tip("购买成功", TipStyle::Good);
    return code;
}

Code onLog(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return code;
    const auto reward = decode<BankRewardTaken>(m);
    if (reward.bid == building::Bank) dd.mygifts.set("bankGetLevel", reward.taken);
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

ExchangeResult onExchangeItemAction(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return {code};
    auto done = decode<ExchangeDone>(m);
    setToolCount(done.tid, done.held);
    setToolCount(done.needtid, done.leftcount);
    dd.gold(done.gold);
    return {code,     done.action,   done.refreshTime,      done.left, done.needGold, done.ttype,
            done.tid, done.getcount, std::move(done.offers)};
}

TrainingRoomResult onTrainingRoomAction(Message& m) {
    TrainingRoomResult r{m.getCode()};
    if (!r.code.ok()) {
        showPopTip(r.code);
        return r;
    }
    const auto s = decode<TrainingRoomState>(m);
    dd.gold(s.gold);
    return {r.code,      s.action,      s.cd,          s.itemGet,   s.itemCnt,     s.nowLevel,   s.nowLuck,
            s.MaxLuck,   s.shiCnt,      s.muCnt,       s.tieCnt,    s.liangCnt,    s.yinCnt,     s.jinCnt,
            s.effect1id, s.effect1can1, s.effect1can2, s.effect2id, s.effect2can1, s.effect2can2};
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
