// What the real and the inline form of Http differ in; the waiting and the handlers are the same for both.
#pragma once

#include <atomic>

#include "native/http.h"

namespace qelt {

// Shared between a transfer and the main thread.
struct TransferState {
    std::atomic<bool> abandoned = false;
    std::atomic<int> percent = 0;
};

class HttpTransport {
public:
    virtual ~HttpTransport() = default;

    virtual Http::Answer post(const std::string& url, const std::string& form, TransferState& state) const = 0;
    // False when the network or the server fails. Throws when the file cannot be kept.
    virtual bool fetch(const Download& download, TransferState& state) const = 0;
};

enum class TransferMode { OnThreads, AtNextPoll };

std::unique_ptr<Http> makeHttp(std::unique_ptr<HttpTransport> transport, TransferMode mode);

}  // namespace qelt
