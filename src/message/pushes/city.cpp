// The pushes of the city's stock, its effects, and the state that is renewed every day.
#include "message/pushes/common.h"

namespace qelt::pushes {
namespace {

void global_SNCityOutput(Message& m) {
    skipUid(m);
    const Seconds time = m.getLong();
    // Drops a push that is no newer than what is held, so one that comes late can't undo a later
    // one. With a lastupdate of 500, a push of 500 is ignored and one of 501 is applied.
    if (time <= dd.myResOut["lastupdate"]) return;
    const auto output = decode<CityTotals>(m);
    // These are references into output, which must outlive them. Both arrays have the same order:
    // stone, wood, iron, food, silver.
    const auto& [rate, limit] = std::tie(output.rates, output.limits);
    assignColumns(dd.myResOut.row(1), {{"stone", rate[0]},
                                       {"wood", rate[1]},
                                       {"iron", rate[2]},
                                       {"food", rate[3]},
                                       {"silver", rate[4]},
                                       {"stone_max", limit[0]},
                                       {"wood_max", limit[1]},
                                       {"iron_max", limit[2]},
                                       {"food_max", limit[3]},
                                       {"silver_max", limit[4]},
                                       {"keepfood", output.upkeep}});
    dd.myResOut.set("lastupdate", time);
}

void global_SNCityResource(Message& m) {
    skipUid(m);
    const Seconds time = m.getLong();
    // The same check as in global_SNCityOutput, but against the city's own stamp, so the two
    // pushes don't hold each other back.
    if (time <= dd.mycity["lastupdate"]) return;
    const auto stores = decode<CityHeld>(m);
    const auto& held = stores.held;
    assignColumns(dd.mycity.row(1), {{"stone", held[0]},
                                     {"wood", held[1]},
                                     {"iron", held[2]},
                                     {"food", held[3]},
                                     {"silver", held[4]},
                                     {"buff", stores.buff}});
    // localupdate starts level with the push, but global_SNNewDay can move it alone. The check
    // above therefore has to use lastupdate.
    dd.mycity.set("lastupdate", time).set("localupdate", time);
}

// Sets the stock from the new total and passes the change on to the listeners. For a count of 12
// with a change of 2, the stock becomes 12, not 14.
ItemChanges global_SNItem(Message& m) {
    skipUid(m);
    const auto changed = decode<ItemsChanged>(m);
    ItemChanges result{changed.reason};
    for (const auto& item : changed.items) {
        setToolCount(item.id, item.count);
        result.changes.push_back({item.id, item.change});
    }
    return result;
}

void global_SNFuncData(Message& m) {
    skipUid(m);
    for (const NetTable effects = m.getRows(tables::myeffect()); const auto effect : effects) {
        // Updates one effect at a time, so effects that the push leaves out keep their param.
        dd.myeffect.upsert("id", effect["id"]).set("param", effect["param"]);
    }
}

void global_SNNewDay(Message& m) {
    skipUid(m);
    const auto day = decode<NewDay>(m);
    dd.serverTime.zone = day.zone;
    // Holds the offset from the game clock to the server's time, not a time of day. If the server
    // says 1000 while the clock shows 400, it is 600, and when the clock shows 450 the server's
    // time is 1050.
    dd.serverTime.time = day.now - gameClock().now();
    dd.serverTime.zero = day.dayStart;
    // Moves the start of the upkeep without touching lastupdate, so the next resource push is
    // still judged by its own time.
    dd.mycity.set("localupdate", day.upkeepFrom);
    assignColumns(dd.mygifts.row(1), {{"onlinepack", day.onlinePack},
                                      {"onlinepackid", day.onlinePackId},
                                      {"checkDay", day.checkDay},
                                      {"checkDayInfo", day.checkDayInfo}});
}

// Stores the chest's state and returns its time as the table now holds it, for the listeners.
Seconds global_SNDailyUserActivity(Message& m) {
    skipUid(m);
    const auto chest = decode<DailyChest>(m);
    assignColumns(dd.myDayTask.row(1),
                  {{"canReceive", chest.canReceive}, {"time", chest.time}, {"getStep", chest.step}});
    return dd.myDayTask["time"];
}

// The client shows no stage tasks.
void global_SNStageTask(Message&) {}

int gold_SNGemTrade(Message& m) {
    skipUid(m);
    // The stamp precedes the rows in the message, so it is read first although it is stored last.
    const Seconds stamp = m.getLong();
    // Replaces the whole table, so offers missing from the push disappear. The listeners get the
    // new number of rows.
    dd.myGem = m.getRows(tables::myGem());
    dd.myinfo.set("market", stamp);
    return dd.myGem.rowCount();
}

void golbal_SNPrepaidCard(Message& m) {
    skipUid(m);
    // Replaces the table with the single row from the push; nothing of the earlier cards is merged
    // in.
    dd.myCard = m.getRow(tables::myCard());
}

void onSNUnreadUserReports(Message& m) {
    skipUid(m);
    // The counts are matched to columns by position alone: the fourth, unread[3], goes to "urpve".
    // They replace the held numbers and are not added to them.
    const auto& unread = decode<UnreadReports>(m).counts;
    assignColumns(dd.myinfo.row(1), {{"ursys", unread[0]},
                                     {"urreport", unread[1]},
                                     {"urcj", unread[2]},
                                     {"urpve", unread[3]},
                                     {"uryg", unread[4]},
                                     {"urboss", unread[5]},
                                     {"urgc", unread[6]},
                                     {"urZB", unread[7]},
                                     {"urRboss", unread[8]}});
}

}  // namespace

// A handler's return value is what the listeners of its push receive; the void ones only update
// dd.
void addCityListeners(NetLayer& net) {
    net.addEventListener(Qmb_notify_SNCityOutput, global_SNCityOutput);
    net.addEventListener(Qmb_notify_SNCityResource, global_SNCityResource);
    net.addEventListener(Qmb_notify_SNItem, global_SNItem);
    net.addEventListener(Qmb_notify_SNFuncData, global_SNFuncData);
    net.addEventListener(Qmb_notify_SNNewDay, global_SNNewDay);
    net.addEventListener(Qmb_notify_SNDailyUserActivity, global_SNDailyUserActivity);
    net.addEventListener(Qmb_notify_SNStageTask, global_SNStageTask);
    net.addEventListener(Qmb_notify_SNGemTrade, gold_SNGemTrade);
    net.addEventListener(Qmb_notify_SNPrepaidCard, golbal_SNPrepaidCard);
    net.addEventListener(Qmb_notify_SNUnreadUserReports, onSNUnreadUserReports);
}

}  // namespace qelt::pushes
