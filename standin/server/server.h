// The stand-in game server's core: players, sessions, and the hooks on which the features hang (docs/server.md).
// It knows no sockets and has no thread: a host feeds it messages and steps it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "engine/base/clock.h"
#include "engine/base/diagnostics.h"
#include "native/database.h"
#include "protocol/declared.h"
#include "standin/server/accounts.h"
#include "standin/server/request.h"
#include "state/config/config.h"

namespace qelt::server {

// What a new player starts with.
enum class City { New, Grown };

struct Options {
    City city = City::New;
    Path saveFile;  // none: nothing is saved
    Path database = bundledDataFolder() / "data.db";
    std::uint64_t seed = 1;
    bool tutorial = true;  // a new city starts its tutorial; off, it is done already
    bool testers = false;  // the client is a test build, which the internal deployments let in
};

// A piece of what the system writes itself, such as a notice's title, in each language that it speaks: for tools that
// read the screen back in English.
struct SaidPiece {
    std::string english;
    std::string chinese;
};
std::vector<SaidPiece> systemWords();

// Whether the client has a piece of state from the data load, or must be pushed it at login.
enum class Sent { WithLoad, AfterLoad };

// A row that differs from what the client was told. `before` is false for a new one, `now` for one that is gone.
struct RowChange {
    Long key;
    ConstTableRow before;
    ConstTableRow now;
};

class Server {
public:
    using PlayerHook = std::function<void(Player&)>;
    using Effects = std::map<Id, Long>;

    // Throws when the config database or the save file cannot be read.
    Server(Options options, const Clock& clock);
    Server(const Server&) = delete;
    ~Server();

    const Clock& clock;
    Random random;
    Database db;  // the config database, for the tables that `config` lacks
    Config config;
    Store world;  // what belongs to no one player
    Accounts accounts{world};
    NetTable mallPrices = tables::mallPrices();

    const Options& options() const { return _options; }
    Seconds now() const { return clock.now(); }
    Seconds dayStart() const;  // the server lives in UTC
    Id nextId(std::string_view kind) { return ++world.number(kind); }

    // Players

    Player* findPlayer(Id uid);
    Player* findPlayer(Id account, Long serverId);
    std::vector<Player*> players();  // by uid, neighbours included
    // Seeded as `city`. Account 0 makes a neighbour.
    Player& createPlayer(Id account, Long serverId, City city);

    // For features. Hooks of one kind run in the order of features/list.inc.

    void on(Cmd request, std::function<void(Request&)> handler);  // one handler for each id
    // A declared request, handed over decoded; one of no fields needs no second argument.
    template <class Fields, class Answer>
    void on(RequestId<Fields, Answer> request,
            std::type_identity_t<std::function<void(Request&, const Fields&)>> handler) {
        on(request.id, [handler = std::move(handler)](Request& r) { handler(r, decode<Fields>(r)); });
    }
    template <class Answer>
    void on(RequestId<NoFields, Answer> request, std::function<void(Request&)> handler) {
        on(request.id, std::move(handler));
    }
    void ignore(Cmd request);  // one that has no reply and changes nothing
    // Once in the life of a world, before any account has a player.
    void onNewWorld(std::function<void(Server&)> hook) { _hooks.newWorld.push_back(std::move(hook)); }
    // Every new player is seeded as a new city; a grown one then as a grown city too.
    void onSeed(City city, PlayerHook hook) { _hooks.seed[city].push_back(std::move(hook)); }
    // Before the data load is written from the player's tables, and after it is sent.
    void onLoad(PlayerHook hook) { _hooks.load.push_back(std::move(hook)); }
    void onLogin(PlayerHook hook) { _hooks.login.push_back(std::move(hook)); }
    // Once a second for each player online, and before each request. Go by the clock, not by the calls.
    void onTick(PlayerHook hook) { _hooks.tick.push_back(std::move(hook)); }
    void onWorldTick(std::function<void(Server&)> hook) { _hooks.worldTick.push_back(std::move(hook)); }
    // After anything that may have changed the world, for each player online, before their watches and mirrors.
    void onSync(PlayerHook hook) { _hooks.sync.push_back(std::move(hook)); }
    // Adds to the effects that `Player::refresh` has summed.
    void onEffects(std::function<void(Player&, Effects&)> hook) { _hooks.effects.push_back(std::move(hook)); }
    // What a finished job of that queue type does (queues.h); the row is a copy.
    void onQueueDone(Long type, std::function<void(Player&, ConstTableRow)> apply) {
        _hooks.queueDone[type] = std::move(apply);
    }

