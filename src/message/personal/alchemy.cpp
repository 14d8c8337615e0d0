/*
 * Sends the requests for the alchemist, for breaking up gems and for selling equipment, and
 * applies their replies. Each handler reads the code through `getCodeWithTip` and stops there on
 * failure, so gold, silver, items and equipment change only after a success. The listeners need
 * `qz.net` to be set.
 */
#include "message/personal/alchemy.h"

#include "framework/net_layer.h"
#include "framework/upward/toasts.h"
#include "message/item_count.h"
#include "message/reply_tips.h"
#include "message/request.h"
#include "protocol/personal.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr Long kAlchemistSkillUsed = 6;

AlchemistResult onAlchemistAction(Message& m) {
    const auto done = readAnswer<AlchemistDone>(m, getCodeWithTip(m));
    if (!done.code.ok()) return done;
    dd.gold(done.gold);
    // Applied for every successful action, while the toast below is only for using a skill.
    ItemCount{done.item}.apply();
    if (done.action == kAlchemistSkillUsed) tip("技能使用成功", TipStyle::Good);
    return done;
}

GainResult onGemDecompose(Message& m) {
    GainResult result{getCodeWithTip(m)};
    if (!result.code.ok()) return result;
    const auto done = decode<GemDecomposed>(m);
    // The caller gets the amount gained, whereas the item counts below take the gem's and the
    // powder's own figures from the reply.
    result.gained = done.gained;
    ItemCount{{done.gem, done.gemsLeft}}.apply();
    ItemCount{{done.powder, done.powderHeld}}.apply();
    return result;
}

Code onEquipSell(Message& m) {
    const Code code = getCodeWithTip(m);
    if (!code.ok()) return code;
    const auto sold = decode<EquipSold>(m);
    dd.silver(sold.silver);
    // A sale can return several materials, or none, in which case the loop does nothing. The piece
    // itself is then dropped by its `tid`.
    for (const HeldItem& item : sold.returned) ItemCount{item}.apply();
    dd.myArms.removeRow("tid", sold.tid);
    return code;
}

}  // namespace

Message alchemistRequest(Long action, Long parameter, Id gift, Count count) {
    return request(kAlchemistAction, {action, parameter, gift, count, {}});
}

Message gemDecomposeRequest(Id gem) {
    return request(kGemDecompose, {gem, 1});
}

Message equipSellRequest(Id tid) {
    return request(kEquipSell, {tid});
}

void addAlchemyListeners() {
    NetLayer& net = *qz.net;
    net.addEventListener(Qmb_AlchemistAction, onAlchemistAction);
    net.addEventListener(Qmb_GemDecompose, onGemDecompose);
    net.addEventListener(Qmb_EquipSell, onEquipSell);
}

}  // namespace qelt
