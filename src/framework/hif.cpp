// The entry list of `hif`, and how a request finds an entry that answers.
#include "framework/hif.h"

#include "engine/base/preferences.h"
#include "engine/scene/director.h"
#include "framework/platform.h"
#include "native/http.h"
#include "state/qz.h"

namespace qelt {
namespace {

// The partner ids of the three kinds of entry. The login request sends the one of row 1, and the
// login's answer then replaces it in `qz`.
constexpr int kTestPartner = 101;
constexpr int kCandidatePartner = 102;
constexpr int kLivePartner = 108;
constexpr const char* kDatabasePrefix = "qelt_data";

// The folders that hold "verify.php" and "version/version.php".
struct Sites {
    std::string test;
    std::string candidate;
    std::string firstLive;
    std::string secondLive;
};

// Each site has to end in a slash, because `init` appends the file names directly. On iOS both
// live entries lead to the same site.
Sites sitesOfThisPlatform() {
    using namespace service_host;
    const auto at = [](std::string_view host, const char* folder) { return qz.service.addressOf(host) + folder; };
    if (qz.phone.isIos()) {
        return {at(kTest, "qeltios/"), at(kCandidateIos, ""), at(kUpdateIos, "qeltios/"), at(kUpdateIos, "qeltios/")};
    }
    if (qz.phone.isAndroid() && preferences().getInteger("emulator") == 1) {  // an emulator on a PC
        return {at(kTest, "qelt/"), at(kCandidate, "qelt2/"), at(kLiveEmulator, "qelt2/"), at(kUpdate, "qelt2/")};
    }
    return {at(kTest, "qelt/"), at(kCandidate, ""), at(kLive, "qelt/"), at(kUpdate, "qelt/")};
}

Http& http() {
    if (!qz.http) throw Error("there is no HTTP client");
    return *qz.http;
}

// With row 2, "abc,ret:0,id:5" becomes ",ret:0,id:5,row:2". `dealCheckLogin` reads the row back to
// learn which entry answered.
std::string fromRow(const std::string& answer, int row) {
    return fmt::format("{},row:{}", HttpIf::fixReturn(answer), row);
}

void raise(const std::string& event, const Http::Answer& answer) {
    // Whoever waits for the event takes the empty text for "no answer yet".
    director().events().emit(event, answer && !answer->empty() ? *answer : std::string(kNetError));
}

}  // namespace

// Made at the first call, with an empty list: until `init` has run, `entry(1)` throws.
HttpIf& hif() {
    if (!qz.hif) qz.hif = std::make_shared<HttpIf>();
    return *qz.hif;
}

// The order of the `add` calls sets the rows, and with them the order in which the entries are
// tried.
void HttpIf::init() {
    _posts.clear();
    _lists.clear();
    _row = 1;
    const auto add = [this](EntryType type, const char* tips, const std::string& site, int pid, int port = 0) {
        // The id is taken before the entry goes in, so the first gets 1. A port of 0 leaves `ip`
        // empty, and the login then keeps the game server that the service names.
        _lists.push_back({.url = site + "verify.php",
                          .type = type,
                          .tips = tips,
                          .ip = port > 0 ? qz.service.gameAddress : "",
                          .port = port,
                          .server = site + "version/version.php",
                          .dbname = kDatabasePrefix,
                          .pid = pid,
                          .id = int(_lists.size()) + 1});
    };
    const Sites sites = sitesOfThisPlatform();
    add(EntryType::InternalTest, "alpha测试服务器（内网）", sites.test, kTestPartner, qz.service.gamePort);
    add(EntryType::InternalTest, "alpha测试服务器（内网2）", sites.test, kTestPartner, qz.service.secondGamePort);
    add(EntryType::InternalTest, "alpha测试服务器（外网）", sites.test, kTestPartner, qz.service.gamePort);
    add(EntryType::ReleaseCandidate, "rc.亚马逊测试服", sites.candidate, kCandidatePartner);
    add(EntryType::Release, "rc.正式服一号入口", sites.firstLive, kLivePartner);
    add(EntryType::Release, "rc.正式服二号入口", sites.secondLive, kLivePartner);
}

// The entries left keep their ids but move up: if only the two release entries stay, rows 1 and 2
// have the ids 5 and 6. The old current row could lie past the new end, hence the reset.
void HttpIf::keepEntries(const std::function<bool(const ServiceEntry&)>& keep) {
    std::erase_if(_lists, std::not_fn(keep));
    _row = 1;
}

const ServiceEntry& HttpIf::entry(int row) const {
    if (row < 1 || row > rowCount()) throw Error("there is no service entry {}", row);
    return _lists[std::size_t(row - 1)];
}

std::string HttpIf::fixReturn(const std::string& text) {
    const auto start = text.find(",ret:");
    return start == text.npos ? text : text.substr(start);
}

std::string HttpIf::doPost(Service service, const Form& form, const std::string& event) {
    if (qz.phone.isAndroid()) {
        // Android tries the platform's own post first, from row 1 and not from the current row. If
        // every entry gives `kNetError`, the request goes on to the HTTP client below.
        for (int row = 1; row <= rowCount(); ++row) {
            const bool account = service == Service::Account;
            const auto answer = platform_doPost(account ? entry(row).url : entry(row).server, form.text());
            if (answer != kNetError) return account ? fromRow(answer, row) : answer;
        }
    }
    if (service == Service::Account) {
        if (event.empty()) return getPost(form);
        getPost(form, event, 0);
        return {};
    }
    // A version request carries its form in the query with an empty body. It asks row 1 alone and
    // doesn't go round the list.
    const auto address = entry(1).server + "?" + form.text();
    if (event.empty()) return http().post(address, "").value_or(std::string(kNetError));
    _posts.add(http().postAsync(address, "", [event](const Http::Answer& answer) { raise(event, answer); }));
    return {};
}

// With six entries and row 5 current, 0, 1 and 2 failures give rows 5, 6 and 1. The list must not
// be empty because of the modulo; both callers compare `failures` with the row count first.
int HttpIf::rowAfter(int failures) const {
    return (_row - 1 + failures) % rowCount() + 1;
}

std::string HttpIf::getPost(const Form& form) const {
    for (int failures = 0; failures < rowCount(); ++failures) {
        const int row = rowAfter(failures);
        // Only a missing answer moves on to the next entry. One that reports an error in `ret`
        // still counts as an answer.
        if (const auto answer = http().post(entry(row).url, form.text())) return fromRow(*answer, row);
    }
    return std::string(kNetError);
}

void HttpIf::getPost(const Form& form, const std::string& event, int failures) {
    if (failures >= rowCount()) return raise(event, std::nullopt);
    const int row = rowAfter(failures);
    // Each failure starts the next post from its own callback, until every entry has had one turn
    // and the event carries `kNetError`. The form and the event name are captured as copies, since
    // this call has returned by then.
    _posts.add(http().postAsync(entry(row).url, form.text(), [=, this](const Http::Answer& answer) {
        answer ? raise(event, fromRow(*answer, row)) : getPost(form, event, failures + 1);
    }));
}

}  // namespace qelt
