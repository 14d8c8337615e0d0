// What a feature is handed: a player's request, or a line of a script.
#pragma once

#include <string>
#include <vector>

#include "protocol/declared.h"
#include "standin/server/player.h"
#include "standin/server/refusal.h"

namespace qelt::server {

// The message with its uid already read and checked.
class Request : public Message {
public:
    Request(Message message, Player& sender) : Message(std::move(message)), player(sender), server(sender.server) {}

    Player& player;
    Server& server;

    template <class... Fields>
    void reply(const Fields&... fields) {
        player.send(Message(replyTo(getCmd()), fields...));
    }
    // Success: code 0, then the fields.
    template <class... Fields>
    void ok(const Fields&... fields) {
        reply(code::kOk, fields...);
    }
    // Success with the fields of the reply's declared struct, then those that follow it (rows of a synced table).
    template <declared::Record Answer, class... Tail>
    void ok(const Answer& answer, const Tail&... tail) {
        Message m(replyTo(getCmd()), code::kOk);
        declared::write(m, answer);
        m.add(tail...);
        player.send(std::move(m));
    }
    // For replies that carry more than the code when they refuse.
    template <class... Fields>
    void onRefusalAdd(const Fields&... fields) {
        _refusalTail.add(fields...);
    }
    template <declared::Record Answer>
    void onRefusalAdd(const Answer& answer) {
        declared::write(_refusalTail, answer);
    }
    void refuse(Code code) { reply(code, _refusalTail.fields()); }

private:
    Message _refusalTail;
};

// The words after a command's name. Asking for one that is missing, or is no number, throws.
class Command {
public:
    Command(Server& target, std::vector<std::string> words) : server(target), _words(std::move(words)) {}

    Server& server;

    Player& player() const;  // whoever logged in last
    std::string word();
    Long number();  // decimal or 0x...
    Long number(Long otherwise) { return atEnd() ? otherwise : number(); }
    bool atEnd() const { return _next == _words.size(); }

private:
    std::vector<std::string> _words;
    std::size_t _next = 0;
};

}  // namespace qelt::server
