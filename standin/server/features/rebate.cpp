// The gold-spending rebate: a tenth of the gold spent during the week comes back. The client hears of it at login and
// after each spend.
#include "protocol/pushes.h"
#include "standin/server/server.h"
#include "state/time_units.h"

namespace qelt::server {
namespace {

constexpr Long kPerThousand = 100;

Message describe(Player& p) {
    const Seconds today = p.server.dayStart(), week = 7 * kDay, start = today - today % week;
    if (p.number("rebateWeek") != start) {
        p.number("rebateWeek") = start;
        p.number("rebateBase") = p.number("goldSpent");
    }
    const Count spent = p.number("goldSpent") - p.number("rebateBase");
    return encode(kRebatePush, p.uid(), Rebate{start, start + week, start + week + kDay, kPerThousand, spent});
}

}  // namespace

void rebate(Server& server) {
    server.watch(Sent::AfterLoad, describe);
}

}  // namespace qelt::server
