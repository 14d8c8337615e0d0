// The requests that come before a player's own: login, creation, the data load and error reports.
#include "standin/server/alliances.h"
#include "standin/server/server.h"
#include "standin/server/session.h"
#include "state/split.h"

namespace qelt::server {
namespace {

constexpr Code kNoPlayerYet = 2;
constexpr Code kBadKey = 3;
constexpr std::size_t kMaxReportsKept = 1000;

struct Credentials {
    Id account;
    Long serverId;
    std::string key;
};

Credentials readCredentials(Message& message) {
    message.skip(2);
    return {parseLong(message.getString(64)).value_or(0), message.getLong(), message.getString(32)};
}

void addValues(Message& load, const NetTable& table, std::initializer_list<const char*> columns) {
    for (const char* column : columns) load.add(table[column]);
}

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
    const Cmd reply = replyTo(message.getCmd());
    const Credentials who = readCredentials(message);
    if (session->_uid != 0) throw Error("the connection is logged in already");
    if (!accounts.accepts(who.account, who.key)) return session->send(Message(reply, kBadKey));
    Player* player = findPlayer(who.account, who.serverId);
    if (!player) return session->send(Message(reply, kNoPlayerYet));

    if (const auto earlier = player->_session.lock()) earlier->close();
    player->_session = session;
    _lastLogin = session->_uid = player->uid();
    constexpr Long kZone = 0;
    session->send(Message(reply, code::kOk, player->uid(), kZone, now(), dayStart(), 0, player->number("pushSwitches"),
                          world.number("holiday"), player->number("room")));
}

void Server::createAccountPlayer(Session& session, Message& message) {
    const Cmd reply = replyTo(message.getCmd());
    const Credentials who = readCredentials(message);
    if (!accounts.accepts(who.account, who.key)) return session.send(Message(reply, kBadKey));
    Player* player = findPlayer(who.account, who.serverId);
    if (!player) player = &createPlayer(who.account, who.serverId, _options.city);
    session.send(Message(reply, code::kOk, player->uid()));
}

void Server::loadData(Session& session, Player& player) {
    constexpr Cmd kReply = 0x1051;
    // What happened while the player was away is part of the load, and must not be pushed as well.
    const auto own = std::exchange(player._session, {});
    tick(player);
    for (const auto& hook : _hooks.load) guarded([&] { hook(player); });
    player._session = own;

    player.refresh();
    session.send(describePlayer(kReply, player));
    startSync(session, player);
    for (const auto& hook : _hooks.login) hook(player);
}

void Server::record(Message& report) {
    report.skip(7);
    auto& kept = report.getLong() == 0 ? reports : feedback;
    if (kept.size() < kMaxReportsKept) kept.push_back(report.getString(512));
}

}  // namespace qelt::server
