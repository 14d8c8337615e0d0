// Ends the jobs and boosts whose time is up, and applies what the common jobs yield.
#include "standin/server/queues.h"
#include "standin/server/server.h"
#include "state/rules/construction.h"

namespace qelt::server {
namespace {

// On each tick, goes through the player's jobs and handles those whose end has come: most are
// finished with a push, while those that wait to be collected are only marked and pushed. Boosts
// that have ended are then removed. What a finished job yields is set by the onQueueDone handlers
// registered below.
void endDueJobs(Player& p) {
    const Seconds now = p.server.now();
    const NetTable running = p.mylists;
    for (const auto job : running) {
        if (job["end"] > now) continue;
        if (!waitsToBeCollected(job["type"])) {
            finishQueue(p, job["type"], Announce::ByPush);
        } else if (job["param3"] == 0) {
            // The mark goes on the row in p.mylists, and its 1 keeps later ticks from pushing the
            // same job again.
            pushQueue(p, p.mylists.findRow("type", job["type"]).set("param3", 1));
        }
    }
    p.myplus.removeRowsIf([now](ConstTableRow boost) { return boost["end"] <= now; });
}

}  // namespace

void jobs(Server& server) {
    server.onTick(endDueJobs);
    for (const auto type : {queue::Training, queue::Siege, queue::Wall, queue::Heal}) {
        server.onQueueDone(type, [](Player& p, ConstTableRow job) { p.addSoldiers(job["param1"], job["param2"]); });
    }
    server.onQueueDone(queue::Research, [](Player& p, ConstTableRow job) {
        p.myTec.upsert("tec_id", job["param1"]).set("lv", job["param4"]);
    });

    // queue TYPE SECONDS [PARAM...]
    server.command("queue", [](Command& c) {
        // Read in a statement of their own, because the order in which function arguments are
        // evaluated isn't fixed; the braced list below does run left to right.
        const Long type = c.number(), duration = c.number();
        pushQueue(c.player(),
                  startQueue(c.player(), type, duration, {c.number(0), c.number(0), c.number(0), c.number(0)}));
    });
}

}  // namespace qelt::server
