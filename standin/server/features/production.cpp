// Resource buildings fill up until they are collected, and soldiers eat.
#include "state/rules/production.h"

#include "protocol/city.h"
#include "protocol/pushes.h"
#include "standin/server/server.h"
#include "state/config/army_rows.h"
#include "state/config/city_rows.h"
#include "state/time_units.h"

namespace qelt::server {
namespace {

// Turns the player's resource buildings into rows of output that fill with time, and lets the
// soldiers eat from the food store. On each tick followBuildings renews the rates and limits and
// feedSoldiers takes the upkeep; collecting moves an output's stock into the stores. Stock is not
// counted up tick by tick but worked out from the last settled amount and time, so whatever
// changes a rate must settle first. Watches and a mirror pass the results on to the client.
constexpr SavedTable kOutputs{"outputs", tables::resourceOutputs};

// Effects in thousandths: the first id is for oil, and the other resources' follow it.
constexpr Id kOutputEffect = 101, kOutputBoost = 511, kCapacityEffect = 121;
constexpr Id kUpkeepReduction = 541;

// A bonus of 150 turns 1000 into 1150. The division is by whole numbers and cuts off the fraction,
// and a negative bonus lowers the amount.
Count raised(Count amount, Long thousandths) {
    return amount * (1000 + thousandths) / 1000;
}

Count stored(ConstTableRow output, Seconds time) {
    return storedAt({.lastUpdate = output["lastUpdate"],
                     .nowNum = output["nowNum"],
                     .pro = output["pro"],
                     .limit = output["limit"]},
                    time);
}

// Writes the stock together with its time, since stored() counts on from the pair. Each plot has a
// stamp key of its own.
void settle(Player& p, TableRow output, Count stock) {
    output.set("nowNum", stock).set("lastUpdate", p.stamp(fmt::format("output.{}", output["pos"])));
}

// Brings the outputs in line with the buildings and effects. What was made at the old rate is kept.
void followBuildings(Player& p) {
    NetTable& outputs = p.table(kOutputs);
    // A plot whose building is gone or is now of another type loses its output, along with what
    // was stored there.
    outputs.removeRowsIf(
        [&](ConstTableRow row) { return p.mybuilds.findRow("pos", row["pos"])["bid"] != row["type"]; });
    for (const auto built : p.mybuilds) {
        if (!resourceMadeBy(built["bid"]) || built["level"] == 0) continue;
        const BuildingLevelRow& level = p.server.config.cfgBuildingUp[built["bid"]][built["level"]];
        // The distance from the oil well selects the effect ids: a building two ids after it uses
        // 103, 513 and 123.
        const Long kind = built["bid"] - building::OilWell;
        const Count rate = raised(level.value1, p.effect(kOutputEffect + kind) + p.effect(kOutputBoost + kind));
        const Count limit = raised(level.value2, p.effect(kCapacityEffect + kind));
        const TableRow output = outputs.upsert("pos", built["pos"]);
        // Unchanged outputs are left alone, so they are not settled again on every tick.
        if (output["pro"] == rate && output["limit"] == limit) continue;
        // This must come before the new rate and limit are written, as stored() reads the old ones
        // from the row.
        settle(p, output, stored(output, p.server.now()));
        output.set("type", built["bid"]).set("pro", rate).set("limit", limit);
    }
}

void collect(Request& r, const Collect& a) {
    const Long plot = a.pos;
    // Set before the first check, so that a refusal also names the plot.
    r.onRefusalAdd(plot);
    const TableRow output = r.player.table(kOutputs).findRow("pos", plot);
    require(output);
    const Count amount = stored(output, r.server.now());
    // With nothing whole to collect, the old time stays, and production too small to count yet is
    // not lost.
    if (amount > 0) settle(r.player, output, 0);
    r.player.add(*resourceMadeBy(output["type"]), amount);
    r.ok(Collected{plot, output["type"], amount});
}

// The soldiers' keep is configured in hundredths of food an hour. A reduction above 1000
// thousandths would turn the sum negative, so it stops at 0.
Count upkeepPerHour(Player& p) {
    Count hundredths = 0;
    for (const auto row : p.soliders)
        hundredths += row["count"] * p.server.config.cfgSoldier[row["soldierid"]].keepFood;
    return std::max<Count>(0, raised(hundredths, -p.effect(kUpkeepReduction)) / 100);
}

void feedSoldiers(Player& p) {
    // The clock moves on at every call, and the first call, with last at 0, only starts it.
    const Seconds now = p.server.now(), last = std::exchange(p.number("fedAt"), now);
    if (last == 0 || last >= now) return;
    Long& owed = p.number("foodOwed");  // in 3600ths
    // An upkeep of 100 an hour over 90 seconds adds 9000, which is 2 food eaten and 1800 carried
    // to the next call.
    owed += upkeepPerHour(p) * (now - last);
    const Count eaten = std::min(owed / kHour, p.held(Resource::Food));
    // Only the fraction is carried. Whole units that an empty store could not pay are dropped, so
    // no debt builds up.
    owed %= kHour;
    p.add(Resource::Food, -eaten);
    p.number("foodEaten") += eaten;
}

// The client charges the upkeep itself, so that alone is worth a push only once a minute.
Message describeStores(Player& p) {
    Message stores(kCityResourcePush, upkeepPerHour(p) > 0 ? p.server.now() / kMinute : 0);
    for (const Resource resource : kCityResources) {
        // Adding back the food eaten hides the upkeep: 500 held after eating 20 is described as
        // 520, the same as before the meal. Only the minute above then changes.
        stores.add(p.held(resource) + (resource == Resource::Food ? p.number("foodEaten") : 0));
    }
    return stores;
}

void pushStores(Player& p, const Message&) {
    CityStores stores{.time = p.stamp("stores")};
    for (std::size_t i = 0; i < kCityResources.size(); ++i) stores.stores.held.at(i) = p.held(kCityResources[i]);
    stores.stores.buff = p.mycity["buff"];
    p.push(kCityResourcePush, stores);
}

CityTotals totalsOf(Player& p) {
    CityTotals totals{.upkeep = upkeepPerHour(p)};
    for (const auto output : p.table(kOutputs)) {
        // Several buildings of one type add up in one place, counted from the oil well.
        totals.rates.at(output["type"] - building::OilWell) += output["pro"];
        totals.limits.at(output["type"] - building::OilWell) += output["limit"];
    }
    return totals;
}

Message describeTotals(Player& p) {
    // The time is a fixed 0 here, since a real stamp would make each description differ from the
    // last. The push itself carries the stamp.
    return encode(kCityOutputPush, 0, {0, totalsOf(p)});
}

}  // namespace

void production(Server& server) {
    server.onTick(followBuildings);
    server.onTick(feedSoldiers);
    server.on(kCollect, collect);

    server.mirror(Sent::AfterLoad, kOutputs, "pos", [](Player& p, const RowChange& change) {
        // A removed output has no row to send, so nothing is sent for it.
        if (change.now) p.send(Message(kResourceOutputPush, p.uid(), 1).addRow(change.now));
    });
    server.watch(Sent::WithLoad, describeStores, pushStores);
    server.watch(Sent::AfterLoad, describeTotals, [](Player& p, const Message&) {
        const Seconds time = p.stamp("totals");
        p.push(kCityOutputPush, {time, totalsOf(p)});
    });

    // There is something to collect from the start.
    const auto fill = [](Player& p) {
        p.refresh();
        followBuildings(p);
        // The rows and their limits exist only after followBuildings has run. Each output starts
        // half full.
        for (const auto output : p.table(kOutputs)) output.set("nowNum", output["limit"] / 2);
    };
    server.onSeed(City::New, fill);
    server.onSeed(City::Grown, fill);
}

}  // namespace qelt::server
