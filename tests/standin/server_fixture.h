// The stand-in server on a virtual clock, and one connection to it.
#pragma once

#include <gmock/gmock.h>

#include "standin/server/server.h"
#include "standin/server/session.h"

namespace qelt::server {

using Longs = std::vector<Long>;

inline Message accountRequest(Cmd cmd, Id account, const std::string& key) {
    return Message(cmd, 0, 0, 0, FixedText{std::to_string(account), 64}, 1, FixedText{key, 32});
}

class ServerTest : public testing::Test {
protected:
    void start(Options options = {}) { server.emplace(std::move(options), clock); }

    // `language`: the one that the client names before its data load, as it does at every login.
    Player& logIn(std::string_view device = "device:a", std::optional<Long> language = {}) {
        const Id account = server->accounts.obtain(device);
        const std::string key = server->accounts.issueKey(account);
        session = server->connect();
        send(accountRequest(0x01, account, key));
        send(accountRequest(0x52, account, key));
        uid = server->lastLogin()->uid();
        if (language) send(Message(0x14d, uid, *language, FixedText{"", 15}, FixedText{"", 15}));
        send(Message(0x51, uid));
        return *server->lastLogin();
    }

    void send(Message message) { server->receive(session, std::move(message)); }

    void pass(Seconds span) {
        clock.advance(span * 1000);
        server->step();
    }

    // The numbers of each message with that id that has been sent and not yet taken.
    std::vector<Longs> take(Cmd cmd) {
        for (Message& message : session->takeOutput()) _inbox.push_back(std::move(message));
        std::vector<Longs> found;
        std::erase_if(_inbox, [&](const Message& message) {
            if (message.getCmd() != cmd) return false;
            Longs& numbers = found.emplace_back();
            for (const Field& field : message.fields()) numbers.push_back(field.number);
            return true;
        });
        return found;
    }

    VirtualClock clock;
    std::optional<Server> server;
    std::shared_ptr<Session> session;
    Id uid = 0;

private:
    std::vector<Message> _inbox;
};

}  // namespace qelt::server
