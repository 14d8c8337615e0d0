/*
 * Carries the game's messages over one TCP socket without blocking the caller, except in
 * `waitForInput`. `resolve` looks up the address and connects, trying again after a pause on
 * failure; then `read` keeps itself going, feeding bytes to the frame reader and delivering whole
 * messages. Outgoing frames gather in `_outbox`, which `send` and `poll` both try to empty.
 */
#include <array>
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "engine/base/diagnostics.h"
#include "native/connection.h"
#include "native/wire.h"

namespace qelt {
namespace {

using asio::ip::tcp;

constexpr Millis kRetryPause = 1000;

// Asio's handlers run only inside `poll` and `waitForInput`, so all of this is on the caller's thread.
class TcpConnection final : public Connection {
    void open(const std::string& address, int port) override {
        _address = address;
        _port = std::to_string(port);
        resolve();
    }

    void send(const Message& message) override {
        _outbox += encodeFrame(message, sessionNumber());
        flush();
    }

    void poll() override {
        if (_retryAt && gameClock().tick() >= *_retryAt) resolve();
        flush();
        // An `io_context` that ran out of work stays stopped, and `poll` would then run nothing.
        _io.restart();
        _io.poll();
    }

    bool waitForInput(Millis longest) override {
        _io.restart();
        // True when a handler ran, which may also be the end of a lookup or a connect.
        return _io.run_one_for(std::chrono::milliseconds(longest)) > 0;
    }

    void shut() override {
        asio::error_code ignored;
        _resolver.cancel();
        _socket.close(ignored);
        _outbox.clear();
    }

    void resolve() {
        _retryAt.reset();
        _resolver.async_resolve(_address, _port, [this](asio::error_code error, const auto& endpoints) {
            if (error) return retryLater();
            asio::async_connect(_socket, endpoints, [this](asio::error_code failure, const auto&) {
                failure ? retryLater() : connected();
            });
        });
    }

    void retryLater() { _retryAt = gameClock().tick() + kRetryPause; }

    void connected() {
        asio::error_code ignored;
        _socket.set_option(tcp::no_delay(true), ignored);
        // Without this, `write_some` in `flush` would wait on a full send buffer instead of
        // reporting `would_block`.
        _socket.non_blocking(true, ignored);
        established();
        read();
    }

    void read() {
        _socket.async_read_some(asio::buffer(_chunk), [this](asio::error_code error, std::size_t size) {
            // The next read starts only after the bytes are taken in, since all reads share
            // `_chunk`. The peer's closing arrives as an error too.
            if (error || !takeIn({_chunk.data(), size})) return lose();
            read();
        });
    }

    // A chunk may hold several messages or part of one. An `Error` from the frame reader or from
    // `deliver` gives false, on which `read` drops the connection.
    bool takeIn(std::string_view bytes) {
        _frames.feed(bytes);
        try {
            while (auto message = _frames.next()) deliver(std::move(*message));
            return true;
        } catch (const Error& error) {
            diagnose("closing the game connection: {}", error.what());
            return false;
        }
    }

    void flush() {
        while (!_outbox.empty()) {
            asio::error_code error;
            // A write may take only some of the bytes; the rest stays in front, in order, for the
            // next `poll`.
            _outbox.erase(0, _socket.write_some(asio::buffer(_outbox), error));
            if (error == asio::error::would_block) return;
            if (error) return lose();
        }
    }

    // Declared before the resolver and the socket, which are built on it and must be destroyed
    // first.
    asio::io_context _io{1};
    tcp::resolver _resolver{_io};
    tcp::socket _socket{_io};
    std::string _address;
    std::string _port;
    std::optional<Millis> _retryAt;
    std::array<char, 16 * 1024> _chunk;
    FrameReader _frames;
    std::string _outbox;
};

}  // namespace

std::unique_ptr<Connection> makeTcpConnection() {
    return std::make_unique<TcpConnection>();
}

}  // namespace qelt
