#include "standin/server/local_server.h"

namespace qelt::server {

LocalServer::LocalServer(Options options, int gamePort, int httpPort)
    : _server(options, systemClock()),
      _services(_server, options.database),
      _game(_server, gamePort),
      _http([this](const std::string& url, const std::string& form) { return answer(url, form); }, httpPort) {
    _services.testers = _server.options().testers;
}

void LocalServer::run(std::string_view line) {
    _game.withServer([line](Server& server) { server.run(line); });
}

Http::Answer LocalServer::answer(const std::string& url, const std::string& form) {
    Http::Answer answer;
    _game.withServer([&](Server&) {
        _services.gamePort = _game.port();
        answer = _services.answer(url, form);
    });
    return answer;
}

}  // namespace qelt::server
