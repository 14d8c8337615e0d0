// The real form of Http, on libcurl.
#include <arpa/inet.h>
#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <fstream>
#include <future>
#include <mutex>

#include "engine/base/diagnostics.h"
#include "native/http_transport.h"

namespace qelt {
namespace {

// The first request is not counted: steps 0 to 5 make six requests at most.
constexpr int kMostRedirects = 5;
// In bytes, as is the next limit: 1 MiB for an answer and 512 MiB for a file. A body of exactly
// that size still passes.
constexpr std::size_t kLongestAnswer = 1 << 20;
constexpr std::size_t kLargestDownload = std::size_t(512) << 20;

// The functions of libcurl that the transport uses, found in the library once it is loaded. The program does not link
// it: its libraries would be mapped and bound before `main`, on the start's path.
struct Curl {
    // The types come from libcurl's header through decltype, which doesn't use the functions
    // themselves and so leaves nothing for the linker to resolve.
    decltype(&::curl_global_init) global_init;
    decltype(&::curl_easy_init) easy_init;
    decltype(&::curl_easy_cleanup) easy_cleanup;
    decltype(&::curl_easy_setopt) easy_setopt;
    decltype(&::curl_easy_perform) easy_perform;
    decltype(&::curl_easy_getinfo) easy_getinfo;
    decltype(&::curl_url) url;
    decltype(&::curl_url_cleanup) url_cleanup;
    decltype(&::curl_url_set) url_set;
    decltype(&::curl_url_get) url_get;
    decltype(&::curl_free) free;
};

constexpr const char* kCurlLibrary = "libcurl.so.4";

// Loaded once for the process's life; throws when the library or one of its functions is missing.
Curl loadCurl() {
    // The handle is never closed, because the function pointers are used until the process ends.
    // RTLD_LOCAL keeps the library's symbols out of the lookups of others.
    void* const library = ::dlopen(kCurlLibrary, RTLD_LAZY | RTLD_LOCAL);
    if (!library) throw Error("cannot load {}: {}", kCurlLibrary, ::dlerror());
    // Deduces the pointer's type from the member it fills, so each name has to match its member:
    // the cast would hide a mix-up.
    const auto find = [library]<class Function>(Function& function, const char* name) {
        function = reinterpret_cast<Function>(::dlsym(library, name));
        if (!function) throw Error("{} has no {}", kCurlLibrary, name);
    };
    Curl curl{};
    find(curl.global_init, "curl_global_init");
    find(curl.easy_init, "curl_easy_init");
    find(curl.easy_cleanup, "curl_easy_cleanup");
    find(curl.easy_setopt, "curl_easy_setopt");
    find(curl.easy_perform, "curl_easy_perform");
    find(curl.easy_getinfo, "curl_easy_getinfo");
    find(curl.url, "curl_url");
    find(curl.url_cleanup, "curl_url_cleanup");
    find(curl.url_set, "curl_url_set");
    find(curl.url_get, "curl_url_get");
    find(curl.free, "curl_free");
    // Once for the process's life, which the library shares.
    if (curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw Error("{} could not start", kCurlLibrary);
    return curl;
}

std::shared_future<Curl>& curlLoading() {
    static std::shared_future<Curl> loading;
    return loading;
}

std::once_flag& curlBegun() {
    static std::once_flag begun;
    return begun;
}

void beginLoadingCurl(std::launch how) {
    // Only the first call counts, and its launch mode decides: async loads on a new thread,
    // deferred loads inside the first get. The future is kept in a static, since dropping the last
    // hold on one from std::async would wait for the load.
    std::call_once(curlBegun(), [how] { curlLoading() = std::async(how, loadCurl).share(); });
}

// Any thread; waits for the load that `loadCurlAhead` began, or loads it here.
const Curl& curl() {
    beginLoadingCurl(std::launch::deferred);
    // A failed load is not tried again: the shared future keeps the exception and throws it at
    // each call.
    return curlLoading().get();
}

struct UrlParts {
    std::string scheme;
    std::string host;
};

// Read by the parser that will make the request, so that the policy and the transfer cannot disagree on the host.
std::optional<UrlParts> parseUrl(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(Curl::url_cleanup)> parsed(curl().url(), curl().url_cleanup);
    // Without flags the parser guesses no scheme, so "example.com/a" is no address here.
    if (!parsed || curl().url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return std::nullopt;
    const auto part = [&](CURLUPart which) {
        char* text = nullptr;
        curl().url_get(parsed.get(), which, &text, 0);
        // The text belongs to libcurl's allocator and must go back through its own free. A part
        // that is missing leaves the pointer null and reads as "".
        const std::unique_ptr<char, decltype(Curl::free)> owner(text, curl().free);
        return std::string(text ? text : "");
    };
    return UrlParts{part(CURLUPART_SCHEME), part(CURLUPART_HOST)};
}

bool isLoopback(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    // The parser gives an IPv6 host with its brackets, so they are part of the comparison.
    return host == "localhost" || host == "[::1]";
}

// One request, without its redirects. The body of a successful answer goes to `sink`, which may refuse it.
class Request {
public:
    using Sink = std::function<bool(std::string_view bytes)>;

    // libcurl keeps the address of this object for its callbacks, so a request must stay where it
    // was built, and the sink and the state must outlive it. Following redirects is off by default
    // and is left so, for follow to do. NOSIGNAL is there because transfers run on several
    // threads, where timeouts by signal would disturb the process. Progress calls are off unless
    // NOPROGRESS is 0, and without them an abandoned transfer would run on.
    Request(const std::string& url, const Sink& sink, TransferState& state)
        : _curl(curl().easy_init(), curl().easy_cleanup), _sink(sink), _state(state) {
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_WRITEFUNCTION, &Request::onBytes);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_XFERINFOFUNCTION, &Request::onProgress);
        set(CURLOPT_XFERINFODATA, this);
        set(CURLOPT_NOPROGRESS, 0L);
        // A proxy would carry plain HTTP off this machine.
        if (const auto parts = parseUrl(url); parts && isLoopback(parts->host)) set(CURLOPT_PROXY, "");
    }

    // The option function is variadic and converts nothing, so numbers must arrive as long: 1L,
    // not 1.
    template <class Value>
    void set(CURLoption option, Value value) {
        curl().easy_setopt(_curl.get(), option, value);
    }

    // True for an error status too, as long as the exchange itself went through; succeeded looks
    // at the status.
    bool perform() { return curl().easy_perform(_curl.get()) == CURLE_OK; }

    bool succeeded() const {
        long status = 0;
        curl().easy_getinfo(_curl.get(), CURLINFO_RESPONSE_CODE, &status);
        // 204 / 100 is 2 and passes; 302, 404 and the 0 of a request without a response don't.
        return status / 100 == 2;
    }

    std::optional<std::string> redirect() const {
        char* url = nullptr;
        curl().easy_getinfo(_curl.get(), CURLINFO_REDIRECT_URL, &url);
        // The text belongs to the handle and goes with it, hence the copy. It is null when the
        // answer was no redirect.
        return url ? std::optional<std::string>(url) : std::nullopt;
    }

private:
    static std::size_t onBytes(char* bytes, std::size_t, std::size_t count, void* self) {
        const auto& request = *static_cast<Request*>(self);
        // Any count other than the one given makes libcurl break off the transfer, which is how a
        // sink refuses. The body of a redirect or an error is taken and dropped, so that the
        // request can still end normally.
        return !request.succeeded() || request._sink({bytes, count}) ? count : 0;
    }

    static int onProgress(void* self, curl_off_t total, curl_off_t done, curl_off_t, curl_off_t) {
        const auto& request = *static_cast<Request*>(self);
        // The total is 0 while the length is unknown, and the percentage then stays where it was.
        // 3 MiB of 12 MiB give 25.
        if (total > 0 && request.succeeded()) request._state.percent = int(done * 100 / total);
        // Anything but 0 ends the transfer. This is how a worker learns that it is abandoned, so
        // whoever joins it waits for the next such call.
        return request._state.abandoned;
    }

    std::unique_ptr<CURL, decltype(Curl::easy_cleanup)> _curl;
    const Sink& _sink;
    TransferState& _state;
};

class CurlTransport final : public HttpTransport {
public:
    CurlTransport(UrlPolicy policy, int postTimeoutMillis)
        : _policy(std::move(policy)), _postTimeoutMillis(postTimeoutMillis) {}

