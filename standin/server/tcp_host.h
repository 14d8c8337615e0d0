// Runs a server on a thread of its own, behind a TCP port on the loopback address.
#pragma once

#include <exception>
#include <functional>
#include <memory>

namespace qelt::server {

class Server;

class TcpHost {
public:
    // Port 0 takes a free one. Throws when the port cannot be had.
    explicit TcpHost(Server& server, int port = 0);
    // Takes the port at once and has `make` make the server on the host's thread, before it serves anything: a client
    // that connects meanwhile waits for it.
    explicit TcpHost(std::function<Server&()> make, int port = 0);
    ~TcpHost();  // closes every connection and saves

    int port() const;
    // Until the server is made; throws what `make` threw.
    void awaitReady() const;
    // What `make` threw, without waiting: null while it is making the server, and once it has.
    std::exception_ptr failure() const;
    // The only way for another thread to touch the server while the host lives. Blocks until `use` has run; throws
    // what `make` threw.
    void withServer(const std::function<void(Server&)>& use);

private:
    class Loop;

    std::unique_ptr<Loop> _loop;
};

}  // namespace qelt::server
