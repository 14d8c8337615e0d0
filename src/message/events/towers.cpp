/*
 * Runs the Christmas tower and the climbing tower. Plain actions send a request with only the
 * action and, for Christmas, the difficulty; fights also carry a hero and a block of soldiers, and
 * yield no message when that block cannot be formed. The Christmas reply is read field by field in
 * message order, whereas the climb reply is decoded as one record and also updates gold and an
 * item.
 */
#include "message/events/towers.h"

#include <limits>

#include "framework/net_layer.h"
#include "message/item_count.h"
#include "message/reply_tips.h"
#include "message/request.h"
#include "state/dd.h"
#include "state/player.h"
#include "state/qz.h"

namespace qelt {
namespace {

// None when the config knows no soldiers.
std::optional<TroopBlock> troopsOf(const MarchChoice& choice) {
    const std::vector<Long> block = troopBlock(dd, choice.soliders, choice.lianjin);
    if (block.empty()) return std::nullopt;
    TroopBlock troops{};
    // Fits a list of any length into the fixed block: missing entries stay 0 and surplus ones are
    // cut off.
    std::copy_n(block.begin(), std::min(block.size(), troops.size()), troops.begin());
    return troops;
}

std::vector<Gift> readGifts(Message& m) {
    return m.getList([](Message& row) {
        // Kind and id are read into locals first, so the three reads keep the order of the
        // message.
        const auto kind = GiftKind(row.getLong());
        const int id = row.getInt();
        return Gift{kind, id, row.getLong()};
    });
}

XmasTowerResult onQmb_TowerXmasAction(Message& m) {
    XmasTowerResult result{getCodeWithTip(m)};
    if (!result.code.ok()) return result;
    XmasOutcome& info = result.info;
    m.read(info.type, info.Difficulty, info.Towerid);
    // Skipped values still have to be consumed, or the reads after them would shift.
    m.skip(2);  // the event's start and end
    for (int left = m.getCount(); left > 0; --left) {
        XmasRecord record;
        // The upper bound is one below the largest int, so adding 1 cannot overflow. A 0 in the
        // message becomes difficulty 1, which is also the key in `records`.
        record.Diff = m.get(0, std::numeric_limits<int>::max() - 1) + 1;  // from 0 on the wire
        m.read(record.pass, record.havestar, record.awardstar);
        result.records[record.Diff] = record;
    }
    m.read(info.result);
    m.skip();  // soldiers sent
    m.read(info.hurtAll, info.deadAll, info.starthp, info.endhp);
    result.awards = readGifts(m);
    return result;
}

// The reply writes the gold and the item that changed; the rewards come with the drop push or go to the screen.
ClimbResult ontowerfightAction(Message& m) {
    ClimbResult result{getCodeWithTip(m)};
    if (!result.code.ok()) return result;
    const auto climbed = decode<Climbed>(m);
    ClimbOutcome& info = result.info;
    // Replaces the whole outcome by position, so the rewards can only be appended after it, and
    // the order must match the fields of `ClimbOutcome`.
    info = {climbed.action,  climbed.actresult, climbed.fightresult, climbed.sent,
            climbed.wounded, climbed.dead,      climbed.startHp,     climbed.endHp};
    for (const GiftRecord& gift : climbed.rewards) info.list.push_back(gift.gift());
    dd.gold(climbed.gold);
    ItemCount{climbed.item}.apply();
    return result;
}

}  // namespace

Message xmasTowerRequest(XmasAction action, int difficulty) {
    // Callers count difficulties from 1, the message from 0: 3 is sent as 2. Fields not named keep
    // their defaults.
    return request(kXmasTower, {.action = action, .difficulty = difficulty - 1});
}

std::optional<Message> xmasFightRequest(int difficulty, Long stage, const MarchChoice& troops) {
    const auto block = troopsOf(troops);
    // The caller gets no message to post and must check for that.
    if (!block) return std::nullopt;
    return request(kXmasTower, {XmasAction::Fight, difficulty - 1, stage, troops.hid, *block});
}

Message climbRequest(ClimbAction action) {
    return request(kClimbAction, {.action = action});
}

std::optional<Message> climbFightRequest(ClimbAttack attack, const MarchChoice& troops) {
    const auto block = troopsOf(troops);
    if (!block) return std::nullopt;
    // The third field stays at its default; the hero and the soldiers must keep their places after
    // it.
    return request(kClimbAction, {ClimbAction::Fight, attack, {}, troops.hid, *block});
}

void addTowerListeners() {
    NetLayer& net = *qz.net;
    net.addEventListener(Qmb_TowerXmasAction, onQmb_TowerXmasAction);
    net.addEventListener(Qmb_towerfightAction, ontowerfightAction);
}

}  // namespace qelt
