// The small talk of a connection: the end of the login, settings, and the turn of the day.
#include "standin/server/server.h"

namespace qelt::server {
namespace {

constexpr Cmd kNewDayPush = 0x1000001f;
constexpr Cmd kReloginPush = 0x10000016;
constexpr Seconds kKeepAliveInterval = 30;
constexpr Long kZone = 0;
constexpr Long kAllPushSwitches = 15;

void finishLogin(Request& r) {
    const Long action = r.getLong(), reference = r.getLong();
    const Server& server = r.server;
    r.ok(action, reference, kKeepAliveInterval, kZone, server.now(), server.dayStart(), 0,
         server.clock.wallMillis() % 1000);
}

void announceNewDay(Player& p, const Message&) {
    const Seconds now = p.server.now();
    const NetTable& gifts = p.mygifts;
    p.push(kNewDayPush, kZone, now, p.server.dayStart(), now, gifts["onlinepack"], gifts["onlinepackid"],
           gifts["checkDay"], gifts["checkDayInfo"]);
}

}  // namespace

void session(Server& server) {
    server.on(0x101, finishLogin);
    server.on(0x14d, [](Request& r) { r.player.number("language") = r.getLong(); });
    server.on(0x149, [](Request& r) { r.player.myinfo.set("newbie", r.getLong()); });
    server.ignore(0x02);   // the phone's push token
    server.ignore(0x169);  // to the background and back

    server.onSeed(City::New, [](Player& p) { p.number("pushSwitches") = kAllPushSwitches; });
    server.watch(
        Sent::WithLoad, [](Player& p) { return Message(kNewDayPush, p.server.dayStart()); }, announceNewDay);

    server.command("relogin", [](Command& c) { c.player().push(kReloginPush, c.number()); });
    server.command("set holiday", [](Command& c) { c.server.world.number("holiday") = c.number(); });
}

}  // namespace qelt::server
