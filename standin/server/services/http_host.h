// Serves the stand-in's HTTP services on a loopback port, on threads of its own.
#pragma once

#include <memory>
#include <string>

#include "native/http.h"

namespace qelt::server {

class HttpHost {
public:
    // Port 0 takes any free one. `serve` is called from the host's threads. Throws when the port is taken.
    HttpHost(InlineService serve, int port = 0);
    ~HttpHost();

    int port() const { return _port; }
    // What a client gives as its service address to reach this host.
    std::string address() const;

private:
    struct Listener;

    std::unique_ptr<Listener> _listener;
    int _port = 0;
};

}  // namespace qelt::server
