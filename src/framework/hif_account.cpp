// The requests of `hif`: the account login, those of the settings screen, store receipts and the push token.
#include "engine/base/clock.h"
#include "engine/base/preferences.h"
#include "engine/scene/director.h"
#include "engine/ui/frame_stats.h"
#include "framework/hif.h"
#include "framework/net_layer.h"
#include "framework/platform.h"
#include "protocol/session.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr int kUnderMaintenance = 99;
constexpr int kBarred = -99999;
// Comes from the service. `HttpIf::kNoRet` has the same value but is made by the client, so the
// two must not be mixed up.
constexpr int kSubmittedBefore = -2;
constexpr int kBillProvider = 1;
constexpr int kTestNumbers = 1'000'000;
constexpr float kReceiptDelay = 0.1F;

// Where a social network's account is kept, and what the service calls it.
struct Network {
    // `idKey` serves twice, but the login's answer can use another name: the Google id is kept and
    // sent as "google" and comes back as "bindName".
    SocialKind kind;
    const char* idKey;  // the preference, and the field of the login request
    const char* aliasKey;
    const char* answerId;
    const char* answerAlias;
    const char* checkCode;

    // Two empty texts forget the account.
    void store(const std::string& id, const std::string& alias) const {
        preferences().setString(idKey, id);
        preferences().setString(aliasKey, alias);
    }
};

// `findNetwork` returns pointers into this table, and `checkGooglePlus` compares them by address.
constexpr Network kNetworks[] = {
    {SocialKind::Google, "google", "login_alias", "bindName", "bindAlias", "check"},
    {SocialKind::Facebook, "facebook", "fb_alias", "facebook", "fbAlias", "fbcheck"},
    {SocialKind::GameCenter, "gamecenter", "gc_alias", "gamecenter", "gcAlias", "gccheck"},
};

// Null for a kind without a row; each caller picks its own fallback.
const Network* findNetwork(SocialKind kind) {
    for (const auto& network : kNetworks) {
        if (network.kind == kind) return &network;
    }
    return nullptr;
}

// Binding and unbinding take any other kind for Game Center.
const Network& boundNetwork(SocialKind kind) {
    const Network* network = findNetwork(kind);
    return network ? *network : *findNetwork(SocialKind::GameCenter);
}

// The device serial. A desktop adds its test number, so that one machine can hold several accounts.
std::string sn() {
    // With the key "abc" and test number 42, a desktop sends "abc42".
    return qz.phone.isDesktop() ? qz.mkey + std::to_string(preferences().getInteger("testacount")) : qz.mkey;
}

// Test number 0 means that none has been drawn. The drawn one is saved, so later calls of plain
// `sn` give the same serial.
std::string snWithTestNumber() {
    if (qz.phone.isDesktop() && preferences().getInteger("testacount") == 0) {
        preferences().setInteger("testacount", gameRandom().between(0, kTestNumbers - 1));
    }
    return sn();
}

// Takes `qz.partner` as it stands at the call, so `loginRequest` has to set it first.
Form accountRequest(std::string_view code, const std::string& serial) {
    return Form(code).add("partner_id", qz.partner).add("sn", serial);
}

// The account and server ids are those that the last accepted login stored.
Form receiptRequest(std::string_view code, const std::string& serial) {
    return accountRequest(code, serial)
        .add("account_id", qz.account_id)
        .add("user_id", dd.uid)
        .add("server_id", qz.serverid);
}

// `restoreSettings` reads the same address key at the next start. The fields in `qz` are left to
// the callers.
void storeMail(const std::string& address) {
    preferences().setString("bind_email_acount", address);
    preferences().setInteger("isbeing_bind_email", 1);
}

// Each refusal shows a dialog with the quit code. Maintenance is tested first, so state 99 refuses
// even a `ret` of 0; a missing `ret` equals neither value and ends in the last message.
bool acceptsLogin(const AnswerPairs& answer) {
    const auto refuse = [](std::string_view title, std::string_view text) {
        platform_showDialog(langString(title), langString(text), DialogCode::Quit);
        return false;
    };
    const auto ret = answer.number("ret");
    if (ret && answer.number("state") == kUnderMaintenance) return refuse("登录错误", "当前服务器维护中，请稍后再试");
    if (ret == kBarred) return refuse("账户异常", "您的账户被禁止登录,请联系GM.");
    return ret == 0 || refuse("网络连接错误", "服务忙，请稍后再试。");
}

