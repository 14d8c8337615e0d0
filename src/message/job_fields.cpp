/*
 * Reads the balances and job rows that replies carry and writes them to `dd`.
 */
#include "message/job_fields.h"

#include "state/dd.h"

namespace qelt {

Balances Balances::read(Message& m) {
    return {decode<BalancesRecord>(m)};
}

void Balances::apply() const {
    dd.gold(gold);
    // The two lists are matched by index, so their order must agree.
    for (std::size_t i = 0; i < stored.size(); ++i) setResource(kCityResources[i], stored[i]);
}

JobRow JobRow::read(Message& m) {
    return {decode<QueueRecord>(m)};
}

void JobRow::writeTo(TableRow row) const {
    row.set("start", start).set("end", end);
    row.set("param1", param1).set("param2", param2).set("param3", param3).set("param4", param4);
}

void JobRow::begin() const {
    // `param5` does not travel; without the 0 a replaced row would keep the previous job's value.
    writeTo(dd.mylists.upsert("type", type).set("param5", 0));
}

void removeBuilding(Long pos) {
    dd.mybuilds.removeRow("pos", pos);
    dd.myResInfo.erase(pos);  // or the plot's next building would inherit the output
}

}  // namespace qelt
