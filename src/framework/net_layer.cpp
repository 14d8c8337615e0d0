#include "framework/net_layer.h"

#include <map>
#include <unordered_map>
#include <utility>

#include "engine/scene/director.h"
#include "framework/platform.h"
#include "framework/restart.h"
#include "framework/upward/toasts.h"
#include "framework/wating_layer.h"
#include "native/connection.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/log.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr float kPumpSeconds = 0.01F;

struct Receiver {
    const std::type_info& argument;
    std::function<void(const void*)> call;
};

// The receivers of one event, in the order that they registered; a subscription stands for each. A walk survives any
// change that they make to the list.
class Receivers {
public:
    Subscription add(Receiver receiver) {
        const std::uint64_t serial = ++_lastSerial;
        _bySerial->emplace(serial, std::make_shared<Receiver>(std::move(receiver)));
        // What ends is let go only once the list is whole again: its captures may hold subscriptions.
        return Subscription([list = std::weak_ptr(_bySerial), serial] {
            if (const auto bySerial = list.lock()) bySerial->extract(serial);
        });
    }

    // Those that registered before the walk began and are still there, in that order. A burst of pushes walks a list
    // for each, so the walk finds its next receiver rather than copy the list.
    template <class Visit>
    void forEach(Visit visit) const {
        const std::uint64_t begun = _lastSerial;
        const auto bySerial = _bySerial;
        for (auto next = bySerial->begin(); next != bySerial->end() && next->first <= begun;) {
            const std::uint64_t serial = next->first;
            const std::shared_ptr<Receiver> receiver = next->second;  // outlives its removal by its own call
            visit(*receiver);
            next = bySerial->upper_bound(serial);
        }
    }

private:
    using BySerial = std::map<std::uint64_t, std::shared_ptr<Receiver>>;

    std::shared_ptr<BySerial> _bySerial = std::make_shared<BySerial>();
    std::uint64_t _lastSerial = 0;
};

// Each under its own guard, so that a screen's mistake never leaves a reader half way through its writes.
template <class Subscribers, class Key>
void tell(const Subscribers& subscribers, const Key& key, const void* event) {
    const auto found = subscribers.find(key);
    if (found == subscribers.end()) return;
    found->second.forEach([event](const Receiver& receiver) { guarded([&] { receiver.call(event); }); });
}

// Every change of a synced field looks its column up here, so by a hash rather than a walk of compared names.
struct ColumnHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view column) const { return std::hash<std::string_view>{}(column); }
};

// The number of the overlay's wait, if it is for this reply.
std::optional<unsigned> waitFor(Cmd reply) {
    if (!dd.watingLayer || dd.watingLayer->awaited() != reply) return std::nullopt;
    return dd.watingLayer->waitNumber();
}

void tellOfNetworkError() {
    if (!dd.netbroke || dd.gameInBack) return;
    dd.netbroke = false;
    // The desktop has no dialog that could end the game, and would wait under the overlay for good: it logs in again.
    if (qz.phone.isDesktop()) return GameReStart();
    platform_showDialog(langString("网络连接错误"), langString("网络连接中断！"), DialogCode::Quit);
}

}  // namespace

struct NetLayer::Registry {
    struct Listener {
        const std::type_info* result;
        Reader read;
    };

    std::unordered_map<Cmd, Listener> listeners;
    std::unordered_map<Cmd, Receivers> callbacks;
    std::unordered_map<std::string, Receivers, ColumnHash, std::equal_to<>> properties;
    std::map<int, Receivers> deletions;
};

NetLayer::NetLayer(std::unique_ptr<Connection> connection)
    : _connection(std::move(connection)), _registry(std::make_unique<Registry>()) {
    _connection->onLost([] { director().events().emit("core", "net error"); });
    _events.add(qz.fieldChanged.connect([this](const FieldChange& change) {
        const auto alive = shared_from_this();
        tell(_registry->properties, change.column, &change);
    }));
    _events.add(qz.rowDeleted.connect([this](const RowDeletion& deletion) {
        const auto alive = shared_from_this();
        tell(_registry->deletions, deletion.tableId, &deletion);
    }));
}

