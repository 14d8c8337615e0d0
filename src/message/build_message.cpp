/*
 * Applies the answer to a building action: first the plot, then balances, item and power, and last
 * the queue job if the action takes one. It also binds the listeners of the other building topics,
 * so one call to `build_addEventListener` sets up them all.
 */
#include "message/build_message.h"

#include "framework/net_layer.h"
#include "framework/platform.h"
#include "framework/popups.h"
#include "framework/screens/economy.h"
#include "message/build/economy.h"
#include "message/build/tasks.h"
#include "message/build/troops.h"
#include "message/build/visitors.h"
#include "message/item_count.h"
#include "message/job_fields.h"
#include "message/personal/offers.h"
#include "message/request.h"
#include "protocol/construction.h"
#include "state/dd.h"
#include "state/qz.h"

namespace qelt {
namespace {

struct Building {
    int pos = 0;
    Id bid = 0;
    int level = 0;
    Long state = 0;
};

bool bringsNewOffers(int level) {
    return level == 9 || level == 11 || level == 13 || level == 15;
}

// The old level is compared before it is overwritten, or no rise would ever be seen. Going from 8
// to 9 opens the dialog, tells the platform and asks for new offers; 9 to 10 does the first two;
// an equal or lower level is only stored.
void setLordLevel(int level) {
    const bool rose = dd.myinfo["level"] < level;
    dd.myinfo.set("level", level);
    if (!rose) return;
    pop.onShowPopDialog(screen::cityUp);
    platform_taskFinish("level", level);
    if (bringsNewOffers(level)) qz.net->postMessage(chargeListsRequest());
}

void applyToPlot(BuildingActionCode action, const Building& now) {
    using enum BuildingActionCode;
    TableRow row;
    switch (action) {
        case Build:
        case BuildNow:
        // A new building's plot may have no row yet, so one is made and given its `bid`. The
        // actions below work on a row that exists.
        case BuyAndBuild: row = dd.mybuilds.upsert("pos", now.pos).set("bid", now.bid); break;
        case Upgrade:
        case UpgradeNow:
        case BuyAndUpgrade:
        case Demolish: row = dd.mybuilds.findRow("pos", now.pos); break;
        // Any other action takes the building off the plot at once, and there is no level left to
        // write. `Demolish` keeps its row, with the state and level from the reply.
        default: return removeBuilding(now.pos);
    }
    row.set("state", now.state).set("level", now.level);
    if (row["bid"] == building::Headquarters) setLordLevel(now.level);
}

BuildingActionResult onBuildingAction(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return {code};
    const auto acted = decode<BuildingActed>(m);
    const auto action = acted.action;
    const Building now{acted.pos, acted.bid, acted.level, acted.state};
    const Balances balances{acted.balances};
    const ItemCount item{acted.item};
    const Count power = acted.power;
    // The job follows the fields decoded above and is there only for actions that take a queue, so
    // it is read after them and on that condition.
    const auto job = takesQueue(action) ? std::optional(JobRow::read(m)) : std::nullopt;

    applyToPlot(action, now);
    balances.apply();
    item.apply();
    dd.myinfo.set("power", power);
    if (job) job->begin();
    return {code, action, now.pos};
}

}  // namespace

Message buildingActionRequest(BuildingActionCode action, Long pos, Id bid) {
    return request(kBuildingAction, {action, pos, bid});
}

void build_addEventListener() {
    qz.net->addEventListener(Qmb_rpc_BuildingAction, onBuildingAction);
    addTroopListeners();
    addVisitorListeners();
    addResearchListeners();
    addTaskListeners();
    addEconomyListeners();
}

}  // namespace qelt
