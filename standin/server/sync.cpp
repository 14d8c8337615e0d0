// Finds what each client has not been told yet, by comparing its player with what it was last sent.
#include "standin/server/server.h"
#include "standin/server/session.h"

namespace qelt::server {
namespace {

bool sameOnTheWire(ConstTableRow a, ConstTableRow b) {
    return Message().addRow(a) == Message().addRow(b);
}

}  // namespace

void Server::watch(Sent sent, std::function<Message(Player&)> describe,
                   std::function<void(Player&, const Message&)> send) {
    if (!send) send = [](Player& player, const Message& message) { player.send(message); };
    _watches.push_back({sent, std::move(describe), std::move(send)});
}

void Server::mirror(Sent sent, SavedTable table, std::string key, std::function<void(Player&, const RowChange&)> tell) {
    _mirrors.push_back({sent, table, std::move(key), std::move(tell)});
}

void Server::startSync(Session& session, Player& player) {
    session._loaded = true;
    session._watched.clear();
    session._mirrored.clear();
    for (const Watch& watch : _watches) {
        session._watched.push_back(watch.sent == Sent::WithLoad ? watch.describe(player) : Message());
    }
    for (const Mirror& mirror : _mirrors) {
        session._mirrored.push_back(mirror.sent == Sent::WithLoad ? player.table(mirror.table) : NetTable());
    }
}

void Server::sync(Session& session, Player& player) {
    player.refresh();
    for (const auto& hook : _hooks.sync) hook(player);
    for (std::size_t i = 0; i < _mirrors.size(); ++i) {
        const Mirror& mirror = _mirrors[i];
        const NetTable told = std::exchange(session._mirrored[i], player.table(mirror.table));
        const NetTable& current = session._mirrored[i];
        for (const auto row : told) {
            if (!current.findRow(mirror.key, row[mirror.key])) mirror.tell(player, {row[mirror.key], row, {}});
        }
        for (const auto row : current) {
            const auto before = told.findRow(mirror.key, row[mirror.key]);
            if (!before || !sameOnTheWire(before, row)) mirror.tell(player, {row[mirror.key], before, row});
        }
    }
    for (std::size_t i = 0; i < _watches.size(); ++i) {
        Message current = _watches[i].describe(player);
        if (current == session._watched[i]) continue;
        session._watched[i] = std::move(current);
        _watches[i].send(player, session._watched[i]);
    }
}

void Server::syncAll() {
    for (Player* player : players()) {
        const auto session = player->_session.lock();
        if (session && session->_loaded && !session->isClosed()) guarded([&] { sync(*session, *player); });
    }
}

}  // namespace qelt::server
