// The requests that come before a player's own: login, creation, the data load and error reports.
#include "protocol/session.h"
#include "standin/server/alliances.h"
#include "standin/server/server.h"
#include "standin/server/session.h"
#include "state/split.h"

namespace qelt::server {
namespace {

// The key is accepted, but the account has no player on that server id yet; `createAccountPlayer`
// makes one.
constexpr Code kNoPlayerYet = 2;
constexpr Code kBadKey = 3;
// Holds for feedback and for error reports separately. Once a list is full, the new texts are
// dropped and the old ones stay.
constexpr std::size_t kMaxReportsKept = 1000;

struct Credentials {
    Id account;
    Long serverId;
    std::string key;
};

// Of a login or a creation, the server reads only the key that they begin with.
Credentials credentialsOf(const AccountKey& key) {
    // An account that isn't a number becomes 0, and is then accepted or refused like any other.
    return {parseLong(key.account.value).value_or(0), key.serverid, key.gameKey};
}

void addValues(Message& load, const NetTable& table, std::initializer_list<const char*> columns) {
    for (const char* column : columns) load.add(table[column]);
}

// The order of these calls is the order of the values in the message, so a value added, left out
// or moved here shifts those after it for whoever reads them.
Message describePlayer(Cmd reply, Player& p) {
    Message load(reply, code::kOk);
    load.addData(p.myinfo).addData(p.myUnion).add(p.myinfo["vip"]).addData(p.mygifts);
    addValues(load, p.myinfo, {"nAllyTitle", "lucky", "applys", "newbie"});
    load.add(p.myUnion["rank"], SuperLong{p.myUnion["power"]});
    addValues(load, p.myinfo, {"npclevel", "MaxActive", "NowActive", "ActiveTime"});
    load.addData(p.mycity).addRows(p.mybuilds).addRows(p.mylists).addRows(p.myTec).addRows(p.myTower);
    load.addRows(p.soliders).addRows(p.myTroops).addRows(p.myWall);
    load.addRows(p.mytools).addRows(p.myplus).addRows(p.myeffect);
    addHelpRequests(load, p);
    addValues(load, p.myUnion, {"boxlevel", "boxexp", "boxtotal"});
    load.addRows(p.myUnionGifts).addRows(p.myUnionBattle).addRows(p.server.mallPrices).addRows(p.myArms);
    load.addData(p.myTasks).addRows(p.myGoldTasks).addRows(p.myCrystals).addRows(p.myUnionTecs);
    load.addRows(p.myLocks).addRows(p.myGrowthFund);
    for (const char* column : tables::kClosingValues) load.add(p.myinfo[column]);
    return load;
}

}  // namespace

void Server::login(const std::shared_ptr<Session>& session, Message& message) {
    const Cmd reply = kGameLogin.reply();
    const Credentials who = credentialsOf(decode<AccountKey>(message));
    // `_uid` stays 0 until a login succeeds, so a refused one may be tried again on the same
    // connection, while a second successful one may not.
    if (session->_uid != 0) throw Error("the connection is logged in already");
    if (!accounts.accepts(who.account, who.key)) return session->send(Message(reply, kBadKey));
    Player* player = findPlayer(who.account, who.serverId);
    if (!player) return session->send(Message(reply, kNoPlayerYet));

    // A player has one session at a time: the newer login wins, and the older connection is closed
    // before its place is taken.
    if (const auto earlier = player->_session.lock()) earlier->close();
    player->_session = session;
    _lastLogin = session->_uid = player->uid();
    constexpr Long kZone = 0;
    session->send(Message(reply, code::kOk, player->uid(), kZone, now(), dayStart(), 0, player->number("pushSwitches"),
                          world.number("holiday"), player->number("room")));
}

// Asking again does no harm, as a player who exists is answered with the same uid. The connection
// isn't logged in by this: `_uid` is set by `login` alone.
void Server::createAccountPlayer(Session& session, Message& message) {
    const Cmd reply = kCreatePlayer.reply();
    const Credentials who = credentialsOf(decode<AccountKey>(message));
    if (!accounts.accepts(who.account, who.key)) return session.send(Message(reply, kBadKey));
    Player* player = findPlayer(who.account, who.serverId);
    if (!player) player = &createPlayer(who.account, who.serverId, _options.city);
    session.send(Message(reply, code::kOk, player->uid()));
}

void Server::loadData(Session& session, Player& player) {
    // What happened while the player was away is part of the load, and must not be pushed as well.
    const auto own = std::exchange(player._session, {});
    tick(player);
    // Guarded, because an error that escaped here would skip the next line and leave the player
    // without a session.
    for (const auto& hook : _hooks.load) guarded([&] { hook(player); });
    player._session = own;

    // After the tick and the hooks, so that the effects and the power in the load count what they
    // changed.
    player.refresh();
    session.send(describePlayer(kLoginData.reply(), player));
    startSync(session, player);
    // These hooks run with the session back in place and the load already sent, so what they push
    // comes after it.
    for (const auto& hook : _hooks.login) hook(player);
}

void Server::record(Message& message) {
    const ErrorReport report = decode<ErrorReport>(message);
    auto& kept = report.isFeedback ? feedback : reports;
    // A full list drops the report without an error.
    if (kept.size() < kMaxReportsKept) kept.push_back(report.text);
}

}  // namespace qelt::server
