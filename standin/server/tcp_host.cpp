#include "standin/server/tcp_host.h"

#include <asio.hpp>
#include <future>
#include <thread>

#include "native/wire.h"
#include "standin/server/server.h"
#include "standin/server/session.h"

namespace qelt::server {
namespace {

using asio::ip::tcp;

constexpr std::chrono::milliseconds kStepInterval{100};
// A client that has stopped reading is not buffered for without end.
constexpr std::size_t kMaxUnsent = 4 * kMaxFrameSize;

struct Peer {
    tcp::socket socket;
    std::shared_ptr<Session> session;
    FrameReader frames;
    std::array<char, 16 * 1024> input;
    std::string unsent;
    std::string sending;
};

}  // namespace

class TcpHost::Loop {
public:
    Loop(std::function<Server&()> make, int port)
        : _acceptor(_io, {asio::ip::address_v4::loopback(), std::uint16_t(port)}), _ready(_made.get_future().share()) {
        accept();
        stepLater();
        _thread = std::thread([this, make = std::move(make)] {
            // The handlers above run only once it is made, on this thread, as every other use of the server does.
            try {
                _server = &make();
                _made.set_value();
            } catch (...) {
                _made.set_exception(std::current_exception());
                return;
            }
            while (!guarded([this] { _io.run(); })) continue;
        });
    }

    ~Loop() {
        _io.stop();
        _thread.join();
        if (_server) _server->save();
    }

    int port() const { return _port; }
    void awaitReady() const { _ready.get(); }

    std::exception_ptr failure() const {
        if (_ready.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
        try {
            _ready.get();
        } catch (...) {
            return std::current_exception();
        }
        return nullptr;
    }

    void withServer(const std::function<void(Server&)>& use) {
        awaitReady();
        std::packaged_task<void()> task([&] {
            use(*_server);
            flushAll();
        });
        auto done = task.get_future();
        asio::dispatch(_io, [task = std::move(task)]() mutable { task(); });
        done.get();
        // A save writes the whole world to disk, which the answer needn't wait for: the client's login does.
        asio::post(_io, [this] { _server->save(); });
    }

private:
    void accept() {
        _acceptor.async_accept([this](std::error_code error, tcp::socket socket) {
            accept();
            if (error || _server->isShut()) return;  // the socket closes as it goes
            socket.set_option(tcp::no_delay(true), error);
            read(_peers.emplace_back(new Peer{std::move(socket), _server->connect()}));
        });
    }

    void stepLater() {
        _timer.expires_after(kStepInterval);
        _timer.async_wait([this](std::error_code) {
            stepLater();
            _server->step();
            flushAll();
        });
    }

    void read(std::shared_ptr<Peer> peer) {
        peer->socket.async_read_some(asio::buffer(peer->input), [this, peer](std::error_code error, std::size_t size) {
            if (error || !serve(*peer, {peer->input.data(), size})) peer->session->close();
            if (!peer->session->isClosed()) read(peer);
            flushAll();
        });
    }

    bool serve(Peer& peer, std::string_view bytes) {
        return guarded([&] {
            peer.frames.feed(bytes);
            while (auto message = peer.frames.next()) _server->receive(peer.session, std::move(*message));
        });
    }

    void flushAll() {
        for (const auto& peer : _peers) flush(peer);
        std::erase_if(_peers, [](const auto& peer) { return !peer->socket.is_open(); });
    }

    void flush(const std::shared_ptr<Peer>& peer) {
        for (const Message& message : peer->session->takeOutput()) peer->unsent += encodeFrame(message);
        if (peer->unsent.size() > kMaxUnsent) return hangUp(*peer);
        if (!peer->sending.empty()) return;
        if (peer->unsent.empty()) {
            if (peer->session->isClosed()) hangUp(*peer);
            return;
        }
        peer->sending.swap(peer->unsent);
        asio::async_write(peer->socket, asio::buffer(peer->sending), [this, peer](std::error_code error, std::size_t) {
            peer->sending.clear();
            if (error) return hangUp(*peer);
            flush(peer);
        });
    }

    static void hangUp(Peer& peer) {
        std::error_code ignored;
        peer.session->close();
        peer.socket.close(ignored);
    }

    Server* _server = nullptr;
    asio::io_context _io;
    tcp::acceptor _acceptor;
    const int _port = _acceptor.local_endpoint().port();
    std::promise<void> _made;
    std::shared_future<void> _ready;
    asio::steady_timer _timer{_io};
    std::vector<std::shared_ptr<Peer>> _peers;
    std::thread _thread;
};

TcpHost::TcpHost(Server& server, int port) : TcpHost([&server]() -> Server& { return server; }, port) {}

TcpHost::TcpHost(std::function<Server&()> make, int port) : _loop(std::make_unique<Loop>(std::move(make), port)) {}

TcpHost::~TcpHost() = default;

int TcpHost::port() const {
    return _loop->port();
}

void TcpHost::awaitReady() const {
    _loop->awaitReady();
}

std::exception_ptr TcpHost::failure() const {
    return _loop->failure();
}

void TcpHost::withServer(const std::function<void(Server&)>& use) {
    _loop->withServer(use);
}

}  // namespace qelt::server
