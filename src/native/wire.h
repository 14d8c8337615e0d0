// Messages as bytes, for both ends of a connection. docs/protocol.md describes the format.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "native/message.h"

namespace qelt {

inline constexpr std::size_t kMaxFrameSize = 4 << 20;

// Sent by the connection itself, with the uid; never answered.
inline constexpr Cmd kKeepAliveCmd = 0x7fff;

// Throws when the frame would be too large.
std::string encodeFrame(const Message& message, std::uint32_t session = 0);

// Cuts a stream of bytes, fed in pieces of any size, into messages.
class FrameReader {
public:
    void feed(std::string_view bytes);
    // Nothing until a whole frame is there. Throws at one that is broken or too large; the stream is then useless.
    std::optional<Message> next();
    std::uint32_t session() const { return _session; }  // of the last message

private:
    std::string _buffer;
    std::size_t _consumed = 0;
    std::uint32_t _session = 0;
};

}  // namespace qelt
