#include "standin/server/services/http_host.h"

#include <httplib.h>

#include <thread>

#include "engine/base/diagnostics.h"

namespace qelt::server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr int kThreads = 2;
constexpr int kServiceUnavailable = 503;

}  // namespace

struct HttpHost::Listener {
    httplib::Server server;
    std::thread thread;
    std::atomic<bool> ended = false;
};

HttpHost::HttpHost(InlineService serve, int port) : _listener(std::make_unique<Listener>()), _port(port) {
    auto& server = _listener->server;
    const auto handle = [this, serve = std::move(serve)](const httplib::Request& request, httplib::Response& response) {
        if (auto answer = serve(fmt::format("http://{}:{}{}", kLoopback, _port, request.target), request.body)) {
            response.set_content(*answer, "application/octet-stream");
        } else {
            response.status = kServiceUnavailable;
        }
    };
    server.Get(".*", handle).Post(".*", handle);
    server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    // The library's default shares the port with whoever has it already.
    server.set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    if (port == 0) _port = server.bind_to_any_port(kLoopback);
    if (port == 0 ? _port < 0 : !server.bind_to_port(kLoopback, port)) throw Error("cannot listen on port {}", port);
    _listener->thread = std::thread([&listener = *_listener] {
        listener.server.listen_after_bind();
        listener.ended = true;
    });
    // A server that is not running yet would miss `stop`.
    while (!server.is_running() && !_listener->ended) std::this_thread::yield();
}

HttpHost::~HttpHost() {
    _listener->server.stop();
    _listener->thread.join();
}

std::string HttpHost::address() const {
    return fmt::format("http://{}:{}/{{host}}", kLoopback, _port);
}

}  // namespace qelt::server
