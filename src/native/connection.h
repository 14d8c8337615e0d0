// The connection to the game server: a queue of received messages, time-outs and keep-alive over some transport.
// It has no thread: input is taken in whenever it is asked something. Times are those of `gameClock()`.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/clock.h"
#include "native/message.h"

namespace qelt {

class Connection {
public:
    struct Timeouts {
        Seconds reply = 20;
        Seconds call = 2;
    };

    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    virtual ~Connection() = default;

    void setTimeouts(Timeouts timeouts) { _timeouts = timeouts; }
    // Called once when a standing connection breaks or a reply is overdue; never after `close`.
    void onLost(std::function<void()> handler) { _onLost = std::move(handler); }

    // Starts connecting and returns at once.
    void star(const std::string& address, int port);
    bool isConnect();
    bool isLost();
    void close();

    // Dropped unless the connection stands.
    void postMessage(const Message& message);
    // Before posting a request: the connection is lost unless this id arrives within the reply time-out.
    // Replaces an earlier wait.
    void awaitReply(Cmd reply);
    // Blocks for the reply. When there is none, the request's `getErrorCode` tells why.
    std::optional<Message> call(Message& request);

    // Takes the oldest received message, or the oldest with that id.
    std::optional<Message> getMessage();
    std::optional<Message> getMessage(Cmd cmd);
    bool hasMessage() const { return !_received.empty(); }

    void session(std::uint32_t number) { _session = number; }
    void setKeepAlive(Seconds interval, Id uid);

    // Takes in what has arrived, then looks at the clock.
    void update();

protected:
    // What a transport does. None of them blocks, but for `waitForInput`.
    virtual void open(const std::string& address, int port) = 0;
    virtual void send(const Message& message) = 0;
    virtual void poll() = 0;
    // Waits at most that long for something to happen. False when nothing did, which times a `call` out.
    virtual bool waitForInput(Millis longest) = 0;
    virtual void shut() = 0;

    // What it tells, from any of the above.
    void established();
    void deliver(Message message);
    void lose();

    std::uint32_t sessionNumber() const { return _session; }

private:
    enum class State { Idle, Connecting, Connected, Lost, Closed };
    struct Wait {
        Cmd reply;
        Millis deadline;
    };
    struct KeepAlive {
        Millis interval;
        Millis due;
        Id uid;
    };

    std::optional<Message> take(Cmd cmd);

    State _state = State::Idle;
    Timeouts _timeouts;
    std::deque<Message> _received;
    std::optional<Wait> _wait;
    std::optional<KeepAlive> _keepAlive;
    std::uint32_t _session = 0;
    std::function<void()> _onLost;
};

// It tries again every second until it stands.
std::unique_ptr<Connection> makeTcpConnection();

}  // namespace qelt
