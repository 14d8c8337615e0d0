// The pushes of rewards, alliance help and technology, and tasks.
#include "framework/upward/toasts.h"
#include "message/pushes/common.h"
#include "message/union/perks.h"
#include "state/qz.h"

namespace qelt::pushes {
namespace {

constexpr Long kGoldIsAnnounced = 1;  // the parameter of a task's drop

// What was won, beside what the player then has. With a gift of 50 and a total of 1250, the toast
// shows 50 and `store` writes 1250.
struct Drop {
    Gift gift;
    Count total;
};

// The totals are the server's; the client never adds.
void store(const Drop& drop) {
    switch (drop.gift.kind) {
        case GiftKind::Item: setToolCount(drop.gift.id, drop.total); break;
        case GiftKind::Stone:
        case GiftKind::Wood:
        case GiftKind::Iron:
        case GiftKind::Food:
        case GiftKind::Silver:
        // The cast takes over the number of the gift kind, so `Resource` must number these six as
        // `GiftKind` does.
        case GiftKind::Gold: setResource(Resource(drop.gift.kind), drop.total); break;
        case GiftKind::Soldier: dd.soliders.upsert("soldierid", drop.gift.id).set("count", drop.total); break;
        case GiftKind::UnionContribution: dd.myUnion.set("unionpoint", drop.total); break;
        case GiftKind::VipPoints: dd.myinfo.set("vippoint", drop.total); break;
        // Other kinds change no state here, but `onSNGetBonus` still returns them in its list.
        default: break;
    }
}

Drops onSNGetBonus(Message& m) {
    skipUid(m);
    const auto dropped = decode<Dropped>(m);
    Drops drops{dropped.source};
    // The parameter is read as a flag only for a drop from a task. The same 1 from another source
    // announces nothing.
    const bool announcesGold = dropped.parameter == kGoldIsAnnounced && drops.from == DropSource::Task;
    for (const auto& [gift, total] : dropped.gifts) {
        const Drop drop{gift.gift(), total};
        drops.gifts.push_back(drop.gift);
        store(drop);
        // Without the main UI the gold is still stored and returned, and only the toast is left
        // out.
        if (announcesGold && drop.gift.kind == GiftKind::Gold && dd.mainUI) {
            toasts().showGiftNotice({GiftKind::Gold, 0, drop.gift.count}, {qz.uiDesignWidth / 2.0F, qz.height / 2.0F});
        }
    }
    return drops;
}

void applyOwnHelp(const HelpPush& push) {
    std::optional<OwnHelp>* slot = dd.myHelp.ofQueue(push.help.hType);
    // A type without a slot is ignored. A reason other than `Set` or `Gone` leaves the slot as it
    // is.
    if (!slot) return;
    const HelpRequest& help = push.help;
    if (push.reason == PushReason::Set) *slot = OwnHelp{help.hid, help.lv, help.curHelp, help.maxHelp, help.endTime};
    if (push.reason == PushReason::Gone) slot->reset();
}

void applyMembersHelp(HelpPush& push) {
    auto& list = dd.unionHelpList;
    const auto held = std::find_if(list.begin(), list.end(), [&](const HelpRequest& other) {
        // A member's request is recognised by player and type, not by its own id, so a newer one
        // for the same type takes the place of the old.
        return other.uid == push.help.uid && other.hType == push.help.hType;
    });
    // `Gone` for a request that isn't held does nothing.
    if (push.reason == PushReason::Gone && held != list.end()) list.erase(held);
    if (push.reason != PushReason::Set) return;
    // Decided before the line below, since `emplace_back` may change what `held` stands for. The
    // flag goes out with the push, and tells a changed request from a new one.
    push.updated = held != list.end();
    (push.updated ? *held : list.emplace_back()) = push.help;
}

HelpPush onSNAllyHelp(Message& m) {
    // The leading uid is kept here, for the result. Whose request it is depends on the uid inside
    // `help`, which is compared with the player's own.
    const Id uid = m.getLong();
    const auto asked = decode<HelpAsked>(m);
    HelpPush push{uid, PushReason(asked.reason), helpRequestOf(asked.help)};
    // `push` goes by reference to the members' branch, so `updated` is set by the time it is
    // returned.
    push.help.uid == dd.uid ? applyOwnHelp(push) : applyMembersHelp(push);
    return push;
}

void onSNUnionTec(Message& m) {
    skipUid(m);
    readUpsert(m, dd.myUnionTecs, tables::myUnionTecs(), "id");
}

void onSNTaskNewbie(Message& m) {
    skipUid(m);
    const NetTable tasks = m.getRow(tables::myTasks());
    // Only the first row is written, so `myTasks` must have one already. Achievements, in
    // contrast, are many rows found by id.
    dd.myTasks.row(1).assign(tasks.row(1));
}

void onSNTaskAchieve(Message& m) {
    skipUid(m);
    readUpsert(m, dd.myGoldTasks, tables::myGoldTasks(), "id");
}

void onSNTaskNewbieEx(Message& m) {
    skipUid(m);
    const auto task = decode<TimedTask>(m);
    assignColumns(dd.myinfo.row(1),
                  {{"TaskNewbieId", task.task}, {"TaskNewbieTime", task.deadline}, {"TaskNewbieStep", task.step}});
}

void onSNXmasStar(Message& m) {
    skipUid(m);
    const auto star = decode<XmasStar>(m);
    // The message carries the new total, so a push that arrives twice does no harm.
    setToolCount(star.item, star.total);
}

}  // namespace

void addRewardListeners(NetLayer& net) {
    net.addEventListener(Qmb_notify_SNGetBonus, onSNGetBonus);
    net.addEventListener(Qmb_notify_SNAllyHelp, onSNAllyHelp);
    net.addEventListener(Qmb_notify_SNUnionTec, onSNUnionTec);
    net.addEventListener(Qmb_notify_SNTaskNewbie, onSNTaskNewbie);
    net.addEventListener(Qmb_notify_SNTaskAchieve, onSNTaskAchieve);
    net.addEventListener(Qmb_notify_SNTaskNewbieEx, onSNTaskNewbieEx);
    net.addEventListener(Qmb_notify_SNXmasStar, onSNXmasStar);
}

}  // namespace qelt::pushes
