// What a player can do to a running job: finish, shorten, collect or cancel it, or have the alliance help.
#include "protocol/construction.h"
#include "standin/server/alliances.h"
#include "standin/server/orders.h"
#include "standin/server/queues.h"
#include "standin/server/server.h"
#include "state/action_codes.h"
#include "state/config/item_rows.h"
#include "state/rules/construction.h"
#include "state/time_units.h"

namespace qelt::server {
namespace {

constexpr Seconds kClockSlack = 2;  // the client's clock may be this far ahead

constexpr Code kNoAlliance = 26;
constexpr Long kMostHelps = 5;
constexpr Seconds kHelpInterval = 8;  // between the scripted allies
constexpr Long kHelpCounted = 0, kHelpOver = 1;

// The player's own requests, beside their rows in `helpRequests`.
constexpr SavedTable kHelpTimes{"helpTimes", [] { return NetTable::plain({"type", "asked"}); }};

// Both ends move, so that the progress bar does too. False when that leaves no time.
bool shorten(Player& p, TableRow job, Seconds by) {
    // Shortening by 60 turns a job from 100 to 700 into one from 40 to 640: its length stays 600,
    // which receiveHelp relies on when it takes a hundredth of it.
    return job.add("start", -by).add("end", -by)["end"] > p.server.now();
}

Seconds spendSpeedUp(Player& p, QueueActionCode action, Id item, Long type) {
    const PropRow* prop = p.server.config.cfgProp.find(item);
    // The item must suit this type of job, and that is checked before anything is charged.
    require(prop && speedsUp(prop->showtype, type));
    if (action == QueueActionCode::BuyItem) {
        const auto offer = p.server.mallPrices.findRow("id", item);
        require(offer);
        // A bought item is used at once: gold is paid and the player's stock is not touched.
        p.charge({.gold = offer["price"]});
    } else {
        p.charge({.item = item, .itemCount = 1});
    }
    return p.server.db.fetchLong("select seconds from cfg_props where id = ?", {item}).value_or(0);
}

// Nothing is refunded, but the wounded are no payment: they go back to their beds.
void cancel(Player& p, ConstTableRow job) {
    // Copied out first, since the job's row is removed at the end.
    const Long type = job["type"], subject = job["param1"];
    // For healing, the subject is the kind of soldier and param2 the number in treatment.
    if (type == queue::Heal) p.soliders.upsert("soldierid", subject).add("hurtcount", job["param2"]);
    if (isConstruction(type)) {
        p.mybuilds.findRow("pos", subject).set("state", 0);
        // With param3 at 0 the building itself goes; otherwise it stays and is merely no longer
        // under work.
        if (job["param3"] == 0) p.mybuilds.removeRow("pos", subject);
    }
    p.mylists.removeRow("type", type);
}

// Pays for the action. True when it finishes the job.
bool act(Player& p, TableRow job, QueueActionCode action, Long param) {
    // The job is not finished here; the caller does that on true. A cancel returns false because
    // its row is already gone.
    const Long type = job["type"];
    const Seconds left = job["end"] - p.server.now();
    switch (action) {
        // With 300 seconds of free time, a job with 302 left passes and one with 303 is refused.
        case QueueActionCode::Free: require(canFinishFree(type) && left <= freeTimeOf(p) + kClockSlack); return true;
        case QueueActionCode::Collect: require(waitsToBeCollected(type) && left <= kClockSlack); return true;
        case QueueActionCode::Gold: p.charge({.gold = finishPrice(type, left, freeTimeOf(p))}); return true;
        case QueueActionCode::UseItem:
        // The time left is checked before the item is spent, so a job that is already over costs
        // nothing.
        case QueueActionCode::BuyItem: require(left > 0); return !shorten(p, job, spendSpeedUp(p, action, param, type));
        case QueueActionCode::Cancel:
            require(left > 0);
            cancel(p, job);
            return false;
    }
    throw Refusal{code::kFailed};
}

void queueAction(Request& r, const QueueAction& a) {
    Player& p = r.player;
    const auto action = a.action;
    const Long param = a.param, type = a.type;
    // A copy, so that the reply can still describe the job, with its times at 0, after the live
    // row is gone. Only the copy's times are cleared.
    NetTable before = p.mylists;
    const TableRow ended = before.findRow("type", type).set("start", 0).set("end", 0);
    require(ended && type != queue::Vip);
    // Taken before the action, so that the reply can tell the power gained by finishing.
    const Count power = p.power();

    if (act(p, p.mylists.findRow("type", type), action, param)) finishQueue(p, type, Announce::ByReply);

    const Id item = action == QueueActionCode::UseItem || action == QueueActionCode::BuyItem ? param : 0;
    // Looked up again, as the action may have removed the job; if so, the cleared copy is sent.
    const TableRow running = p.mylists.findRow("type", type);
    r.ok(QueueActed{action,
                    param,
                    p.held(Resource::Gold),
                    {int(item), p.itemCount(item)},
                    queueRecord(running ? running : ended),
                    p.power() - power});
}

// The table can hold requests of other players too, so the uid is compared as well as the type. An
// empty row means there is none.
TableRow ownRequest(Player& p, Long type) {
    for (const auto help : p.helpRequests) {
        if (help["uid"] == p.uid() && help["hType"] == type) return help;
    }
    return {};
}

void askForHelp(Request& r, const AskForHelp& a) {
    Player& p = r.player;
    const Long type = a.type;
    const auto job = p.mylists.findRow("type", type);
    // A second request for the same job type is refused while the first is open.
    require(job && canFinishFree(type) && !ownRequest(p, type));
    require(p.myUnion["unionid"] > 0, kNoAlliance);

    // A construction job names its plot, from which the kind of building is looked up; other jobs
    // carry their subject directly.
    const Id subject = isConstruction(type) ? p.mybuilds.findRow("pos", job["param1"])["bid"] : job["param1"];
    const TableRow help = p.helpRequests.append().set("uid", p.uid()).set("hType", type).set("hid", subject);
    help.set("lv", job["param4"]).set("maxHelp", kMostHelps).set("endTime", job["end"]);
    // The scripted allies' clock starts here, and followHelp goes through these rows.
    p.table(kHelpTimes).upsert("type", type).set("asked", r.server.now());
    r.ok(HelpSought{a.type, {subject, job["param4"], 0, kMostHelps, job["end"]}});
}

// Each scripted ally helps once, for a minute or a hundredth of the job.
void receiveHelp(Player& p, Long type, Seconds asked) {
    const TableRow help = ownRequest(p, type), job = p.mylists.findRow("type", type);
    if (!help || !job) return;
    const auto members = membersOf(p.server, p.myUnion["unionid"]);
    const Long allies = std::count_if(members.begin(), members.end(), [](Player* each) { return each->isNeighbour(); });
    // This is the total due by now, not what is new: 20 seconds after asking, 20 / 8 gives 2, if
    // at least two allies are there. Taking off those already counted makes up for late ticks and
    // counts no help twice.
    const Long due = std::min({(p.server.now() - asked) / kHelpInterval, allies, kMostHelps});
    const Long fresh = due - help["curHelp"];
    if (fresh <= 0) return;

    // A job of three hours loses 108 seconds per help, a job of one hour a full minute, since a
    // hundredth would be only 36 seconds.
    const bool goesOn = shorten(p, job, fresh * std::max(kMinute, (job["end"] - job["start"]) / 100));
    // Done before the job may be finished below, while its row can still be read.
    help.set("curHelp", due).set("endTime", job["end"]);
    p.send(p.userEvent(UserEvent::Help, {kHelpCounted, type, due}));
    if (goesOn) {
        pushQueue(p, job);
    } else {
        finishQueue(p, type, Announce::ByPush);
    }
}

void followHelp(Player& p) {
    // A copy, because the loop removes rows from the table itself.
    const NetTable requests = p.table(kHelpTimes);
    for (const auto request : requests) {
        const Long type = request["type"];
        const bool isMember = p.myUnion["unionid"] > 0;
        // This may finish the job, so whether it still runs is checked only afterwards.
        if (isMember) receiveHelp(p, type, request["asked"]);
        if (isMember && p.mylists.findRow("type", type)) continue;
        // Reached when the job is over or the player has left the alliance: the request and its
        // time are both removed, which leaves the type free for a new request.
        if (const auto help = ownRequest(p, type)) p.helpRequests.delRow(help.number());
        p.table(kHelpTimes).removeRow("type", type);
        p.send(p.userEvent(UserEvent::Help, {kHelpOver, type}));
    }
}

}  // namespace

void haste(Server& server) {
    server.on(kQueueAction, queueAction);
    server.on(kAskForHelp, askForHelp);
    server.onTick(followHelp);
}

}  // namespace qelt::server