std::vector<Cmd> NetLayer::readerIds() const {
    std::vector<Cmd> ids;
    for (const auto& [id, listener] : _registry->listeners) ids.push_back(id);
    std::ranges::sort(ids);
    return ids;
}

NetLayer::~NetLayer() = default;

void NetLayer::rpc(const Message& request, Mask mask, Node* sender) {
    showWating(mask, sender, request.getCmd());
    awaitReply(replyTo(request.getCmd()));
    postMessage(request);
}

void NetLayer::postMessage(const Message& request) {
    _connection->postMessage(request);
}

void NetLayer::setListener(Cmd reply, const std::type_info& result, Reader reader) {
    _registry->listeners[reply] = {&result, std::move(reader)};
}

Subscription NetLayer::setCallback(Cmd reply, const std::type_info& result, AnyCallback callback) {
    return _registry->callbacks[reply].add({result, std::move(callback)});
}

Subscription NetLayer::setSubscriber(std::string_view column, AnyCallback callback) {
    return _registry->properties[std::string(column)].add({typeid(FieldChange), std::move(callback)});
}

Subscription NetLayer::setSubscriber(int tableId, AnyCallback callback) {
    return _registry->deletions[tableId].add({typeid(RowDeletion), std::move(callback)});
}

void NetLayer::startMessages(int session) {
    setSession(session);
    resume();
    _pump = director().scheduler().every(kPumpSeconds, [this] { dealMessage(); });
}

void NetLayer::dealMessage() {
    const auto alive = shared_from_this();  // a reader may restart the game
    _connection->update();
    if (_pause) return;
    tellOfNetworkError();
    while (!_pause && _connection->hasMessage()) {
        Message message = *_connection->getMessage();
        if (!dispatch(message)) return;
    }
}

bool NetLayer::dispatch(Message& message) {
    const Cmd cmd = message.getCmd();
    const auto found = _registry->listeners.find(cmd);
    if (found == _registry->listeners.end()) {
        cclog("no listener for {:#x}", cmd);
        return true;
    }
    const Registry::Listener listener = found->second;
    const auto wait = waitFor(cmd);
    const bool handled = guarded([&] {
        const AnyResult result = listener.read(message);
        _registry->callbacks[cmd].forEach([&](const Receiver& callback) {
            if (callback.argument != *listener.result) return diagnose("a callback of {:#x} takes another result", cmd);
            callback.call(result.get());
        });
    });
    // A request sent meanwhile has begun a new wait, which this reply does not end.
    if (wait && waitFor(cmd) == wait) hideWating();
    return handled;
}

bool NetLayer::isConnect() {
    return _connection->isConnect();
}

bool NetLayer::isLost() {
    return _connection->isLost();
}

void NetLayer::setSession(int session) {
    _connection->session(session);
}

void NetLayer::setKeepAlive(Seconds interval, Id uid) {
    _connection->setKeepAlive(interval, uid);
}

void NetLayer::awaitReply(Cmd reply) {
    _connection->awaitReply(reply);
}

std::optional<Message> NetLayer::getMessage(Cmd reply) {
    return _connection->getMessage(reply);
}

std::optional<Message> NetLayer::call(Message& request) {
    return _connection->call(request);
}

void NetLayer::close() {
    _events.clear();
    pause();
    _pump.reset();
    _connection->close();
}

std::shared_ptr<NetLayer> createNet() {
    auto connection = qz.qmbNetbase ? qz.qmbNetbase() : makeTcpConnection();
    connection->star(qz.addr, qz.port);
    return std::make_shared<NetLayer>(std::move(connection));
}

void initNet() {
    clearNet();
    qz.net = createNet();
}

// Neither a wait nor a loss of the old connection may be carried over to the next.
void clearNet() {
    if (!qz.net) return;
    std::exchange(qz.net, nullptr)->close();
    hideWating();
    dd.netbroke = false;
}

void showPopTip(Code code) {
    if (dd.mainUI) toasts().onShowCodeTips(code);
}

}  // namespace qelt
