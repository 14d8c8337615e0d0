// A client's connection to a server in the same thread, for journeys and tests. Messages still go through the codec.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <variant>

#include "native/connection.h"
#include "native/wire.h"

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
    // Sees each message that reaches the client.
    std::function<void(const Message&)> onDeliver;
    // As if from the server, after whatever is on its way. Whole messages are read at once, and skip the frame reader.
    void inject(Message message);
    // The real time spent in the server, writing its frames included, which a benchmark of the client leaves out.
    double serverMillis() const { return _serverMillis; }
    // The same on this thread's clock, which leaves out the time that the machine gave to other work.
    double serverThreadMillis() const { return _serverThreadMillis; }
    // Any bytes, as if they came from the server's socket, through one frame reader: a frame may come in pieces, and a
    // broken one closes the connection as it would there.
    void injectBytes(std::string bytes);

private:
    struct Delayed {
        Millis due;
        std::variant<Message, std::string> content;
    };

    void open(const std::string& address, int port) override;
    void send(const Message& message) override;
    void poll() override;
    bool waitForInput(Millis longest) override;
    void shut() override;

    void connectWhenOpen();
    void collect();
    bool deliverUntil(Millis time);
    void handOver(Message message);
    void timed(const std::function<void()>& work);

    Server& _server;
    Millis _latency;
    std::shared_ptr<Session> _session;
    bool _opening = false;
    std::deque<Delayed> _onTheWay;
    double _serverMillis = 0;
    double _serverThreadMillis = 0;
    FrameReader _incoming;
};

}  // namespace qelt::server
