/*
 * Carries messages between a client and a server by direct calls on one thread. What the client
 * sends goes through the codec and into the server at once. What the server puts out is drawn by
 * `collect` into `_onTheWay`, stamped with the tick at which it is due, and `poll` or
 * `waitForInput` hands it over from there. A null `_session` means that there is no connection,
 * and both directions then stand still.
 */
#include "standin/server/inline_connection.h"

#include <chrono>
#include <limits>

#include "engine/base/diagnostics.h"
#include "engine/base/thread_clock.h"
#include "standin/server/server.h"
#include "standin/server/session.h"

namespace qelt::server {
namespace {

// The frame must hold one whole message: `value` throws when the reader has none to give.
Message decodeFrame(std::string_view frame) {
    FrameReader reader;
    reader.feed(frame);
    return reader.next().value();
}

Message throughTheCodec(const Message& message) {
    return decodeFrame(encodeFrame(message));
}

}  // namespace

void InlineConnection::open(const std::string&, int) {
    _opening = true;
    connectWhenOpen();
}

// As a real socket tries again, it stands once the server takes connections.
void InlineConnection::connectWhenOpen() {
    // Returning here leaves `_opening` set, so the next `poll` tries again.
    if (!_opening || _server.isShut()) return;
    _opening = false;
    // A new reader, so that half a frame from an earlier connection cannot join the first bytes of
    // this one.
    _incoming = FrameReader();
    _session = _server.connect();
    established();
}

void InlineConnection::send(const Message& message) {
    if (onSend) onSend(message);
    if (!_session) return;
    // The codec runs outside `timed`, so this round trip doesn't count as server time.
    Message received = throughTheCodec(message);
    timed([&] { _server.receive(_session, std::move(received)); });
    collect();
}

void InlineConnection::inject(Message message) {
    // Output that the server has ready is queued first, which keeps the injected message behind
    // it. With a latency of 50 at tick 100, that output is due at 150, and the injected message,
    // though due at 100, waits for it, as delivery looks only at the front.
    collect();
    _onTheWay.push_back({_server.clock.tick(), std::move(message)});
}

void InlineConnection::injectBytes(std::string bytes) {
    collect();
    _onTheWay.push_back({_server.clock.tick(), std::move(bytes)});
}

void InlineConnection::poll() {
    connectWhenOpen();
    if (!_session) return;
    timed([this] { _server.step(); });
    collect();
    deliverUntil(_server.clock.tick());
    // A closed session is lost only once the queue is empty, so what the server sent before
    // closing still arrives.
    if (_session && _session->isClosed() && _onTheWay.empty()) lose();
}

bool InlineConnection::waitForInput(Millis) {
    collect();
    return deliverUntil(std::numeric_limits<Millis>::max());
}

void InlineConnection::shut() {
    _opening = false;
    _session.reset();
    _onTheWay.clear();
}

// Calls must not be nested, or the inner time would be counted twice.
void InlineConnection::timed(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    const double own = threadMillis();
    work();
    _serverMillis += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    _serverThreadMillis += threadMillis() - own;
}

// Writing the frames is the server's work, and reading them the client's.
void InlineConnection::collect() {
    if (!_session) return;
    std::vector<std::string> frames;
    timed([&] {
        for (const Message& message : _session->takeOutput()) frames.push_back(encodeFrame(message));
    });
    for (const std::string& frame : frames) {
        _onTheWay.push_back({_server.clock.tick() + _latency, decodeFrame(frame)});
    }
}

void InlineConnection::handOver(Message message) {
    if (onDeliver) onDeliver(message);
    deliver(std::move(message));
}

bool InlineConnection::deliverUntil(Millis time) {
    bool arrived = false;
    while (!_onTheWay.empty() && _onTheWay.front().due <= time) {
        // Taken out and popped before it is handed over: a handler may send, which appends to the
        // queue, or shut the connection, which clears it.
        auto content = std::move(_onTheWay.front().content);
        _onTheWay.pop_front();
        arrived = true;
        if (auto* message = std::get_if<Message>(&content)) {
            handOver(std::move(*message));
            continue;
        }
        // These bytes may complete no message, one or several; an unfinished rest stays in the
        // reader for the next ones.
        _incoming.feed(std::get<std::string>(content));
        try {
            while (auto message = _incoming.next()) handOver(std::move(*message));
        } catch (const Error& error) {
            diagnose("closing the game connection: {}", error.what());
            lose();
            break;
        }
    }
    return arrived;
}

}  // namespace qelt::server
