// One typed field of a message. Numbers and enums become longs by themselves; the other kinds are spelled out.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "native/numbers.h"

namespace qelt {

enum FieldKind : std::uint8_t { NET_LONG = 19, NET_DOUBLE = 21, NET_STRING = 22, NET_TABLE = 25, NET_SUPER_LONG = 26 };

// For texts of no set width: query results, and fields written by tests and scripts, which fit any reader's width.
inline constexpr int kAnyWidth = -1;

// At most `width` characters of the text. A field's width counts characters, so that a name of 15 holds 15 in any
// script; a box whose text must fit so many bytes says so itself.
std::string_view cutToWidth(std::string_view text, int width);

struct SuperLong {
    Long value;

    friend bool operator==(SuperLong, SuperLong) = default;
};

struct FixedText {
    std::string_view text;
    int width;
};

struct Field {
    FieldKind kind = NET_LONG;
    int width = 0;
    Long number = 0;
    std::string text;

    template <class Number>
    requires std::is_integral_v<Number> || std::is_enum_v<Number> Field(Number value) : number(Long(value)) {}
    Field(Code code) : number(code.value) {}
    Field(SuperLong wide) : kind(NET_SUPER_LONG), number(wide.value) {}
    Field(FixedText fixed) : kind(NET_STRING), width(fixed.width), text(cutToWidth(fixed.text, fixed.width)) {}

    friend bool operator==(const Field&, const Field&) = default;
};

// 12, 12L or "text":15
std::string describe(const Field& field);

}  // namespace qelt
