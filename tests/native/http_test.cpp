/*
 * Tests the HTTP client against real sockets on this machine: which addresses it may reach, how
 * forms are encoded, which answers count and how downloads end. CannedServer sends raw bytes,
 * including malformed answers, while HttpHost with echo shows what a request contained. A failed
 * post gives nullopt, which differs from an empty but successful answer.
 */
#include "native/http.h"

#include <netinet/in.h>
#include <unistd.h>

#include <thread>

#include "native/form.h"
#include "standin/server/services/http_host.h"
#include "tests/support/temp_folder.h"

namespace qelt {
namespace {

// Gives its first caller a fixed response; an empty one keeps the caller waiting.
class CannedServer {
public:
    explicit CannedServer(const std::string& response) {
        // Port 0 lets the system pick a free port; getsockname reads it back for the url.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof address;
        auto* raw = reinterpret_cast<sockaddr*>(&address);
        if (bind(_socket, raw, size) != 0 || listen(_socket, 1) != 0) throw Error("cannot listen");
        getsockname(_socket, raw, &size);
        url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
        // The socket is already listening, so a client may connect before the thread reaches
        // accept.
        _thread = std::thread([this, response] {
            const int caller = accept(_socket, nullptr, nullptr);
            char request[1024];
            // Waits for the request before answering. MSG_NOSIGNAL turns writing to a caller that
            // has gone into an error instead of a signal that ends the process.
            if (recv(caller, request, sizeof request, 0) > 0)
                send(caller, response.data(), response.size(), MSG_NOSIGNAL);
            while (recv(caller, request, sizeof request, 0) > 0) continue;
            close(caller);
        });
    }
    ~CannedServer() {
        // Wakes the thread if it still waits in accept. It must be joined before the descriptor is
        // closed.
        shutdown(_socket, SHUT_RDWR);
        _thread.join();
        close(_socket);
    }

    std::string url;

private:
    int _socket = socket(AF_INET, SOCK_STREAM, 0);
    std::thread _thread;
};

// Returns the last part of the path and the form, so "/there" with "a=1" gives "/there a=1".
Http::Answer echo(const std::string& url, const std::string& form) {
    if (url.ends_with("/missing")) return std::nullopt;
    return url.substr(url.rfind('/')) + " " + form;
}

TEST(Http, PlainHttpGoesOnlyToThisMachineAndConfiguredHosts) {
    // An http entry opens its host whatever the port and path, so lan.test/cdn/ passes. An https
    // entry does not permit plain http to the same host.
    const UrlPolicy policy({"http://lan.test:81/x/", "https://secure.test/"});
    for (const char* url :
         {"https://any.test/", "http://127.0.0.1:9/", "http://localhost/", "http://[::1]/", "http://lan.test/cdn/"}) {
        EXPECT_TRUE(policy.allows(url)) << url;
    }
    // Several of these contain a loopback name outside the host part: as a prefix, before an @ or
    // after a #.
    for (const char* url :
         {"http://secure.test/", "http://127.0.0.1.evil.test/", "http://127.0.0.1@evil.test/",
          "http://evil.test/#@localhost", "file:///etc/passwd", "ftp://127.0.0.1/", "localhost/", ""}) {
        EXPECT_FALSE(policy.allows(url)) << url;
    }
}

TEST(Http, FormValuesAreEncoded) {
    // A space becomes %20, a plus sign %2B, and é the two bytes of its UTF-8 form.
    const std::string awkward = "a&b=c +%,:é";
    const std::string text = Form("x").add("v", awkward).add("n", -3).text();
    EXPECT_EQ(text, "code=x&v=a%26b%3Dc%20%2B%25%2C%3A%C3%A9&n=-3");
    EXPECT_EQ(AnswerPairs::readForm(text).text("v"), awkward);
}

TEST(Http, ARedirectIsFollowedOnlyWhereThePolicyAllows) {
    const server::HttpHost host(echo);
    // Status 307 keeps the method and body, so the form must arrive at the second address.
    const auto redirectedTo = [&](const char* target, UrlPolicy policy) {
        const CannedServer first(
            fmt::format("HTTP/1.1 307 Moved\r\nLocation: http://{}:{}/there\r\nContent-Length: 5\r\n\r\nmoved", target,
                        host.port()));
        return makeCurlHttp(std::move(policy))->post(first.url, "a=1");
    };
    EXPECT_EQ(redirectedTo("127.0.0.1", UrlPolicy()), "/there a=1");
    // This address reaches the host too, but is no loopback address.
    EXPECT_EQ(redirectedTo("0.0.0.0", UrlPolicy()), std::nullopt);
}

TEST(Http, OnlyAWholeAnswerWithASuccessStatusCounts) {
    // One byte more than 1 MiB, just beyond what is accepted.
    const std::string huge(std::size_t(1 << 20) + 1, 'a');
    // The explicit length keeps the zero byte, at which a plain C string would end.
    const std::string badEncoding("\xff\xfe\0\x80", 4);
    const std::pair<std::string, Http::Answer> cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nret:0", "ret:0"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", ""},
        {"HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\n" + badEncoding, badEncoding},
        {"HTTP/1.1 500 Internal Server Error\r\nContent-Length: 5\r\n\r\nret:0", std::nullopt},
        {"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n", std::nullopt},
        {"HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\nret:0", std::nullopt},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nret:0\r\n", std::nullopt},
        {"HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(huge.size()) + "\r\n\r\n" + huge, std::nullopt},
        {"garbage\r\n\r\n", std::nullopt},
    };
    for (const auto& [response, answer] : cases) {
        const CannedServer canned(response);
        // The limit of 500 ms ends the case that announces 99 bytes and sends 5.
        EXPECT_EQ(makeCurlHttp(UrlPolicy(), 500)->post(canned.url, "a=1"), answer) << response.substr(0, 40);
    }
}

TEST(Http, APostToASilentServiceTimesOut) {
    const CannedServer silent("");
    EXPECT_EQ(makeCurlHttp(UrlPolicy(), 100)->post(silent.url, "a=1"), std::nullopt);
}

TEST(Http, DownloadsEndOnTheMainThreadUnlessAbandoned) {
    const server::HttpHost host(echo);
    const test::TempFolder folder;
    const auto http = makeCurlHttp(UrlPolicy());
    const auto url = [&](const char* name) { return fmt::format("http://127.0.0.1:{}/{}", host.port(), name); };

    // onEnd writes here without a lock, as it runs on this thread during poll.
    std::map<std::string, DownloadResult> results;
    const auto start = [&](const char* name) {
        const Path file = folder / name;
        const auto process = [file] {
            // A download sends no form, so echo returns the name and a space. The file "bad" fails
            // this check and ends as OtherFailure.
            if (readFile(file) != "/good ") throw Error("not what was wanted");
        };
        const auto onEnd = [&, name](DownloadResult result, const std::string&) { results[name] = result; };
        return http->download({.url = url(name), .file = file, .process = process, .onEnd = onEnd});
    };
    // Dropping the subscription cancels the download: its name must be absent from the results.
    start("abandoned").reset();
    const Subscription running[] = {start("good"), start("bad"), start("missing")};
    while (results.size() < std::size(running)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        http->poll();
    }

    const decltype(results) expected{{"good", DownloadResult::Done},
                                     {"bad", DownloadResult::OtherFailure},
                                     {"missing", DownloadResult::NetworkFailure}};
    EXPECT_EQ(results, expected);
    // No file remains, not even that of the successful download, once process has read it.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
}  // namespace qelt
