/*
 * Keeps each alliance as one row of a world table, and a player's membership in `myUnion`, which
 * also carries a copy of that row. Founding an alliance leads to joining it, and joining to a
 * refresh that counts members and power anew and renews the copy. The rest finds rows that belong
 * to an alliance, logs its events and sorts help requests for sending.
 */
#include "standin/server/alliances.h"

#include "protocol/alliance.h"
#include "standin/server/server.h"

namespace qelt::server {

TableRow foundAlliance(Player& leader, std::string_view name, std::string_view tag) {
    constexpr Long kMemberLimit = 50;
    const Id id = leader.server.nextId("alliances");
    const TableRow alliance = leader.server.world.table(kAlliances).upsert("unionid", id);
    alliance.set("unionname", name).set("unionflag", tag).set("master", leader.name()).set("totem", 1);
    alliance.set("memberMax", kMemberLimit).set("rank", id).set("level", 1).set("boxlevel", 1);
    alliance.set("rule", 1).set("time", 1);
    // The row must be filled by now, because joining copies it into the leader's `myUnion`.
    joinAlliance(leader, id, AllianceRank::Leader);
    return alliance;
}

void joinAlliance(Player& player, Id alliance, AllianceRank rank) {
    // Both are set before the refresh, which finds the alliance by this id and carries the rank
    // over.
    player.myUnion.set("unionid", alliance).set("unionofficial", rank);
    refreshAlliance(player);
}

TableRow allianceRow(Server& server, const AllianceTable& table, Id alliance, Id id) {
    NetTable& rows = server.world.table(table.table);
    // With a scale of 1000, id 7 of alliance 2 has the key 2007. Ids must stay below the scale: id
    // 1007 of alliance 2 would share 3007 with id 7 of alliance 3.
    const Long key = joinedKey(alliance, table.scale, id);
    if (TableRow found = rows.findRow("key", key)) return found;
    return rows.upsert("key", key).set("unionid", alliance).set("id", id);
}

std::vector<ConstTableRow> allianceRows(Server& server, const AllianceTable& table, Id alliance) {
    const NetTable& rows = server.world.table(table.table);
    std::vector<ConstTableRow> found;
    for (const auto row : rows) {
        if (row["unionid"] == alliance) found.push_back(row);
    }
    return found;
}

std::vector<Player*> membersOf(Server& server, Id alliance) {
    std::vector<Player*> members = server.players();
    // Only players are looked at; the names on the roster have to be counted separately, as the
    // refresh does.
    std::erase_if(members, [&](Player* player) { return player->myUnion["unionid"] != alliance; });
    return members;
}

void refreshAlliance(Player& member) {
    const TableRow alliance = member.server.world.table(kAlliances).findRow("unionid", member.myUnion["unionid"]);
    // With no such alliance, `myUnion` is left as it was.
    if (!alliance) return;
    // The sums start from zero each time, so refreshing twice does not count anyone double.
    alliance.set("member", 0).set("power", 0);
    for (Player* each : membersOf(member.server, alliance["unionid"])) {
        alliance.add("member", 1).add("power", each->myinfo["power"]);
    }
    for (const auto listed : member.server.world.table(kRoster)) {
        if (listed["unionid"] == alliance["unionid"]) alliance.add("member", 1).add("power", listed["power"]);
    }
    // Saved before the copy, since the alliance's row holds 0 in these columns and would wipe the
    // member's rank and contribution. Other members' copies are not touched here.
    const Long rank = member.myUnion["unionofficial"], contribution = member.myUnion["unionpoint"];
    member.myUnion.row(1).assign(alliance).set("unionofficial", rank).set("unionpoint", contribution);
}

void recordAllianceEvent(Server& server, Id alliance, Long index, std::string_view content) {
    server.world.table(kAllianceEvents)
        .append()
        .set("id", server.nextId("allianceEvent"))
        .set("unionid", alliance)
        .set("time", server.now())
        .set("index", index)
        .set("content", content);
}

void addHelpRequests(Message& message, Player& player) {
    NetTable others = player.helpRequests;
    others.removeRowsIf([&](ConstTableRow row) { return row["uid"] == player.uid(); });
    NetTable own = player.helpRequests;
    own.removeRowsIf([&](ConstTableRow row) { return row["uid"] != player.uid(); });
    HelpBlock block;
    auto ownHelp = block.own.begin();
    // The slot is given by the position in this list, not by a field of the record, so the order
    // must stay.
    for (const auto type : {queue::Build, queue::SecondBuild, queue::Research}) {
        const auto help = own.findRow("hType", type);
        *ownHelp++ = {help["hid"], help["lv"], help["curHelp"], help["maxHelp"], help["endTime"]};
    }
    for (const auto help : others) block.others.push_back(helpRecordOf(help));
    declared::write(message, block);
}

HelpRecord helpRecordOf(ConstTableRow help) {
    // The values are matched to the record's fields by position, so a change of order in either
    // place must be made in both.
    return {help["uid"], help.text("name"), help["official"], help["hType"],   help["hid"],
            help["lv"],  help["curHelp"],   help["maxHelp"],  help["endTime"], help["face"]};
}

}  // namespace qelt::server