    // Sends the message that `describe` makes whenever it differs from the last one; or hands it to `send`.
    void watch(Sent sent, std::function<Message(Player&)> describe,
               std::function<void(Player&, const Message&)> send = nullptr);
    // Calls `tell` for each row that was added, changed or removed since the client was last told.
    void mirror(Sent sent, SavedTable table, std::string key, std::function<void(Player&, const RowChange&)> tell);

    // A script command. Its name may be several words; the longest that fits is taken.
    void command(std::string name, std::function<void(Command&)> run);

    // For hosts

    std::shared_ptr<Session> connect();
    bool isShut() const { return _shut; }  // takes no connections for now
    // A message that is malformed, or comes under another's uid, closes its session.
    void receive(const std::shared_ptr<Session>& session, Message message);
    void step();  // as often as you like
    void save();  // `receive`, `run` and `step` do this in time

    // For scripts and tests

    void run(std::string_view line);  // throws when there is no such command or it fails
    Player* lastLogin() { return findPlayer(_lastLogin); }
    std::vector<std::string> reports;  // the texts of the clients' error reports
    std::vector<std::string> feedback;

    struct Hooks {
        std::vector<std::function<void(Server&)>> newWorld, worldTick;
        std::map<City, std::vector<PlayerHook>> seed;
        std::vector<PlayerHook> load, login, tick, sync;
        std::vector<std::function<void(Player&, Effects&)>> effects;
        std::map<Long, std::function<void(Player&, ConstTableRow)>> queueDone;
    };
    const Hooks& hooks() const { return _hooks; }

private:
    friend class Player;

    struct Watch {
        Sent sent;
        std::function<Message(Player&)> describe;
        std::function<void(Player&, const Message&)> send;
    };
    struct Mirror {
        Sent sent;
        SavedTable table;
        std::string key;
        std::function<void(Player&, const RowChange&)> tell;
    };

    // server.cpp
    void dispatch(const std::shared_ptr<Session>& session, Message& message);
    void handle(Player& player, Message& message);
    bool applyFault(Session& session, Cmd request);
    void addFaultCommands();
    void tick(Player& player);
    // login.cpp
    void login(const std::shared_ptr<Session>& session, Message& message);
    void createAccountPlayer(Session& session, Message& message);
    void loadData(Session& session, Player& player);
    void record(Message& report);
    // sync.cpp
    void startSync(Session& session, Player& player);
    void sync(Session& session, Player& player);
    void syncAll();
    // save_file.cpp
    bool restore();

    Options _options;
    Hooks _hooks;
    std::map<Cmd, std::function<void(Request&)>> _handlers;
    std::map<std::string, std::function<void(Command&)>> _commands;
    std::vector<Watch> _watches;
    std::vector<Mirror> _mirrors;

    std::map<Id, std::unique_ptr<Player>> _players;
    std::vector<std::weak_ptr<Session>> _sessions;
    std::map<Cmd, std::optional<Message>> _faults;  // the reply to give in place of the handler's, or none at all
    bool _shut = false;
    Id _lastLogin = 0;
    Seconds _lastTick = 0;
    Seconds _lastSave = 0;
    std::string _saved;  // what the save file holds
};

}  // namespace qelt::server
