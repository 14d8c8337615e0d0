/*
 * Carries each message from a host through the fault table, the uid check and the player's tick to
 * the handler that a feature registered. Script lines take a similar path through the command
 * table. After either, the players are synced and the world is saved, while `step` does the same
 * for what time alone changes. Handlers refuse by throwing `Refusal`, which becomes a reply; other
 * exceptions from a request close its connection.
 */
#include "standin/server/server.h"

#include "native/wire.h"
#include "protocol/session.h"
#include "standin/server/session.h"
#include "state/config/loader.h"
#include "state/split.h"
#include "state/time_units.h"

namespace qelt::server {

#define FEATURE(name) void name(Server& server);
#include "standin/server/features/list.inc"
#undef FEATURE

namespace {

constexpr Id kUidBase = 10'000;
constexpr Seconds kSaveInterval = 5;  // for what ticks change; requests are saved at once

}  // namespace

// The order matters: the config is loaded before the features register, and they register before
// the world is restored or made, because the new-world hooks are theirs.
Server::Server(Options options, const Clock& time) : clock(time), random(options.seed), _options(std::move(options)) {
    if (!db.create(_options.database, Database::Mode::ReadOnly)) {
        throw Error("cannot open the config database {}", _options.database.string());
    }
    loadConfig(config, db);
    ignore(kKeepAliveCmd);
    addFaultCommands();
#define FEATURE(name) name(*this);
#include "standin/server/features/list.inc"
#undef FEATURE
    if (restore()) return;
    for (const auto& hook : _hooks.newWorld) hook(*this);
}

Server::~Server() = default;

Seconds Server::dayStart() const {
    // The remainder is the time since midnight: 200000 less 27200 gives 172800, the start of the
    // third day.
    return now() - now() % kDay;
}

Player* Server::findPlayer(Id uid) {
    const auto found = _players.find(uid);
    return found == _players.end() ? nullptr : found->second.get();
}

Player* Server::findPlayer(Id account, Long serverId) {
    for (Player* player : players()) {
        if (player->number("account") == account && player->number("serverId") == serverId) return player;
    }
    return nullptr;
}

std::vector<Player*> Server::players() {
    std::vector<Player*> all;
    for (const auto& [uid, player] : _players) all.push_back(player.get());
    return all;
}

Player& Server::createPlayer(Id account, Long serverId, City city) {
    // An id of 1 gives uid 10001. The counter lives in `world`, so it is saved and uids are not
    // reused after a restart.
    const Id uid = kUidBase + nextId("players");
    // In the map, and given its uid, before the seed hooks run, so that they can look the player
    // up.
    Player& player = *(_players[uid] = std::make_unique<Player>(*this, Store()));
    player.myinfo.set("uid", uid);
    player.number("account") = account;
    player.number("serverId") = serverId;
    for (const auto& seed : _hooks.seed[City::New]) seed(player);
    if (city == City::Grown) {
        for (const auto& seed : _hooks.seed[City::Grown]) seed(player);
    }
    player.refresh();
    return player;
}

void Server::on(Cmd request, std::function<void(Request&)> handler) {
    if (!_handlers.emplace(request, std::move(handler)).second) throw Error("two handlers for {:#x}", request);
}

void Server::ignore(Cmd request) {
    on(request, [](Request&) {});
}

void Server::command(std::string name, std::function<void(Command&)> run) {
    if (!_commands.emplace(name, std::move(run)).second) throw Error("two commands named '{}'", name);
}

std::shared_ptr<Session> Server::connect() {
    // The server holds its sessions weakly: one lives as long as its host keeps it, and the dead
    // entries are cleared here.
    std::erase_if(_sessions, [](const auto& session) { return session.expired(); });
    auto session = std::make_shared<Session>();
    _sessions.push_back(session);
    return session;
}

void Server::receive(const std::shared_ptr<Session>& session, Message message) {
    if (session->isClosed()) return;
    const Cmd cmd = message.getCmd();
    if (applyFault(*session, cmd)) return;
    try {
        dispatch(session, message);
    } catch (const std::exception& error) {
        diagnose("server: request {:#x} closes its connection: {}", cmd, error.what());
        // The sync and save below still run, as the handler may have changed something before it
        // threw.
        session->close();
    }
    syncAll();
    save();
}

void Server::dispatch(const std::shared_ptr<Session>& session, Message& message) {
    const Cmd cmd = message.getCmd();
    // Reading the uid moves the message on, so whoever gets it next starts at the first field
    // after it.
    const Id uid = message.getLong();
    // Login and player creation come before the uid check, which they could not pass on a
    // connection that has no player yet.
    if (cmd == kGameLogin) return login(session, message);
    if (cmd == kCreatePlayer) return createAccountPlayer(*session, message);
    // A client that fails to log in has no uid to report under.
    if (cmd == kErrorReport && (uid == session->_uid || session->_uid == 0)) return record(message);

    Player* player = uid == session->_uid ? findPlayer(uid) : nullptr;
    if (!player) throw Error("uid {} is not the connection's", uid);
    if (cmd == kLoginData) return loadData(*session, *player);
    // The client's clock runs between our ticks: a job that it sees finished must be finished here too.
    if (session->_loaded) tick(*player);
    handle(*player, message);
}

void Server::handle(Player& player, Message& message) {
    // The message is moved from here, so the id is read from the request afterwards.
    Request request(std::move(message), player);
    const auto handler = _handlers.find(request.getCmd());
    if (handler == _handlers.end()) {
        diagnose("server: no handler for request {:#x}", request.getCmd());
        return request.refuse(code::kFailed);
    }
    try {
        handler->second(request);
    } catch (const Refusal& refusal) {
        // Nothing is rolled back: what a handler changed before it refused stays changed, so
        // handlers should check first and change afterwards.
        request.refuse(refusal.code);
    }
}

void Server::tick(Player& player) {
    for (const auto& hook : _hooks.tick) guarded([&] { hook(player); });
}

void Server::step() {
    // Further calls within the same second stop here, whatever the host's pace.
    if (std::exchange(_lastTick, now()) == now()) return;
    for (const auto& hook : _hooks.worldTick) guarded([&] { hook(*this); });
    for (Player* player : players()) {
        if (player->isOnline()) tick(*player);
    }
    syncAll();
    if (now() - _lastSave >= kSaveInterval) save();
}

void Server::run(std::string_view line) {
    std::vector<std::string> words = Split(line, " ");
    std::erase(words, "");
    // Tries the longest name first: for "a b 5" it looks up "a b 5", then "a b", then "a", and the
    // words left over become the arguments.
    for (auto nameEnd = words.end(); nameEnd != words.begin(); --nameEnd) {
        const auto found = _commands.find(fmt::format("{}", fmt::join(words.begin(), nameEnd, " ")));
        if (found == _commands.end()) continue;
        Command command(*this, {nameEnd, words.end()});
        try {
            found->second(command);
        } catch (const Refusal& refusal) {
            throw Error("the server refuses '{}' with code {}", line, refusal.code);
        }
        // Can only be checked after the run, since each command decides for itself how many words
        // it reads.
        if (!command.atEnd()) throw Error("too many words in '{}'", line);
        syncAll();
        return save();
    }
    std::vector<std::string_view> names;
    for (const auto& [name, run] : _commands) names.push_back(name);
    throw Error("the server has no command '{}'; it has: {}", line, fmt::join(names, ", "));
}

bool Server::applyFault(Session& session, Cmd request) {
    const auto fault = _faults.find(request);
    if (fault == _faults.end()) return false;
    // An entry without a message is a muted request: it is swallowed and gets no reply.
    if (fault->second) session.send(*fault->second);
    return true;
}

void Server::addFaultCommands() {
    // The commands below keep copies of this, since they outlive the call.
    const auto dropAll = [this] {
        for (const auto& weak : _sessions) {
            if (const auto session = weak.lock()) session->close();
        }
    };
    command("drop", [dropAll](Command&) { dropAll(); });
    command("shut", [this, dropAll](Command&) {
        // Only a flag here: a host asks `isShut` before it connects anyone.
        _shut = true;
        dropAll();
    });
    command("open", [this](Command&) { _shut = false; });
    command("mute", [this](Command& c) { _faults[Cmd(c.number())] = std::nullopt; });
    command("refuse", [this](Command& c) {
        const Cmd request = Cmd(c.number());
        // The second number is the code and the rest are fields: "refuse 0x10 11 5" answers
        // request 16 with code 11 and then 5, and its handler is not called until "answer 0x10".
        Message reply(replyTo(request), c.number());
        while (!c.atEnd()) reply.add(c.number());
        _faults[request] = reply;
    });
    command("answer", [this](Command& c) { _faults.erase(Cmd(c.number())); });
}

}  // namespace qelt::server