// Numbers that the answer lacks become 0.
void storeLogin(const AnswerPairs& answer) {
    qz.acount = answer.number("id").value_or(0);
    qz.account_id = answer.number("account_id").value_or(0);
    qz.serverid = answer.integer("serverid").value_or(0);
    qz.partner = answer.integer("partner_id").value_or(0);
    qz.addr = answer.text("ip");
    qz.port = answer.integer("port").value_or(0);
    qz.gameKey = answer.text("gameKey");
    qz.email = qz.set_bind_mail = answer.text("bindemail");
    // An answer without an address leaves the stored one in the preferences, though the fields in
    // `qz` are now empty.
    if (!qz.email.empty()) storeMail(qz.email);
    // Empty values are written too, so an account that the service no longer lists is forgotten
    // here as well.
    for (const auto& network : kNetworks)
        network.store(answer.text(network.answerId), answer.text(network.answerAlias));
}

// Keeps three cases apart: the service's own `ret`, an answer without one (-2) and no answer (-3).
int resultOf(const std::optional<AnswerPairs>& answer) {
    return answer ? answer->integer("ret").value_or(HttpIf::kNoRet) : HttpIf::kUnreached;
}

// "id:3|name:null" gives id "3" and an empty name. A piece without a colon is skipped.
AnswerPairs readServerRecord(const std::string& item) {
    AnswerPairs record;
    for (const auto& piece : splitText(item, "|")) {
        const auto parts = splitText(piece, ":");
        if (parts.size() >= 2) record.set(parts[0], parts[1] == "null" ? "" : parts[1]);
    }
    return record;
}

}  // namespace

std::optional<AnswerPairs> HttpIf::ask(const Form& form) {
    const auto answer = doPost(Service::Account, form);
    // Only `kNetError` counts as unreached. Any other text is read as pairs, and the caller has to
    // check for `ret` itself.
    return answer == kNetError ? std::nullopt : std::optional(AnswerPairs::read(answer));
}

Form HttpIf::loginRequest() const {
    // The partner id of an earlier login may still be in `qz`; a new login starts again from that
    // of row 1.
    qz.partner = entry(1).pid;
    Form form = accountRequest("loginEx", snWithTestNumber());
    for (const auto& network : kNetworks) {
        // An older version kept a single account under "login_id" with its kind in "login_type".
        // If that kind is Facebook, the "facebook" field takes its value from "login_id" and the
        // other two from their own keys.
        const bool keptByOlderVersion = preferences().getInteger("login_type") == int(network.kind);
        form.add(network.idKey, preferences().getString(keptByOlderVersion ? "login_id" : network.idKey));
    }
    form.add("bg", qz.show_loadplayer ? 1 : 0);
    if (qz.show_loadplayer) form.add("alias", preferences().getString("login_alias"));
    return form;
}

bool HttpIf::checkLogin() {
    return dealCheckLogin(doPost(Service::Account, loginRequest()));
}

void HttpIf::checkLogin(const std::string& event) {
    doPost(Service::Account, loginRequest(), event);
}

// False without a dialog when no service was reached; a refused login has already shown one.
// Nothing is stored before the answer is accepted.
bool HttpIf::dealCheckLogin(const std::string& text) {
    if (text == kNetError) return false;
    const auto answer = AnswerPairs::read(text);
    if (!acceptsLogin(answer)) return false;

    // Held within the list, since `entry` throws outside it: of six rows, 9 becomes 6, and 0 or a
    // missing row becomes 1. Later account posts through the HTTP client start at this row.
    _row = std::max(1, std::min(answer.integer("row").value_or(1), rowCount()));
    preferences().setInteger("httpif", _row);
    storeLogin(answer);

    const ServiceEntry& current = entry(_row);
    if (qz.show_servers || qz.phone.isDesktop()) qz.debug = true;
    if (current.type == EntryType::InternalTest) _frameStats = showFrameStats();
    // Has to follow `storeLogin`, which would overwrite the address again. With debug on, an entry
    // that has its own game server wins over the one in the answer.
    if (qz.debug && current.port > 0) {
        qz.addr = current.ip;
        qz.port = current.port;
    }
    return true;
}

bool HttpIf::clearAccount() {
    return resultOf(
               ask(accountRequest("clear", sn()).add("account_id", qz.account_id).add("server_id", qz.serverid))) == 0;
}

int HttpIf::bindEmail(const std::string& address) {
    const auto answer = ask(accountRequest("mail", sn()).add("email", address).add("account_id", qz.account_id));
    // An unreached service and an answer without `ret` both give -11 here, unlike in `resultOf`.
    const int ret = answer ? answer->integer("ret").value_or(kMailFailed) : kMailFailed;
    if (ret == 0) {
        storeMail(address);
        qz.email = qz.set_bind_mail = address;
    }
    return ret;
}

