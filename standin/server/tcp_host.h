// Runs a server on a thread of its own, behind a TCP port on the loopback address.
#pragma once

#include <functional>
#include <memory>

namespace qelt::server {

class Server;

class TcpHost {
public:
    // Port 0 takes a free one. Throws when the port cannot be had.
    explicit TcpHost(Server& server, int port = 0);
    ~TcpHost();  // closes every connection and saves

    int port() const;
    // The only way for another thread to touch the server while the host lives. Blocks until `use` has run.
    void withServer(const std::function<void(Server&)>& use);

private:
    class Loop;

    std::unique_ptr<Loop> _loop;
};

}  // namespace qelt::server
