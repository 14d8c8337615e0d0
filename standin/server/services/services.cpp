#include "standin/server/services/services.h"

#include "engine/base/preferences.h"
#include "native/service_settings.h"
#include "standin/server/server.h"
#include "standin/server/services/account_service.h"
#include "standin/server/services/zip_writer.h"

namespace qelt::server {
namespace {

struct Address {
    std::string origin;  // "http://127.0.0.1:8080"
    std::string host;
    std::string path;
    std::string query;
};

Address readAddress(const std::string& url) {
    const auto question = std::min(url.find('?'), url.size());
    const auto parts = splitText(url.substr(0, question), "/");
    if (parts.size() < 4) return {};
    const std::string origin = parts[0] + "//" + parts[2];
    return {origin, parts[3], url.substr(origin.size(), question - origin.size()),
            url.substr(std::min(question + 1, url.size()))};
}

bool isTestDeployment(std::string_view host) {
    using namespace service_host;
    return host == kTest || host == kCandidate || host == kCandidateIos;
}

std::string restOf(Command& command) {
    std::string text;
    while (!command.atEnd()) text += (text.empty() ? "" : " ") + command.word();
    return text;
}

// Every hostile package begins with the sound one's file, so that a half install would show.
std::string makePackage(Long version, const std::string& fault) {
    const auto notes = fmt::format(
        R"({{"build": {0}, "notes": [{{"version": {0}, "text": "Sturdier walls", "colour": "242~169~59"}}]}})",
        version);
    std::vector<ZipEntry> entries{{"version.json", notes}};
    const std::map<std::string, ZipEntry> hostile{
        {"escape", {"../../escaped.txt", "out"}}, {"absolute", {"/tmp/qelt-escaped.txt", "out"}},
        {"link", {"images", "/etc", true}},       {"preferences", {std::string(kPreferencesFile), "{}"}},
        {"database", {"data1.db", "junk"}},       {"checksum", {"picture.png", "unspoilt"}},
    };
    if (!fault.empty() && !hostile.contains(fault)) throw Error("no hostile package is called \"{}\"", fault);
    if (!fault.empty()) entries.push_back(hostile.at(fault));
    std::string archive = makeZip(entries);
    if (fault == "checksum") archive[archive.find("unspoilt")] ^= 1;
    return archive;
}

}  // namespace

Services::Services(Server& server, Path database) : _server(server), _database(std::move(database)) {
    addCommands();
}

Http::Answer Services::answer(const std::string& url, const std::string& form) {
    const Address address = readAddress(url);
    if (_down.contains("") || _down.contains(address.host)) return std::nullopt;

    const auto request = AnswerPairs::readForm(form.empty() ? address.query : form);
    const bool download = address.path.ends_with(".zip");
    const bool package = address.path.find("/package/") != std::string::npos;
    const std::string code = !download ? request.text("code") : package ? "package" : "database";
    ++_asked[code];
    if (_cut.contains(code)) return std::nullopt;
    if (const auto forced = _forced.find(code); forced != _forced.end()) return forced->second;

    if (download && package) return _package.empty() ? std::nullopt : Http::Answer(_package);
    if (download) return databaseArchive();
    if (address.path.ends_with("/verify.php")) {
        if (isTestDeployment(address.host) && !testers) return std::nullopt;
        return answerAccountRequest(_server, request, gamePort);
    }
    if (address.path.ends_with("/version/version.php")) return answerVersion(code, address.origin);
    return std::nullopt;
}

std::string Services::answerVersion(const std::string& code, const std::string& origin) const {
    if (code == "notice") return "0^" + _maintenance.value_or("");
    if (code == "cdn1" || code == "cdn2") return fmt::format("ret:0,{0}/cdn-a/index.html,{0}/cdn-b/index.html", origin);
    const auto database = wholeNumber(readFile(Path(_database).replace_extension("version")).value_or(""));
    return fmt::format("min:{},cur:{},db:{},state:{}", _lowestVersion, _currentVersion, database.value_or(1),
                       _maintenance ? 0 : 1);
}

std::string Services::databaseArchive() const {
    return makeZip({{"data.db", readFile(_database).value_or("")}});
}

void Services::offerPackage(Command& command) {
    _currentVersion = command.number();
    _package = makePackage(_currentVersion, restOf(command));
}

void Services::addCommands() {
    _server.command("service down", [this](Command& command) { _down.insert(restOf(command)); });
    _server.command("service up", [this](Command&) {
        _down.clear();
        _cut.clear();
        _forced.clear();
        _maintenance.reset();
    });
    _server.command("service cut", [this](Command& command) { _cut.insert(command.word()); });
    _server.command("service maintenance", [this](Command& command) { _maintenance = restOf(command); });
    _server.command("service lowest", [this](Command& command) { _lowestVersion = command.number(); });
    _server.command("service package", [this](Command& command) { offerPackage(command); });
    _server.command("service answer", [this](Command& command) {
        const std::string code = command.word();
        _forced[code] = restOf(command);
    });
    _server.command("service asked", [this](Command& command) {
        const std::string code = command.word();
        if (_asked[code] != command.number()) throw Error("\"{}\" was asked {} times", code, _asked[code]);
    });
}

}  // namespace qelt::server
