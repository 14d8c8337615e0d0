/*
 * Logs in to the chat server and keeps the chat lines in the local database. A good login empties
 * `client_chat` and asks for the world's lines; answers and pushes then fill the table through one
 * reader. World ids are shifted on the way in to leave room for adverts, and shifted back when
 * older lines are requested. The shift in `dd.worldLineShift` therefore has to match the rows
 * stored.
 */
#include "message/chat_message.h"

#include "framework/error_report.h"
#include "framework/net_layer.h"
#include "message/mail_message.h"
#include "message/request.h"
#include "message/social/conversations.h"
#include "protocol/social.h"
#include "state/dd.h"
#include "state/qz.h"
#include "state/tables/tables.h"

namespace qelt {
namespace {

Code onChatLogin(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) {
        // The social lists are made even when the login fails, so that code using them still finds
        // them.
        createSocialLists();
        cclog3(fmt::format("chatServer login error:{}", code));
        return code;
    }
    const auto clock = decode<ChatClock>(m);
    dd.serverTime.chatzone = clock.zone;
    // Stored as the distance from the game's clock, not as a time: a chat time of 1000 against a
    // game time of 990 gives 10.
    dd.serverTime.chattime = clock.time - gameClock().now();

    cmd::initSnsData();
    // The order matters. The request below looks up the oldest stored line, so the table must be
    // empty and the old shift gone before it is built; it then asks from 0.
    qz.dbmanager.sql_query("delete from client_chat");
    dd.worldLineShift.reset();
    qz.net->postMessage(onPeakChatMessage(ChatChannel::World));
    mail_peekNewMailCount();
    return code;
}

bool hasWorldLines() {
    return qz.dbmanager
        .fetchLong("select 1 from client_chat where type = ? and targetid = 0 limit 1", {ChatChannel::World})
        .has_value();
}

// Each advert has taken one of the world's ids for itself, so a pushed line is as far ahead as there were adverts.
// Older lines sit below the oldest stored one, and so take its shift.
Long worldShift(ChatAction action) {
    if (!hasWorldLines() || !dd.worldLineShift) dd.worldLineShift = dd.AdvertiseCnt;
    return action == ChatAction::History ? *dd.worldLineShift : dd.AdvertiseCnt;
}

ChatLines onChatMessage(Message& m) {
    ChatLines result{m.getCode()};
    if (!result.code.ok()) return result;
    // Action, channel, target and rows are read in the order in which the message holds them.
    result.action = m.get<ChatAction>();
    // The channel picks the screen's list and its paging; one the game doesn't have is refused as a short reply is.
    result.kind = ChatChannel(m.get<int>(int(ChatChannel::World), int(ChatChannel::Group)));
    result.target = m.get<Id>();
    NetTable lines = m.getRows(tables::chatLines());
    result.count = lines.rowCount();
    if (lines.empty()) return result;

    // This has to come before the insert below, because `worldShift` checks whether the table
    // holds world lines yet.
    const Long shift = result.kind == ChatChannel::World ? worldShift(result.action) : 0;
    for (const auto line : lines) line.add("id", shift).set("type", result.kind).set("targetid", result.target);
    qz.dbmanager.sql_nettable(lines, "client_chat");
    // Fetched lines end here. Only pushed ones count as unread and go into the history.
    if (result.action != ChatAction::Pushed) return result;
    // Rows count from 1, so `row(result.count)` is the last line and gives its time.
    addUnreadLines(result.kind, result.target, result.count, lines.row(result.count)["time"]);
    qz.dbmanager.sql_nettable(lines, "client_chat_history", true);
    return result;
}

// Nothing in this reply is needed; the listener only receives it.
void onSendOk(Message&) {}

}  // namespace

// Player and alliance fields are taken from `dd` at the time of the call, so both tables should be
// filled before the login.
void chat_login() {
    const NetTable &me = dd.myinfo, &alliance = dd.myUnion;
    const std::string name = me.text("name");
    qz.net->postMessage(request(kChatLogin, {.name = name,
                                             .face = me["face"],
                                             .level = me["level"],
                                             .power = me["power"],
                                             .signature = "个性签名:" + name,
                                             .unionid = alliance["unionid"],
                                             .unionname = alliance.text("unionname"),
                                             .unionflag = alliance.text("unionflag"),
                                             .unionofficial = alliance["unionofficial"],
                                             .totem = alliance["totem"],
                                             .gameKey = qz.gameKey,
                                             .overTime = dd.overTime,
                                             .serverid = qz.serverid,
                                             .lang = qz.lang}));
}

Message onPeakChatMessage(ChatChannel kind, Id target) {
    const auto oldest =
        qz.dbmanager.fetchLong("select min(id) from client_chat where type = ? and targetid = ?", {kind, target});
    // Takes the shift off again, as the server knows only its own ids: a world line stored as 42
    // under a shift of 2 is asked for as 40. Other channels are stored unshifted, and with no line
    // stored the request carries 0.
    const Long shift = kind == ChatChannel::World && oldest ? dd.worldLineShift.value_or(0) : 0;
    return request(kPeekChat, {kind, target, SuperLong{oldest ? *oldest - shift : 0}});
}

Message sendLineRequest(ChatChannel kind, Id target, std::string_view text) {
    return request(kSendLine, {kind, target, text, std::to_string(qz.set_trans_lan)});
}

void chat_addEventListener() {
    NetLayer& net = *qz.net;
    net.addEventListener(Qmb_CHAT_LOGIN, onChatLogin);
    net.addEventListener(Qmb_CHAT_GETMESSAGE, onChatMessage);
    net.addEventListener(Qmb_CHAT_SENDOK, onSendOk);
}

}  // namespace qelt
