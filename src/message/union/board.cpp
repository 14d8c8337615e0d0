/*
 * Moves an alliance board's messages from server replies into the local table
 * client_union_message, and builds the board, notice and advert requests. A page or a freshly
 * posted comment is cached row by row, and cachedBoardPage reads it back for display. The notice
 * and advert listeners only hand on their answer, while the unread count goes straight into
 * dd.myUnion.
 */
#include "message/union/board.h"

#include "framework/net_layer.h"
#include "message/request.h"
#include "protocol/alliance_membership.h"
#include "state/dd.h"
#include "state/qz.h"

namespace qelt {
namespace {

using namespace union_width;

constexpr int kMessageWidth = 511;
constexpr int kLanguageWidth = 15;

// A page's rows name the poster's alliance, a post's rows the board's.
NetTable readBoardRows(Message& m, const char* allianceColumn) {
    return m.getRows(
        NetTable::plain({"id", "time", "uid", textCol("name", kName), "face", allianceColumn, textCol("short", kTag),
                         "ulevel", textCol("message", kMessageWidth), textCol("lang", kLanguageWidth), "totem"}));
}

void cache(const NetTable& rows) {
    qz.dbmanager.sql_nettable(rows, "client_union_message", true);
}

// The result repeats the bounds the server answered, so it can be passed to cachedBoardPage as it
// stands. An empty page gives a count of 0, and with it a limit that fetches nothing.
BoardPageResult onGetAllyCommentList(Message& m) {
    BoardPageResult result{m.getCode()};
    if (!result.code.ok()) return result;
    const auto shown = decode<BoardPageShown>(m);
    result.page.alliance = shown.alliance;
    result.page.newerThan = shown.newerThan;
    result.page.olderThan = shown.olderThan;
    NetTable rows = readBoardRows(m, "userunionid");
    result.page.count = rows.rowCount();

    // Page rows carry the poster's alliance in userunionid, but cachedBoardPage selects by
    // unionid. Without this column, filled with the board's alliance, the page just received would
    // not be found in the cache.
    rows.addCol("unionid");
    for (const auto row : rows) row.set("unionid", result.page.alliance);
    cache(rows);
    return result;
}

Code onEditAllyBBS(Message& m) {
    return m.getCode();
}

Advert onAllyAdvertise(Message& m) {
    return readAnswer<AdvertKept>(m);
}

Code onSendAllyComment(Message& m) {
    const Code code = m.getCode();
    if (code.ok()) cache(readBoardRows(m, "unionid"));
    return code;
}

Code unReadAllyComment(Message& m) {
    const Code code = m.getCode();
    if (code.ok()) dd.myUnion.set("unread", decode<UnreadComments>(m).unread);
    return code;
}

}  // namespace

Message boardPageRequest(const BoardPage& page) {
    return request(kBoardPage, {qz.serverid, page.alliance, page.newerThan, page.olderThan, page.count});
}

Message allyNoticeRequest(std::string_view text) {
    return request(kAllyNotice, {text});
}

Message advertRequest(AdvertAction action, std::string_view text) {
    return request(kAdvert, {action, text});
}

Message boardPostRequest(Id alliance, std::string_view text, Id newestShown) {
    return request(kBoardPost, {qz.serverid, alliance, text, "cn", newestShown});
}

NetTable cachedBoardPage(const BoardPage& page) {
    const auto select = [&](const std::string& range, Id bound) {
        return qz.dbmanager.sql_fetch_rows(
            "select * from client_union_message where unionid = ? and " + range + " limit ?",
            {page.alliance, bound, page.count});
    };
    // newerThan wins if both ids are given. A newerThan of 40 takes ids from 41 up, an olderThan
    // of 40 ids from 39 down; with neither, the bound of INT64_MAX lets the newest in.
    if (page.newerThan > 0) return select("id > ? order by id", page.newerThan);
    return select("id < ? order by id desc", page.olderThan > 0 ? page.olderThan : INT64_MAX);
}

void addUnionBoardListeners() {
    NetLayer& net = *qz.net;
    net.addEventListener(Qmb_union_GetAllyCommentList, onGetAllyCommentList);
    net.addEventListener(Qmb_union_EditAllyBBS, onEditAllyBBS);
    net.addEventListener(Qmb_union_AllyAdvertise, onAllyAdvertise);
    net.addEventListener(Qmb_union_SendAllyComment, onSendAllyComment);
    net.addEventListener(Qmb_union_unReadAllyComment, unReadAllyComment);
}

}  // namespace qelt
