/*
 * Keeps the state and the queue of received messages between the callers and a transport that
 * fills in the virtual methods. Asking for the state or for a message by its id runs `update`,
 * which polls the transport; that answers through `established`, `deliver` and `lose`. Then
 * `update` checks the reply's deadline and the keep-alive, and last of all tells the handler of a
 * loss.
 */
#include "native/connection.h"

#include <algorithm>
#include <utility>

#include "native/wire.h"

namespace qelt {
namespace {

constexpr Millis kMillisPerSecond = 1000;
constexpr Seconds kLongestKeepAlive = 86'400;

}  // namespace

void Connection::star(const std::string& address, int port) {
    _state = State::Connecting;
    open(address, port);
}

bool Connection::isConnect() {
    update();
    return _state == State::Connected;
}

bool Connection::isLost() {
    update();
    return _state == State::Lost;
}

// The state changes before `shut`, so whatever the transport reports from there is ignored. After
// a loss `lose` has already shut it.
void Connection::close() {
    const State was = std::exchange(_state, State::Closed);
    if (was == State::Connecting || was == State::Connected) shut();
    _received.clear();
}

void Connection::postMessage(const Message& message) {
    if (_state == State::Connected) send(message);
}

void Connection::awaitReply(Cmd reply) {
    _wait = Wait{reply, gameClock().tick() + _timeouts.reply * kMillisPerSecond};
}

// The queue is searched before the state is checked, so a reply that came just before the
// connection broke is still returned. After a wait without input, it is searched once more before
// timing out.
std::optional<Message> Connection::call(Message& request) {
    const auto fail = [&request](CallError error) {
        request.setErrorCode(error);
        return std::nullopt;
    };
    if (!isConnect()) return fail(CallError::NotConnected);
    const Millis deadline = gameClock().tick() + _timeouts.call * kMillisPerSecond;
    send(request);
    for (bool mayCome = true;;) {
        if (auto reply = getMessage(replyTo(request.getCmd()))) return reply;
        if (_state != State::Connected) return fail(CallError::ConnectionLost);
        const Millis left = deadline - gameClock().tick();
        if (left <= 0 || !mayCome) return fail(CallError::TimedOut);
        mayCome = waitForInput(left);
    }
}

// Polls only when the queue is empty. The front message is the first with its id, so `take` finds
// that very one.
std::optional<Message> Connection::getMessage() {
    if (_received.empty()) update();
    return _received.empty() ? std::nullopt : take(_received.front().getCmd());
}

std::optional<Message> Connection::getMessage(Cmd cmd) {
    update();
    return take(cmd);
}

std::optional<Message> Connection::take(Cmd cmd) {
    const auto found = std::find_if(_received.begin(), _received.end(), [cmd](auto& m) { return m.getCmd() == cmd; });
    if (found == _received.end()) return std::nullopt;
    Message message = std::move(*found);
    _received.erase(found);
    return message;
}

void Connection::setKeepAlive(Seconds interval, Id uid) {
    _keepAlive.reset();
    if (interval <= 0) return;
    const Millis span = std::min(interval, kLongestKeepAlive) * kMillisPerSecond;
    _keepAlive = KeepAlive{span, gameClock().tick() + span, uid};
}

void Connection::update() {
    if (_state == State::Connecting || _state == State::Connected) poll();
    const Millis now = gameClock().tick();
    if (_wait && now > _wait->deadline) lose();
    if (_keepAlive && now >= _keepAlive->due) {
        // Counted from now, not from the missed time: with an interval of 10000, due at 10000 and
        // updated at 35000, one message goes out and the next is due at 45000.
        _keepAlive->due = now + _keepAlive->interval;
        postMessage(Message(kKeepAliveCmd, _keepAlive->uid));
    }
    // Told here and not in `lose`, so that the handler never runs inside the transport.
    if (_state == State::Lost && _onLost) std::exchange(_onLost, nullptr)();
}

void Connection::established() {
    if (_state == State::Connecting) _state = State::Connected;
}

// A reply ends the wait on arrival, even if nobody takes it yet.
void Connection::deliver(Message message) {
    if (_state == State::Closed) return;
    if (_wait && _wait->reply == message.getCmd()) _wait.reset();
    _received.push_back(std::move(message));
}

// Does nothing while still connecting. The state is set first, so a second call from within `shut`
// returns at once.
void Connection::lose() {
    if (_state != State::Connected) return;
    _state = State::Lost;
    shut();
}

}  // namespace qelt
