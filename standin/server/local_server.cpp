/*
 * Joins a game host and an HTTP host around one server. Script lines and HTTP requests both go
 * through `withServer`, so they reach the server and its services only as the game host lets them.
 * `_made` is declared before the hosts and is therefore destroyed after them.
 */
#include "standin/server/local_server.h"

namespace qelt::server {

LocalServer::Made::Made(Options options)
    : server(std::move(options), systemClock()), services(server, server.options().database) {
    // `options` has been moved from by now, so the value is read back from the server.
    services.testers = server.options().testers;
}

LocalServer::LocalServer(Options options, int gamePort, int httpPort)
    : _game(
          [this, options = std::move(options)]() -> Server& {
              _made = std::make_unique<Made>(options);
              return _made->server;
          },
          gamePort),
      _http([this](const std::string& url, const std::string& form) { return answer(url, form); }, httpPort) {}

void LocalServer::run(std::string_view line) {
    _game.withServer([line](Server& server) { server.run(line); });
}

Http::Answer LocalServer::answer(const std::string& url, const std::string& form) {
    Http::Answer answer;
    _game.withServer([&](Server&) {
        // Set before each answer, as the port is known to the host and not to the services.
        _made->services.gamePort = _game.port();
        answer = _made->services.answer(url, form);
    });
    return answer;
}

}  // namespace qelt::server