    Http::Answer post(const std::string& url, const std::string& form, TransferState& state) const override {
        std::string answer;
        // An answer over the limit fails as a whole; no shortened text is returned.
        const auto keep = [&](std::string_view bytes) { return answer.append(bytes).size() <= kLongestAnswer; };
        const bool answered = follow(url, keep, state, [&](Request& request) {
            // libcurl doesn't copy the form, which therefore has to live through the request. The
            // option also makes the request a POST, so a redirected one is posted again.
            request.set(CURLOPT_POSTFIELDS, form.c_str());
            // Counts for each request by itself: with 10,000 ms, six steps may take up to a
            // minute.
            request.set(CURLOPT_TIMEOUT_MS, _postTimeoutMillis);
        });
        return answered ? Http::Answer(std::move(answer)) : std::nullopt;
    }

    bool fetch(const Download& download, TransferState& state) const override {
        std::ofstream file(download.file, std::ios::binary);
        std::size_t size = 0;
        const auto keep = [&](std::string_view bytes) {
            size += bytes.size();
            // A file that couldn't be opened fails at the first write, which stops the transfer
            // early.
            return size <= kLargestDownload && file.write(bytes.data(), std::streamsize(bytes.size()));
        };
        const bool whole = follow(download.url, keep, state, [&](Request& request) {
            request.set(CURLOPT_CONNECTTIMEOUT, long(download.connectTimeout));
            request.set(CURLOPT_LOW_SPEED_LIMIT, 1L);  // a stalled transfer ends after as long again
            request.set(CURLOPT_LOW_SPEED_TIME, long(download.connectTimeout));
        });
        if (size > kLargestDownload) throw Error("the download is too large");
        // Full disks and unopened files surface here as an exception, since a plain false would
        // pass for a network failure.
        if (!file.flush()) throw Error("cannot write {}", download.file.string());
        return whole;
    }

private:
    // Redirects are followed by hand, since each address has to pass the policy.
    bool follow(std::string url, const Request::Sink& sink, TransferState& state,
                const std::function<void(Request&)>& prepare) const {
        // The policy is asked before each request, the first included. A refused address and one
        // redirect too many both end in false.
        for (int step = 0; step <= kMostRedirects && _policy.allows(url); ++step) {
            Request request(url, sink, state);
            prepare(request);
            if (!request.perform()) return false;
            const auto next = request.redirect();
            if (!next) return request.succeeded();
            url = *next;
        }
        return false;
    }

    UrlPolicy _policy;
    long _postTimeoutMillis;
};

}  // namespace

UrlPolicy::UrlPolicy(std::vector<std::string> configured) : _configured(std::move(configured)) {}

bool UrlPolicy::allows(const std::string& url) const {
    const auto parts = parseUrl(url);
    if (!parts) return false;
    if (parts->scheme != "http") return parts->scheme == "https";
    return isLoopback(parts->host) || std::ranges::any_of(_configured, [&](const std::string& configured) {
               // Only the hosts are compared; port and path play no part. An entry that is HTTPS
               // or can't be parsed opens nothing to plain HTTP.
               const auto plain = parseUrl(configured);
               return plain && plain->scheme == "http" && plain->host == parts->host;
           });
}

void loadCurlAhead() {
    beginLoadingCurl(std::launch::async);
}

std::unique_ptr<Http> makeCurlHttp(UrlPolicy policy, int postTimeoutMillis) {
    return makeHttp(std::make_unique<CurlTransport>(std::move(policy), postTimeoutMillis), TransferMode::OnThreads);
}

}  // namespace qelt
