// `hif`: the client's way to the HTTP account service and version service. It keeps the list of service entries
// and makes the account requests, the store receipts among them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/subscription.h"
#include "native/form.h"
#include "native/phone_codes.h"

namespace qelt {

// Stands in place of an answer when no service was reached.
inline constexpr std::string_view kNetError = "init net error";

enum class EntryType { InternalTest = 1, Release = 2, ReleaseCandidate = 3 };

// One deployment that the client can talk to.
struct ServiceEntry {
    std::string url;  // its account service
    EntryType type = EntryType::Release;
    std::string tips;  // its label in a test build's entry list
    std::string ip;    // its own game server, if `port` is above 0
    int port = 0;
    std::string server;  // its version service
    std::string dbname;  // how the names of its database archives begin
    int pid = 0;         // the partner id, until the account service names one
    int id = 0;
};

enum class Service { Account, Version };

struct ServerList {
    AnswerPairs pairs;
    std::vector<AnswerPairs> servers;
};

class HttpIf {
public:
    // What the requests below return in place of the service's `ret`.
    static constexpr int kMailFailed = -11;
    static constexpr int kUnbindUnreached = -101;
    static constexpr int kNoRet = -2;
    static constexpr int kUnreached = -3;

    // The entries. Rows count from 1.
    void init();
    void keepEntries(const std::function<bool(const ServiceEntry&)>& keep);  // and makes row 1 the current one
    const std::vector<ServiceEntry>& entries() const { return _lists; }
    const ServiceEntry& entry(int row) const;
    int row() const { return _row; }

    // Drops whatever stands ahead of ",ret:".
    static std::string fixReturn(const std::string& text);
    // The answer's text, or kNetError. With an `event` it returns "" and the answer comes as that engine event.
    std::string doPost(Service service, const Form& form, const std::string& event = {});

    // The account login. It stores what the game login needs in `qz`.
    bool checkLogin();
    void checkLogin(const std::string& event);
    bool dealCheckLogin(const std::string& answer);

    // The requests of the settings screen; 0 is success.
    bool clearAccount();
    int bindEmail(const std::string& address);
    std::optional<int> unbindGoolePlus(SocialKind kind);
    int bindGooglePlus(SocialKind kind, const std::string& id, const std::string& alias);
    int checkGooglePlus(SocialKind kind, const std::string& id, const std::string& alias);
    std::optional<ServerList> getServerList();
    bool changeServer(int serverId);

    // The phone's store and push service.
    void onPay(const std::string& receipt);
    void onIOSPay(const std::string& product, const std::string& receipt);
    void onPush(const std::string& token);

    // The latest Android receipt: its request and its two parts.
    Form post;
    std::string signature;
    std::string signedData;

private:
    int rowCount() const { return int(_lists.size()); }
    // A post to the account service starts at the current entry and goes round the list once.
    int rowAfter(int failures) const;
    std::string getPost(const Form& form) const;
    void getPost(const Form& form, const std::string& event, int failures);
    // Nothing when no service was reached.
    std::optional<AnswerPairs> ask(const Form& form);
    bool verifyReceipt(const Form& form);
    Form loginRequest() const;

    std::vector<ServiceEntry> _lists;
    int _row = 1;
    Scope _posts;  // asynchronous ones
    Subscription _frameStats;
    Scope _receipts;  // waiting for their delayed post
};

// The running client's; `qz` owns it.
HttpIf& hif();

}  // namespace qelt