// Nothing means that the service answered without a `ret`; an unreached service is -101. The
// request carries the kind as given, even where the stored id is taken from Game Center's row.
std::optional<int> HttpIf::unbindGoolePlus(SocialKind kind) {
    const Network& network = boundNetwork(kind);
    const auto answer = ask(accountRequest("unbindEx", sn())
                                .add("account_id", qz.account_id)
                                .add("type", int(kind))
                                .add("id", preferences().getString(network.idKey)));
    if (!answer) return kUnbindUnreached;
    const auto ret = answer->integer("ret");
    if (ret == 0) network.store("", "");
    return ret;
}

// The local copy changes only after the service has agreed, so a failed request leaves the stored
// account alone.
int HttpIf::bindGooglePlus(SocialKind kind, const std::string& id, const std::string& alias) {
    const int ret = resultOf(ask(Form("bindEx")
                                     .add("type", int(kind))
                                     .add("account_id", qz.account_id)
                                     .add("partner_id", qz.partner)
                                     .add("sn", sn())
                                     .add("id", id)
                                     .add("alias", alias)));
    if (ret == 0) boundNetwork(kind).store(id, alias);
    return ret;
}

int HttpIf::checkGooglePlus(SocialKind kind, const std::string& id, const std::string& alias) {
    const Network* chosen = findNetwork(kind);
    // A kind without a row is checked with Google's code, but then nothing is stored, as `chosen`
    // stays null.
    const char* code = (chosen ? chosen : findNetwork(SocialKind::Google))->checkCode;
    const int ret = resultOf(ask(accountRequest(code, sn()).add("bind_name", id).add("alias_name", alias)));
    if (ret == 0 && chosen) {
        // One network remains: the checked account is stored and the other two are emptied.
        for (const auto& network : kNetworks) &network == chosen ? network.store(id, alias) : network.store("", "");
    }
    return ret;
}

std::optional<ServerList> HttpIf::getServerList() {
    const auto answer = doPost(Service::Account, accountRequest("list", snWithTestNumber()));
    ServerList list{.pairs = AnswerPairs::read(answer), .servers = {}};
    // Covers an unreached service as well, because `kNetError` holds no `ret`.
    if (list.pairs.number("ret") != 0) return std::nullopt;
    for (const auto& item : splitText(answer, ",")) {
        // A server record has at least two pairs: "id:1|name:x" splits at the colons into three
        // parts, while a plain pair such as "ret:0" gives two and is passed over.
        if (splitText(item, ":").size() > 2) list.servers.push_back(readServerRecord(item));
    }
    return list;
}

bool HttpIf::changeServer(int serverId) {
    const auto serial = snWithTestNumber();
    return resultOf(ask(Form("server").add("target", serverId).add("account_id", qz.account_id).add("sn", serial))) ==
           0;
}

// True means that the store may close the purchase. A receipt submitted before counts too, or it
// could never be closed. When no service is reached the result is false, and the purchase stays
// open.
bool HttpIf::verifyReceipt(const Form& form) {
    const auto answer = ask(form);
    if (!answer) {
        platform_showDialog(langString("网络连接错误"), langString("网络连接中断！") + "0x902", DialogCode::Quit);
        return false;
    }
    const auto ret = answer->number("ret");
    return ret == 0 || ret == kSubmittedBefore;
}

void HttpIf::onPay(const std::string& receipt) {
    const auto separator = receipt.find(kPhoneSeparator);
    // The text is the signature, the separator and the signed data, in that order. Without a
    // separator it is dropped.
    if (separator == receipt.npos) return;
    signature = receipt.substr(0, separator);
    signedData = receipt.substr(separator + kPhoneSeparator.size());
    post = receiptRequest("gpay", snWithTestNumber())
               .add("bill_provider", kBillProvider)
               .add("signature", signature)
               .add("signedData", signedData);
    // Copies, since another receipt may come before this one is posted.
    _receipts.add(director().scheduler().after(kReceiptDelay, [this, form = post, part = signature] {
        // Consumed only after the service has accepted the receipt; the platform call is given the
        // signature.
        if (verifyReceipt(form)) platform_consumItems(part);
    }));
}

void HttpIf::onIOSPay(const std::string& product, const std::string& receipt) {
    // The plain key is enough, since `sn` adds a test number only on a desktop. Unlike `onPay`,
    // this posts at once and puts the whole receipt into "signature".
    const Form form = receiptRequest("ipay", qz.mkey).add("signature", receipt).add("pid", product);
    if (verifyReceipt(form)) platform_finishPay(product);
}

void HttpIf::onPush(const std::string& token) {
    // A token that is too short, or that comes while there is no connection, is dropped and not
    // kept for later.
    if (token.size() < kShortestPushToken || !qz.net) return;
    qz.net->postMessage(encode(kPushToken, dd.uid, {{}, token}));
}

}  // namespace qelt
