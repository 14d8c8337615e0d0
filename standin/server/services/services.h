// The stand-in's HTTP services: accounts, versions and downloads. It knows no sockets: journeys call `answer`
// inline, and an HttpHost serves it for real. Its script commands are listed in docs/launch.md.
#pragma once

#include <map>
#include <set>
#include <string>

#include "native/form.h"
#include "native/http.h"

namespace qelt::server {

class Command;
class Server;

class Services {
public:
    // Adds its commands to `server`, so it must live as long as that is used.
    explicit Services(Server& server, Path database = bundledDataFolder() / "data.db");
    Services(const Services&) = delete;

    int gamePort = 8112;  // where the login's answer sends the client
    // Whether the client is a test build. Only such a build reaches the account service of the internal test and the
    // release-candidate deployments; any other plays on the live ones, as a player's would.
    bool testers = false;

    // The first folder of the address names the host, as in "http://127.0.0.1:8080/live1/qelt/verify.php".
    Http::Answer answer(const std::string& url, const std::string& form);

private:
    void addCommands();
    void offerPackage(Command& command);
    std::string answerVersion(const std::string& code, const std::string& origin) const;
    std::string databaseArchive() const;

    Server& _server;
    Path _database;
    std::set<std::string> _down;                 // hosts; "" stands for all
    std::set<std::string> _cut;                  // request codes that get no answer
    std::map<std::string, std::string> _forced;  // answers by request code
    std::map<std::string, std::int64_t> _asked;  // how often each was answered
    std::optional<std::string> _maintenance;     // its notice
    std::int64_t _lowestVersion = 1000;
    std::int64_t _currentVersion = 1000;
    std::string _package;
};

}  // namespace qelt::server
