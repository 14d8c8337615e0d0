/*
 * Answers questions about the player from the synced tables of `dd`, with the item config and the
 * local database beside them. The clock functions add a stored offset to the game clock. Reading
 * and writing a resource share one row lookup, so both reach the same cell. Saved values are filed
 * under `dd.uid`, which must be set before they are written or read.
 */
#include "state/player.h"

#include <algorithm>
#include <utility>

#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/qz.h"
#include "state/rules/training.h"
#include "state/time_units.h"

namespace qelt {
namespace {

TableRow rowOf(Resource resource) {
    NetTable& table = resource == Resource::Gold ? dd.myinfo : dd.mycity;
    // Gold sits in another table than the rest. No row, or more than one, gives the empty row.
    return table.rowCount() == 1 ? table.row(1) : TableRow();
}

const PropRow* findItem(Id item) {
    // An id that doesn't fit an int is turned away here, since the cast could make it another
    // item's id.
    return std::in_range<int>(item) ? dd.cfgProp.find(int(item)) : nullptr;
}

}  // namespace

Seconds getServerTime() {
    return dd.serverTime.time + gameClock().now();
}

Seconds getChatServerTime() {
    return dd.serverTime.chattime + gameClock().now();
}

Seconds getServerTimeByGMT() {
    int hour = localHour(dd.serverTime.zero);
    // Hours past noon count as negative: 20 becomes -4, so with a zone of 0 the result is 4 hours
    // ahead of the server time.
    if (hour > 12) hour -= 24;
    return getServerTime() - (hour + dd.serverTime.zone) * kHour;
}

Count getResource(Resource resource) {
    return rowOf(resource)[columnOf(resource)];
}

void setResource(Resource resource, Count amount) {
    rowOf(resource).set(columnOf(resource), amount);
}

int getBuildLevel(Id building) {
    int highest = 0;
    for (const auto row : dd.mybuilds) {
        if (row["bid"] == building) highest = std::max(highest, row.as<int>("level"));
    }
    return highest;
}

int getTecLevel(Id technology) {
    return dd.myTec.findRow("tec_id", technology).as<int>("lv");
}

Count getToolsCount(Id item) {
    return dd.mytools.findRow("tid", item)["count"];
}

bool getToolsByType(int type, Count atLeast) {
    Count held = 0;
    for (const auto row : dd.mytools) {
        const PropRow* item = findItem(row["tid"]);
        if (!item || item->type != type) continue;
        held += row["count"];
        // Counts of different items of the type add up, and the scan stops as soon as they
        // suffice.
        if (held >= atLeast) return true;
    }
    return false;
}

void setToolCount(Id item, Count count) {
    if (item <= 0 || !findItem(item) || !dd.mytools) return;
    if (count > 0) {
        dd.mytools.upsert("tid", item).set("count", count);
    } else {
        dd.mytools.removeRow("tid", item);
    }
}

Seconds getRealFreeTick() {
    return qz.dbmanager.fetchLong("select value1 from cfg_vip where vip = ?", {dd.myinfo["vip"]}).value_or(0);
}

void saveUserValue(UserValueType type, std::string_view key, std::optional<std::string_view> value) {
    // No value leaves the stored one alone, while an empty string is still written.
    if (!value) return;
    qz.dbmanager.sql_query("replace into client_set (uid, `key`, `value`, `type`) values (?, ?, ?, ?)",
                           {dd.uid, key, *value, type});
}

NetTable getUserTypeValues(UserValueType type) {
    try {
        return qz.dbmanager.sql_fetch_rows("select * from client_set where uid = ? and `type` = ?", {dd.uid, type});
    } catch (const Error& error) {
        diagnose("{}", error.what());
        return {};
    }
}

Forces myForces() {
    return {dd, dd.soliders, dd.myWall, dd.myTroops, dd.myeffect};
}

}  // namespace qelt
