// One client's connection as the server sees it. A transport owns it, feeds the server and carries the output away.
#pragma once

#include <utility>
#include <vector>

#include "engine/base/clock.h"
#include "native/message.h"

namespace qelt::server {

class Session {
public:
    void send(Message message) {
        if (!_closed) _output.push_back(std::move(message));
    }
    std::vector<Message> takeOutput() { return std::exchange(_output, {}); }

    // By either end. What was sent before is still delivered.
    void close() { _closed = true; }
    bool isClosed() const { return _closed; }

private:
    friend class Server;

    std::vector<Message> _output;
    bool _closed = false;
    Id _uid = 0;  // once logged in
    bool _loaded = false;
    // What the client has been told, by watch and by mirror.
    std::vector<Message> _watched;
    std::vector<NetTable> _mirrored;
};

}  // namespace qelt::server
