// Research: studying a level in the research queue, or reaching it at once with gold, and the list of levels.
#include "state/rules/research.h"

#include "protocol/construction.h"
#include "standin/server/orders.h"
#include "standin/server/queues.h"
#include "standin/server/server.h"
#include "state/config/city_rows.h"
#include "state/rules/construction.h"

namespace qelt::server {
namespace {

constexpr Code kRequirementUnmet = 21;
constexpr Code kAtHighestLevel = 24;

// Each check comes before payFor on both paths, so a refused order costs the player nothing and
// leaves the levels as they were.
void study(Request& r, const TecStudy& a) {
    Player& p = r.player;
    const Long action = Long(a.action);
    const Id tec = a.tec;
    const Payment payment = paymentOf(action);
    const Config& config = r.server.config;
    const TecRow* topic = config.cfgTec.find(tec);
    require(topic);
    const int from = tecLevelIn(p.myTec, tec);
    // Rows are kept per level, so the one wanted is the level above the present: at level 3 it is
    // row 4 that gives requirements, cost and time. A missing row is answered like the limit
    // itself.
    const TecLevelRow* level = config.cfgTecLv.find(tecLevelId(int(tec), from + 1));
    require(from < topic->lv_limit && level, kAtHighestLevel);
    require(PreCheck(*level, p.mybuilds, p.myTec).met(), kRequirementUnmet);

    const Seconds time = researchTime(*level, p.myeffect, config);
    QueueRecord job;
    if (payment == Payment::Now) {
        // The whole research time is priced in gold on top of the usual cost, and the level is
        // written here because no queue will finish it.
        payFor(p, payment, researchCost(*level), {.gold = finishNowPrice(0, time, freeTimeOf(p))});
        p.myTec.upsert("tec_id", tec).set("lv", from + 1);
        job = {queue::Research, 0, 0, tec, 0, from, from + 1};
    } else {
        // Only this path needs the research queue to be free; paying at once never touches it.
        require(!p.mylists.findRow("type", queue::Research), code::kQueueBusy);
        payFor(p, payment, researchCost(*level));
        job = queueRecord(startQueue(p, queue::Research, time, {tec, 0, from, from + 1}));
    }
    // The level is read again: from 3, an instant study answers 4, a queued one still 3.
    r.ok(TecStudied{a.action, tec, tecLevelIn(p.myTec, tec), balancesOf(p), {}, p.power(), job});
}

void listResearch(Request& r) {
    r.ok(Message().addRows(r.player.myTec).fields());
}

}  // namespace

void research(Server& server) {
    server.on(kTecStudy, study);
    server.on(kTecInfo, listResearch);
}

}  // namespace qelt::server
