// The timed newbie task: a deadline task from `cfg_ruins` that the server hands out and pays once its target is met.
// The tutorial's own step saves are in session.cpp, and its position query is the free field of affairs.cpp.
#include "protocol/events.h"
#include "protocol/pushes.h"
#include "standin/server/server.h"
#include "state/gift_list.h"
#include "state/rules/timed_task.h"
#include "state/time_units.h"

namespace qelt::server {
namespace {

constexpr Code kTimedOut = 30;
constexpr Code kNotReached = 31;
constexpr Long kTimedTaskReward = 40;  // the drop push's source
constexpr Seconds kNextTaskTime = kDay;

void pushTimedTask(Player& p) {
    p.push(kTimedTaskPush, TimedTask{p.myinfo["TaskNewbieId"], p.myinfo["TaskNewbieTime"], p.myinfo["TaskNewbieStep"]});
}

void setTimedTask(Player& p, Long id, Seconds deadline, Long step) {
    p.myinfo.set("TaskNewbieId", id).set("TaskNewbieTime", deadline).set("TaskNewbieStep", step);
    pushTimedTask(p);
}

Count heldFor(const Player& p, int kind) {
    const auto gift = timed_task::resourceGift(kind);
    return gift ? p.held(Resource(*gift)) : 0;
}

// A resource task must be met by its deadline; a progress task only needs its count.
void claimTimedTask(Request& r) {
    Player& p = r.player;
    const Long id = p.myinfo["TaskNewbieId"];
    const NetTable rows = p.server.db.sql_fetch_rows("select * from cfg_ruins where id = ?", {id});
    require(id != 0 && rows.rowCount() == 1);
    const int kind = int(rows.getLong(1, "triggertype"));
    const auto reached =
        timed_task::isReached(kind, heldFor(p, kind), p.myinfo["TaskNewbieStep"], rows.getLong(1, "target"));
    const auto claim = timed_task::claimOf(kind, reached, p.myinfo["TaskNewbieTime"], p.server.now());
    require(claim != timed_task::Claim::TimedOut, kTimedOut);
    require(claim == timed_task::Claim::Send, kNotReached);
    p.grant(giftPack(rows.getString(1, "reward")), kTimedTaskReward);
    r.ok();
    const bool hasNext = p.server.db.fetchLong("select id from cfg_ruins where id = ?", {id + 1}).has_value();
    setTimedTask(p, hasNext ? id + 1 : 0, hasNext ? p.server.now() + kNextTaskTime : 0, 0);
}

}  // namespace

void tutorial(Server& server) {
    server.on(kNewbieBonus, claimTimedTask);
    // newbie task ID SECONDS [STEP]: the task runs until that many seconds from now.
    server.command("newbie task", [](Command& c) {
        Player& p = c.player();
        const Long id = c.number();
        const Seconds left = c.number();
        setTimedTask(p, id, p.server.now() + left, c.number(0));
    });
}

}  // namespace qelt::server
