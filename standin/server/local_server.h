// The whole stand-in on loopback ports: the game server and the HTTP services, each on threads of their own.
#pragma once

#include "standin/server/server.h"
#include "standin/server/services/http_host.h"
#include "standin/server/services/services.h"
#include "standin/server/tcp_host.h"

namespace qelt::server {

class LocalServer {
public:
    // Port 0 takes a free one.
    explicit LocalServer(Options options, int gamePort = 0, int httpPort = 0);

    std::string address() const { return _http.address(); }  // the client's service address
    int gamePort() const { return _game.port(); }
    void run(std::string_view line);  // a script command

private:
    Http::Answer answer(const std::string& url, const std::string& form);

    Server _server;
    Services _services;
    TcpHost _game;
    HttpHost _http;
};

}  // namespace qelt::server
