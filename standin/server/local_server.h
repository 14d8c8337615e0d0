// The whole stand-in on loopback ports: the game server and the HTTP services, each on threads of their own.
#pragma once

#include <memory>

#include "standin/server/server.h"
#include "standin/server/services/http_host.h"
#include "standin/server/services/services.h"
#include "standin/server/tcp_host.h"

namespace qelt::server {

class LocalServer {
public:
    // Port 0 takes a free one. Both ports are taken before it returns, so that a client can be given them at once,
    // while the server itself is made on the game host's thread: what reaches it meanwhile waits for it.
    explicit LocalServer(Options options, int gamePort = 0, int httpPort = 0);

    // Until the server is made; throws what making it threw, as the config database that cannot be read.
    void awaitReady() const { _game.awaitReady(); }
    std::exception_ptr failure() const { return _game.failure(); }  // the same, without waiting: null meanwhile
    std::string address() const { return _http.address(); }         // the client's service address
    int gamePort() const { return _game.port(); }
    void run(std::string_view line);  // a script command

private:
    struct Made {
        explicit Made(Options options);

        Server server;
        Services services;
    };

    Http::Answer answer(const std::string& url, const std::string& form);

    std::unique_ptr<Made> _made;  // made and used on the game host's thread
    TcpHost _game;
    HttpHost _http;
};

}  // namespace qelt::server
