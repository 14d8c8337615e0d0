/*
 * Appends the server's own bookmark records, trimming each kind as it grows, and builds
 * level-tagged names for them from the language table.
 */
#include "standin/server/world/bookmarks.h"

namespace qelt::server {

void keepRecord(Player& player, Record kind, int cid, const std::string& name) {
    constexpr int kMostOfAKind = 15;
    NetTable& marks = player.table(kBookmarks);
    marks.append().set("type", kind).set("cid", cid).set("time", player.server.now()).set("name", name);
    // The row just appended is counted too, so trimming starts with the sixteenth of a kind.
    int count = 0;
    for (const auto mark : marks) count += mark.as<Record>("type") == kind;
    if (count > kMostOfAKind) marks.removeRow("type", Long(kind));
}

std::string nameWithLevel(Server& server, Id text, int level) {
    const auto name = server.db.sql_fetch_one_cell("select l0 from cfg_lang where id = ?", {text});
    return fmt::format("{} Lv.{}", name.value_or(""), level);
}

}  // namespace qelt::server
