// A client's connection to a server in the same thread, for journeys and tests. Messages still go through the codec.
#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "native/connection.h"

namespace qelt::server {

class Server;
class Session;

// Polling it steps the server, which must outlive it.
class InlineConnection final : public Connection {
public:
    // What the server sends arrives `latency` later. A blocking call doesn't wait for it.
    explicit InlineConnection(Server& server, Millis latency = 0) : _server(server), _latency(latency) {}

    // Sees each message that the client sends.
    std::function<void(const Message&)> onSend;
    // As if from the server, after whatever is on its way.
    void inject(Message message);
    // The real time spent in the server, which a benchmark of the client leaves out.
    double serverMillis() const { return _serverMillis; }

private:
    struct Delayed {
        Millis due;
        Message message;
    };

    void open(const std::string& address, int port) override;
    void send(const Message& message) override;
    void poll() override;
    bool waitForInput(Millis longest) override;
    void shut() override;

    void connectWhenOpen();
    void collect();
    bool deliverUntil(Millis time);
    void timed(const std::function<void()>& work);

    Server& _server;
    Millis _latency;
    std::shared_ptr<Session> _session;
    bool _opening = false;
    std::deque<Delayed> _onTheWay;
    double _serverMillis = 0;
};

}  // namespace qelt::server
