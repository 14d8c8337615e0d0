#include "native/wire.h"

#include <algorithm>

#include "engine/base/diagnostics.h"

namespace qelt {
namespace {

constexpr std::size_t kLengthSize = sizeof(std::uint32_t);
// The command, the session, and the fewest bytes that a field takes: its kind and a number, or a text's width and size.
constexpr std::size_t kHeadSize = 2 * sizeof(std::uint32_t), kLeastFieldSize = 1 + sizeof(Long);
constexpr std::size_t kMostReserved = 1024;  // past which growing costs little, and a broken frame can't ask for much

template <class Number>
void put(std::string& bytes, Number number) {
    for (int shift = 8 * (sizeof(Number) - 1); shift >= 0; shift -= 8) bytes.push_back(char(number >> shift));
}

// Takes from the front of some bytes, and throws rather than run past their end.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : _rest(bytes) {}

    bool atEnd() const { return _rest.empty(); }

    std::string_view bytes(std::size_t size) {
        if (size > _rest.size()) throw Error("broken frame: it ends inside a field");
        const std::string_view taken = _rest.substr(0, size);
        _rest.remove_prefix(size);
        return taken;
    }

    template <class Number>
    Number number() {
        std::uint64_t value = 0;
        for (const char byte : bytes(sizeof(Number))) value = value << 8 | std::uint8_t(byte);
        return Number(value);
    }

private:
    std::string_view _rest;
};

void readText(ByteReader& frame, Message& message) {
    const auto width = frame.number<std::int32_t>();
    const std::string_view text = frame.bytes(frame.number<std::uint32_t>());
    if (width != kAnyWidth && (width < 0 || cutToWidth(text, width).size() != text.size())) {
        throw Error("broken frame: a text is longer than its width");
    }
    message.addString(text, width);
}

void readField(ByteReader& frame, Message& message) {
    switch (const auto kind = frame.number<std::uint8_t>()) {
        case NET_LONG: message.addLong(frame.number<Long>()); break;
        case NET_SUPER_LONG: message.addSuperLong(frame.number<Long>()); break;
        case NET_STRING: readText(frame, message); break;
        default: throw Error("broken frame: a field of kind {}", kind);
    }
}

}  // namespace

std::string encodeFrame(const Message& message, std::uint32_t session) {
    std::string body;
    put(body, message.getCmd());
    put(body, session);
    for (const Field& field : message.fields()) {
        put(body, std::uint8_t(field.kind));
        if (field.kind == NET_STRING) {
            put(body, std::int32_t(field.width));
            put(body, std::uint32_t(field.text.size()));
            body += field.text;
        } else {
            put(body, field.number);
        }
    }
    if (body.size() > kMaxFrameSize) throw Error("message {:#x} is too large: {} bytes", message.getCmd(), body.size());
    std::string frame;
    put(frame, std::uint32_t(body.size()));
    return frame + body;
}

void FrameReader::feed(std::string_view bytes) {
    _buffer.erase(0, _consumed);
    _consumed = 0;
    _buffer += bytes;
}

std::optional<Message> FrameReader::next() {
    const std::string_view waiting = std::string_view(_buffer).substr(_consumed);
    if (waiting.size() < kLengthSize) return std::nullopt;
    const auto size = ByteReader(waiting).number<std::uint32_t>();
    if (size > kMaxFrameSize) throw Error("a frame of {} bytes is too large", size);
    if (waiting.size() < kLengthSize + size) return std::nullopt;

    ByteReader frame(waiting.substr(kLengthSize, size));
    Message message(frame.number<Cmd>());
    // A burst of pushes is read in one frame, so the fields are not grown one by one.
    message.reserve(std::min((std::max<std::size_t>(size, kHeadSize) - kHeadSize) / kLeastFieldSize, kMostReserved));
    _session = frame.number<std::uint32_t>();
    while (!frame.atEnd()) readField(frame, message);
    _consumed += kLengthSize + size;
    return message;
}

}  // namespace qelt
