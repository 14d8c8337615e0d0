// Ends the jobs and boosts whose time is up, and applies what the common jobs yield.
#include "standin/server/queues.h"
#include "standin/server/server.h"

namespace qelt::server {
namespace {

constexpr Long kDemolition = 2;  // `param2` of a construction

bool waitsToBeCollected(Long type) {
    return type == queue::Training || type == queue::Siege || type == queue::Wall;
}

void endDueJobs(Player& p) {
    const Seconds now = p.server.now();
    const NetTable running = p.mylists;
    for (const auto job : running) {
        if (job["end"] > now) continue;
        if (!waitsToBeCollected(job["type"])) {
            finishQueue(p, job["type"], Announce::ByPush);
        } else if (job["param3"] == 0) {
            pushQueue(p, p.mylists.findRow("type", job["type"]).set("param3", 1));
        }
    }
    p.myplus.removeRowsIf([now](ConstTableRow boost) { return boost["end"] <= now; });
}

void finishConstruction(Player& p, ConstTableRow job) {
    if (job["param2"] == kDemolition) {
        p.mybuilds.removeRow("pos", job["param1"]);
    } else {
        p.mybuilds.findRow("pos", job["param1"]).set("level", job["param4"]).set("state", 0);
    }
}

}  // namespace

void jobs(Server& server) {
    server.onTick(endDueJobs);
    for (const auto type : {queue::Build, queue::SecondBuild}) server.onQueueDone(type, finishConstruction);
    for (const auto type : {queue::Training, queue::Siege, queue::Wall, queue::Heal}) {
        server.onQueueDone(type, [](Player& p, ConstTableRow job) { p.addSoldiers(job["param1"], job["param2"]); });
    }
    server.onQueueDone(queue::Research, [](Player& p, ConstTableRow job) {
        p.myTec.upsert("tec_id", job["param1"]).set("lv", job["param4"]);
    });

    // queue TYPE SECONDS [PARAM...]
    server.command("queue", [](Command& c) {
        const Long type = c.number(), duration = c.number();
        pushQueue(c.player(),
                  startQueue(c.player(), type, duration, {c.number(0), c.number(0), c.number(0), c.number(0)}));
    });
}

}  // namespace qelt::server
