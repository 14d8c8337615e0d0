/*
 * Builds the economy requests and takes their replies into the player's state. A reader reads the
 * code first; when it is not ok, the reader returns it without touching dd. After that the record
 * is decoded, and the balances and counts it carries are stored before the result is returned.
 * addEconomyListeners ties each reader to its Reply.
 */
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
    // The gold comes before the fund rows in the message, so these two reads must keep their
    // order.
    const Count gold = decode<FundBought>(m).gold;
    const NetTable funds = m.getRows(tables::myGrowthFund());

    dd.gold(gold);
    // Rows are merged by type, so a fund that the reply does not name keeps its state.
    for (const auto fund : funds) dd.myGrowthFund.upsert("type", fund["type"]).set("state", fund["state"]);
    tip("购买成功", TipStyle::Good);
    return code;
}

Code onLog(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return code;
    const auto reward = decode<BankRewardTaken>(m);
    // A reply for another building changes nothing here, yet its ok code is still returned.
    if (reward.bid == building::Bank) dd.mygifts.set("bankGetLevel", reward.taken);
    return code;
}

BuffZombieList onGetBuffZombieLists(Message& m) {
    BuffZombieList result{m.getCode()};
    if (!result.code.ok()) return result;
    // Slots without a corpse get no entry, and if a slot came twice the later record would stay.
    for (const CorpseRecord& corpse : decode<CorpseRows>(m).rows) result.slots[corpse.slot] = corpse;
    return result;
}

BuffZombieSlots onBuffZombieOpenSlot(Message& m) {
    const auto opened = readAnswer<SlotOpened>(m);
    // A refused answer holds only default fields, so going on would store those as the player's
    // count and gold.
    if (!opened.code.ok()) return opened;
    dd.mygifts.set("ZombieCount", opened.open);
    dd.gold(opened.gold);
    return opened;
}

BuffZombieResult onBuffZombieAction(Message& m) {
    const auto done = readAnswer<BuffZombieDone>(m);
    if (done.code.ok()) dd.gold(done.gold);
    return done;
}

ExchangeResult onExchangeItemAction(Message& m) {
    const auto done = readAnswer<ExchangeDone>(m);
    if (!done.code.ok()) return done;
    // The trade touches two items: the one received is set to `held`, the one paid with to
    // `leftcount`.
    setToolCount(done.tid, done.held);
    setToolCount(done.needtid, done.leftcount);
    dd.gold(done.gold);
    return done;
}

TrainingRoomResult onTrainingRoomAction(Message& m) {
    const auto state = readAnswer<TrainingRoomState>(m);
    if (!state.code.ok()) {
        // The other readers here only return a refused code; this one passes it to showPopTip as
        // well.
        showPopTip(state.code);
        return state;
    }
    dd.gold(state.gold);
    return state;
}

}  // namespace

Message growthFundRequest(Long fund) {
    return request(kGrowthFund, {fund});
}

Message bankRewardRequest(int level) {
    // The building is fixed, and onLog checks for the same one in the reply.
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
    // qz.net is dereferenced at once, so it must be set before this is called.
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
