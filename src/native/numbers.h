// The whole numbers that travel between client and server, named for what they mean.
#pragma once

#include <fmt/format.h>

#include <cstdint>

namespace qelt {

using Long = std::int64_t;
using Count = Long;  // an amount of something
using Id = Long;     // of a player, march, mail, cell, config row...
using Cmd = std::uint32_t;

// The id that answers a request.
constexpr Cmd replyTo(Cmd request) {
    return request + 0x1000;
}

// Sums, products and keys of numbers that came over the wire, held at the nearest end of 64 bits where they would
// overflow. A nonsense number then finds no row and shows as a huge one, instead of wrapping onto a real one.
constexpr Long saturatingAdd(Long a, Long b) {
    Long sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return b < 0 ? INT64_MIN : INT64_MAX;
    return sum;
}
constexpr Long saturatingSub(Long a, Long b) {
    Long difference = 0;
    if (__builtin_sub_overflow(a, b, &difference)) return b < 0 ? INT64_MAX : INT64_MIN;
    return difference;
}
constexpr Long saturatingMul(Long a, Long b) {
    Long product = 0;
    if (__builtin_mul_overflow(a, b, &product)) return (a < 0) != (b < 0) ? INT64_MIN : INT64_MAX;
    return product;
}
// The key of a row by two ids, as `high * scale + low`.
constexpr Long joinedKey(Long high, Long scale, Long low) {
    return saturatingAdd(saturatingMul(high, scale), low);
}

// The server's verdict on a request. It compares and converts like its number; `errorCode` gives its text.
struct Code {
    static constexpr Long kOk = 0;
    static constexpr Long kNotEnoughGold = 10;

    Long value = kOk;

    constexpr Code(Long number = kOk) : value(number) {}
    constexpr bool ok() const { return value == kOk; }
    constexpr operator Long() const { return value; }
    explicit operator bool() const = delete;  // true would mean failure: say `ok()`
};

}  // namespace qelt

template <>
struct fmt::formatter<qelt::Code> : fmt::formatter<qelt::Long> {};
