#include "standin/server/services/account_service.h"

#include "native/phone_codes.h"
#include "standin/server/charges.h"
#include "standin/server/server.h"

namespace qelt::server {
namespace {

enum class Ret {
    Ok = 0,
    Refused = -1,
    SubmittedBefore = -2,
    NoAddress = -3,
    AlreadyBound = -4,
    BoundElsewhere = -5,
    NoSuchAccount = -101,
};

struct Network {
    SocialKind kind;
    const char* name;
    const char* checkCode;
    const char* answerId;
    const char* answerAlias;
};

constexpr Network kNetworks[] = {
    {SocialKind::Google, "google", "check", "bindName", "bindAlias"},
    {SocialKind::Facebook, "facebook", "fbcheck", "facebook", "fbAlias"},
    {SocialKind::GameCenter, "gamecenter", "gccheck", "gamecenter", "gcAlias"},
};

constexpr const char* kServerNames[] = {"Ironhold", "Ashfall"};
constexpr Seconds kServersOpened = 1'767'225'600;

std::string identity(std::string_view kind, const std::string& id) {
    return fmt::format("{}:{}", kind, id);
}

// A value as it can stand in an answer.
std::string plain(std::string text) {
    std::erase_if(text, [](char c) { return c == ',' || c == ':' || c == '|'; });
    return text.empty() ? "null" : text;
}

std::string verdict(Ret ret) {
    return fmt::format("qelt,ret:{}", int(ret));
}

// One request, made from the device that `sn` names.
class Visit {
public:
    Visit(Server& server, const AnswerPairs& request)
        : _server(server), _request(request), _device(identity("device", request.text("sn"))) {}

    std::string login(int gamePort) {
        if (_request.text("sn").empty()) return verdict(Ret::Refused);
        signIn();
        std::string answer = verdict(Ret::Ok);
        answer += fmt::format(",state:1,id:{0},account_id:{0},serverid:{1},partner_id:{2},ip:127.0.0.1,port:{3}",
                              _account, serverId(), plain(_request.text("partner_id")), gamePort);
        answer += fmt::format(",gameKey:{},bindemail:{}", _server.accounts.issueKey(_account), plain(kept("mail")));
        for (const auto& network : kNetworks) {
            answer += fmt::format(",{}:{},{}:{}", network.answerId, plain(kept(network.name)), network.answerAlias,
                                  plain(kept(network.answerAlias)));
        }
        return answer;
    }

    std::string listServers() const {
        std::string answer = verdict(Ret::Ok);
        int id = 0;
        for (const char* name : kServerNames) {
            ++id;
            answer +=
                fmt::format(",serverid:{0}|serverName:{1}|status:{4}|language:0|birthday:{2}|image:{0}|isFirst:{3}", id,
                            name, kServersOpened, int(id == 1), int(id == 1));
        }
        return answer;
    }

    Ret serve(const std::string& code) {
        for (const auto& network : kNetworks) {
            if (code == network.checkCode) return switchTo(network);
        }
        // The rest may only touch the device's own account.
        _account = _server.accounts.find(_device).value_or(0);
        if (_account == 0 || _request.number("account_id") != _account) return Ret::Refused;
        if (code == "clear") return abandonCity();
        if (code == "mail") return bindMail();
        if (code == "server") return changeServer();
        if (code == "gpay") return credit(_request.text("signedData"));
        if (code == "ipay") return credit(_request.text("signature"));
        for (const auto& network : kNetworks) {
            if (_request.number("type") != int(network.kind)) continue;
            if (code == "bindEx") return bind(network, _request.text("id"), _request.text("alias"));
            if (code == "unbindEx") return unbind(network);
        }
        return Ret::Refused;
    }

private:
    std::string& kept(std::string_view what) {
        return _server.world.text(fmt::format("account {} {}", _account, what));
    }
    Long serverId() { return wholeNumber(kept("server")).value_or(1); }

    // A social id that is known decides the account; one that is not is bound to the device's.
    void signIn() {
        for (const auto& network : kNetworks) {
            const auto known = _server.accounts.find(identity(network.name, _request.text(network.name)));
            if (known) _server.accounts.bind(_device, *known);
        }
        _account = _server.accounts.obtain(_device);
        for (const auto& network : kNetworks) bind(network, _request.text(network.name), _request.text("alias"));
    }

    Ret bind(const Network& network, const std::string& id, const std::string& alias) {
        if (id.empty()) return Ret::Refused;
        if (!kept(network.name).empty()) return Ret::AlreadyBound;
        if (_server.accounts.find(identity(network.name, id))) return Ret::BoundElsewhere;
        _server.accounts.bind(identity(network.name, id), _account);
        kept(network.name) = id;
        kept(network.answerAlias) = alias;
        return Ret::Ok;
    }

    Ret unbind(const Network& network) {
        if (kept(network.name).empty() || kept(network.name) != _request.text("id")) return Ret::Refused;
        _server.accounts.unbind(identity(network.name, kept(network.name)));
        kept(network.name) = kept(network.answerAlias) = "";
        return Ret::Ok;
    }

    Ret switchTo(const Network& network) {
        const auto account = _server.accounts.find(identity(network.name, _request.text("bind_name")));
        if (!account) return Ret::NoSuchAccount;
        _server.accounts.bind(_device, *account);
        return Ret::Ok;
    }

    Ret bindMail() {
        const std::string address = _request.text("email");
        if (address.empty()) return Ret::NoAddress;
        if (_server.accounts.find(identity("mail", address)).value_or(_account) != _account) return Ret::AlreadyBound;
        _server.accounts.unbind(identity("mail", kept("mail")));
        _server.accounts.bind(identity("mail", address), _account);
        kept("mail") = address;
        return Ret::Ok;
    }

    Ret changeServer() {
        const Long target = _request.number("target").value_or(0);
        if (target < 1 || target > std::ssize(kServerNames)) return Ret::Refused;
        kept("server") = std::to_string(target);
        return Ret::Ok;
    }

    // The city stays on the map as a neighbour's.
    Ret abandonCity() {
        if (Player* player = _server.findPlayer(_account, serverId())) player->number("account") = 0;
        return Ret::Ok;
    }

    // The stand-in store's receipt is "order:…,product:…"; what it buys is found in the config, not in the receipt.
    Ret credit(const std::string& receipt) {
        const auto order = AnswerPairs::read(receipt);
        Player* player = _server.findPlayer(_account, serverId());
        const auto charge =
            _server.db.fetchLong("select id from cfg_charge where product = ? order by id", {order.text("product")});
        if (!player || !charge || order.text("order").empty()) return Ret::Refused;
        if (_server.world.number("order " + order.text("order"))++ > 0) return Ret::SubmittedBefore;
        grantCharge(*player, *charge);
        return Ret::Ok;
    }

    Server& _server;
    const AnswerPairs& _request;
    std::string _device;
    Id _account = 0;
};

}  // namespace

std::string answerAccountRequest(Server& server, const AnswerPairs& request, int gamePort) {
    Visit visit(server, request);
    const std::string code = request.text("code");
    if (code == "loginEx") return visit.login(gamePort);
    if (code == "list") return visit.listServers();
    const Ret done = visit.serve(code);
    // Once told, the client takes it as done (a store grant, say, is finished with the store), so it is kept first.
    server.save();
    return verdict(done);
}

}  // namespace qelt::server
