// Form posts and file downloads. The real form (libcurl) and the inline form both answer on the main thread.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/files.h"
#include "engine/base/subscription.h"

namespace qelt {

enum class DownloadResult { Done, NetworkFailure, OtherFailure };

struct Download {
    std::string url;
    Path file;
    int connectTimeout = 30;  // seconds
    // Runs once the file is whole, possibly on another thread. An exception makes it an OtherFailure.
    // The file is deleted afterwards, however the download ends.
    std::function<void()> process;
    std::function<void(int percent)> onProgress;
    std::function<void(DownloadResult, const std::string& reason)> onEnd;
};

class Http {
public:
    // Nothing when the service is not reached, times out or answers with an error status.
    using Answer = std::optional<std::string>;

    virtual ~Http() = default;

    virtual Answer post(const std::string& url, const std::string& form) = 0;  // blocks
    // Dropping the subscription abandons the work: no handler is called after that.
    virtual Subscription postAsync(const std::string& url, const std::string& form,
                                   std::function<void(const Answer&)> onAnswer) = 0;
    virtual Subscription download(Download download) = 0;

    // Calls the handlers of whatever has moved on. The app calls it once a frame.
    virtual void poll() = 0;
};

// HTTPS goes anywhere, with its certificate checked. Plain HTTP goes only to this machine and to the hosts of
// `configured`, the addresses that the player's settings give as "http://…". No other scheme goes at all.
class UrlPolicy {
public:
    // The addresses are read only when a request asks, so that making the policy needn't wait for libcurl.
    explicit UrlPolicy(std::vector<std::string> configured = {});
    bool allows(const std::string& url) const;

private:
    std::vector<std::string> _configured;
};

// The real form. The policy holds for every step of a redirect too.
std::unique_ptr<Http> makeCurlHttp(UrlPolicy policy, int postTimeoutMillis = 10'000);
// libcurl and the libraries below it are loaded when the real form first makes a request. This begins the load on a
// thread of its own, so that the request needn't wait for it.
void loadCurlAhead();

// The inline form: `serve` answers in place of the network (a download has an empty form), and asynchronous work
// ends at the next `poll`.
using InlineService = std::function<Http::Answer(const std::string& url, const std::string& form)>;
std::unique_ptr<Http> makeInlineHttp(InlineService serve, UrlPolicy policy = UrlPolicy());

}  // namespace qelt
