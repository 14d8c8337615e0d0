// The game connection as the client sees it, `qz.net`: it sends requests, and its pump hands each received message
// to the one reader of its id and the reader's result to the callbacks of open screens.
//
//     inline constexpr Reply<DismissResult> Qmb_Dismiss{kDismiss.reply()};
//     Message dismissRequest(Id soldier, Count count) { return request(kDismiss, {soldier, count}); }
//     DismissResult onDismiss(Message& m);
//
//     qz.net->addEventListener(Qmb_Dismiss, onDismiss);
//     whileOpen(qz.net->registerEvent(Qmb_Dismiss, [this](const DismissResult& r) { show(r); }));
//     qz.net->rpc(dismissRequest(soldier, count), Mask::Clear);
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <typeinfo>

#include "engine/base/clock.h"
#include "engine/base/subscription.h"
#include "native/message.h"
#include "native/reply.h"

namespace qelt {

class Connection;
class Node;

// The waiting overlay swallows touches either way.
enum class Mask { Clear, Dark };

class NetLayer : public std::enable_shared_from_this<NetLayer> {
public:
    explicit NetLayer(std::unique_ptr<Connection> connection);
    ~NetLayer();

    // Sends a request, and covers `sender` (by default the HUD) with the waiting overlay until the reply is handled.
    void rpc(const Message& request, Mask mask = Mask::Dark, Node* sender = nullptr);
    void postMessage(const Message& request);

    // Makes `reader` the one reader of the id.
    template <class Result>
    void addEventListener(Reply<Result> reply, std::type_identity_t<Result (*)(Message&)> reader) {
        setListener(reply.id, typeid(Result), [reader](Message& message) -> AnyResult {
            if constexpr (std::is_void_v<Result>) {
                reader(message);
                return nullptr;
            } else {
                return std::make_shared<Result>(reader(message));
            }
        });
    }

    std::vector<Cmd> readerIds() const;  // ascending

    // Each of the next three adds a registration, which its subscription stands for: dropping that ends it, and
    // nothing else does. The callbacks of one event run in the order that they registered, each once, even where two
    // screens register the same thing; one registered meanwhile hears only the next event. A callback takes the result
    // or event, or no argument. Where a newer registration replaces an older one, one member holds them and the newer
    // is assigned over the older, which ends; the newer runs after those registered before it.
    template <class Result, class Callback>
    Subscription registerEvent(Reply<Result> reply, Callback callback) {
        return setCallback(reply.id, typeid(Result), erased<Result>(std::move(callback)));
    }
    // Writes to a column of that name in any observable table of `dd`, as `const FieldChange&`.
    template <class Callback>
    Subscription bindProperty(std::string_view column, Callback callback) {
        return setSubscriber(column, erased<FieldChange>(std::move(callback)));
    }
    // Keyed deletions from the table with that id, as `const RowDeletion&`.
    template <class Callback>
    Subscription bindDelTable(int tableId, Callback callback) {
        return setSubscriber(tableId, erased<RowDeletion>(std::move(callback)));
    }

    void startMessages(int session);
    void pause() { _pause = true; }
    void resume() { _pause = false; }
    // One run of the pump.
    void dealMessage();

    // For the login, which runs before the pump does.
    bool isConnect();
    bool isLost();
    void setSession(int session);
    void setKeepAlive(Seconds interval, Id uid);
    void awaitReply(Cmd reply);  // the connection is lost if it doesn't come in time
    std::optional<Message> getMessage(Cmd reply);
    std::optional<Message> call(Message& request);

    // Stops the pump and the field events, and closes the connection.
    void close();

private:
    using AnyResult = std::shared_ptr<const void>;
    using Reader = std::function<AnyResult(Message&)>;
    using AnyCallback = std::function<void(const void*)>;
    struct Registry;

    template <class Argument, class Callback>
    static AnyCallback erased(Callback callback) {
        return [callback = std::move(callback)]([[maybe_unused]] const void* argument) mutable {
            if constexpr (std::is_invocable_v<Callback&>) {
                callback();
            } else {
                callback(*static_cast<const Argument*>(argument));
            }
        };
    }

    void setListener(Cmd reply, const std::type_info& result, Reader reader);
    Subscription setCallback(Cmd reply, const std::type_info& result, AnyCallback callback);
    Subscription setSubscriber(std::string_view column, AnyCallback callback);
    Subscription setSubscriber(int tableId, AnyCallback callback);
    bool dispatch(Message& message);

    std::unique_ptr<Connection> _connection;
    std::unique_ptr<Registry> _registry;
    Scope _events;
    Subscription _pump;
    bool _pause = false;
};

// A new connection to `qz.addr` and `qz.port`, already connecting.
std::shared_ptr<NetLayer> createNet();
void initNet();   // puts one in `qz.net`
void clearNet();  // closes it, and forgets it with all its listeners

// Shows the text of a result code on the HUD, if there is one yet.
void showPopTip(Code code);

}  // namespace qelt
