// The running activities: a contest that changes each day, and one for alliances that lasts the week.
#include "standin/server/server.h"
#include "state/time_units.h"

namespace qelt::server {
namespace {

constexpr Long kRanked = 1;
constexpr Id kDailyContests[]{11, 12, 13, 14};
constexpr Id kAllianceContest = 101;
constexpr Long kSeason = 3;
constexpr Id kTreeSeason = 2;

void listActivities(Request& r) {
    NetTable running = tables::ActiveInfo();
    const auto run = [&](Id id, Seconds start, Seconds length) {
        const TableRow row = running.append().set("type", kRanked).set("id", id);
        row.set("startTime", start).set("endTime", start + length).set("realId", start / kDay * 1000 + id);
    };
    const Seconds today = r.server.dayStart(), week = 7 * kDay;
    run(kDailyContests[today / kDay % std::size(kDailyContests)], today, kDay);
    run(kAllianceContest, today - today % week, week);
    if (const Seconds treeEnd = r.player.myinfo["treeEnd"]; treeEnd > 0) {  // a season opened by `alliance tree`
        running.append()
            .set("type", kSeason)
            .set("id", kTreeSeason)
            .set("startTime", r.player.myinfo["treeBegin"])
            .set("endTime", treeEnd);
    }
    r.ok(Message().addRows(running).fields());
}

}  // namespace

void activities(Server& server) {
    server.on(0x56, listActivities);
}

}  // namespace qelt::server
