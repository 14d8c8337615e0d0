// The small talk of a connection: the end of the login, settings, and the turn of the day.
#include "protocol/session.h"
#include "protocol/city.h"
#include "protocol/pushes.h"
#include "standin/server/server.h"

namespace qelt::server {
namespace {

constexpr Seconds kKeepAliveInterval = 30;
constexpr Long kZone = 0;
constexpr Long kAllPushSwitches = 15;

void finishLogin(Request& r, const LoginFinish& a) {
    const Long action = a.action, reference = a.reference;
    const Server& server = r.server;
    // The last value is the part of a second that now() leaves out: a wall clock of 5'250
    // milliseconds gives 250.
    r.ok(LoginFinished{{action, reference, kKeepAliveInterval},
                       {kZone, server.now(), server.dayStart(), 0, server.clock.wallMillis() % 1000}});
}

// The message that the watch built is ignored; the full push is put together here from the
// player's gifts.
void announceNewDay(Player& p, const Message&) {
    const Seconds now = p.server.now();
    const NetTable& gifts = p.mygifts;
    p.push(kNewDayPush, NewDay{.zone = kZone,
                               .now = now,
                               .dayStart = p.server.dayStart(),
                               .upkeepFrom = now,
                               .onlinePack = gifts["onlinepack"],
                               .onlinePackId = gifts["onlinepackid"],
                               .checkDay = gifts["checkDay"],
                               .checkDayInfo = gifts["checkDayInfo"]});
}

}  // namespace

void session(Server& server) {
    server.on(kLoginFinish, finishLogin);
    // The notices and broadcasts choose their wording by this number. Seeded notices are reworded
    // during the load, so a language set after it leaves them as they are until another load.
    server.on(kSetLanguage, [](Request& r, const SetLanguage& a) { r.player.number("language") = a.lang; });
    server.on(kSaveGuideStep, [](Request& r, const GuideStepDone& a) { r.player.myinfo.set("newbie", a.step); });
    server.ignore(kPushToken);
    server.ignore(kClientState);

    server.onSeed(City::New, [](Player& p) { p.number("pushSwitches") = kAllPushSwitches; });
    // The watched message holds the day's start alone, so it stays equal all day; the real push
    // carries the current time and would differ from one second to the next.
    server.watch(
        Sent::WithLoad, [](Player& p) { return Message(kNewDayPush, p.server.dayStart()); }, announceNewDay);

    server.command("relogin", [](Command& c) {
        const Long kind = c.number();
        // A number too large for an int, such as 3'000'000'000, is refused before the cast, and
        // nothing is pushed.
        require(std::in_range<int>(kind));
        c.player().push(kReloginPush, Relogin{ReloginKind(kind)});
    });
    // Kept on the world, not on the player who gives the command, so one value serves everybody.
    server.command("set holiday", [](Command& c) { c.server.world.number("holiday") = c.number(); });
}

}  // namespace qelt::server
