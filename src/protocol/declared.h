// How a message is declared once for both ends: a struct of typed fields and the id that carries it. The client's
// builders fill the struct and `encode` it; the stand-in's handlers get it back from `decode`.
//
//     struct BuildingAction {
//         BuildingActionCode action{};
//         Long pos = 0;
//         Id bid = 0;
//         static auto fields(auto& m) { return std::tie(m.action, m.pos, m.bid); }
//     };
//     inline constexpr RequestId<BuildingAction> kBuildingAction{0x103};
//
// Replies and pushes go the other way: the stand-in writes the struct (`Request::ok(answer)`, `Player::push`) and
// the client's reader decodes it. A reply's struct, the second argument of `RequestId`, holds what follows its code
// when that is ok; a push's, the argument of `PushId`, what follows its uid.
//
//     inline constexpr RequestId<UseProp, PropUsed> kUseProp{0x10a};
//     inline constexpr PushId<TimedTask> kTimedTaskPush{0x1000003b};
//
// A reply that is only its result code names `CodeOnly`, and a request that nobody answers `NoReply`.
//
// A field is a number or an enum (a long), a `Text<width>`, a `SuperLong`, a struct that lists its own `fields`
// (written in place), a `std::array` (its items, no count) or a `std::vector` (a count, then its items). The fields
// go in the order that `fields` names them, after the uid that every request starts with.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/base/clock.h"
#include "native/message.h"

namespace qelt {

// The id of a reply or a push, with the struct of its fields; `void` where their shape is not declared.
template <class Fields = void>
struct PushId {
    Cmd id;

    constexpr operator Cmd() const { return id; }
};

// What a request of no fields but the uid declares.
struct NoFields {
    static auto fields(auto&) { return std::tuple<>(); }
};

// The reply of a request that is answered with its result code and nothing more, whether it is ok or not.
struct CodeOnly {
    static auto fields(auto&) { return std::tuple<>(); }
};

// What a request declares as its reply when the server sends none.
struct NoReply {};

// The id of a request, with the struct of its fields and that of its reply.
template <class Fields, class Returned = void>
struct RequestId {
    Cmd id;

    constexpr operator Cmd() const { return id; }
    constexpr PushId<Returned> reply() const requires(!std::is_same_v<Returned, NoReply>) { return {replyTo(id)}; }
};

// An answer that is a list and nothing more: a count, then the rows.
template <class Row>
struct Rows {
    std::vector<Row> rows;
    static auto fields(auto& m) { return std::tie(m.rows); }
};

// A text that the writer cuts to `Width` bytes and the reader expects at that width.
template <int Width>
struct Text {
    static constexpr int kWidth = Width;

    std::string value;

    Text() = default;
    Text(std::string_view text) : value(text) {}
    Text(const char* text) : value(text) {}
    Text(std::string text) : value(std::move(text)) {}

    operator const std::string&() const { return value; }
    friend bool operator==(const Text&, const Text&) = default;
};

// A player's, a city's or an alliance's name.
using Name = Text<15>;

namespace declared {

template <class T>
concept Record = requires(T& record) {
    T::fields(record);
};

template <class T>
struct IsText : std::false_type {};
template <int Width>
struct IsText<Text<Width>> : std::true_type {};

template <class T>
struct IsArray : std::false_type {};
template <class T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
void write(Message& m, const T& field) {
    if constexpr (Record<T>) {
        std::apply([&](const auto&... inner) { (write(m, inner), ...); }, T::fields(field));
    } else if constexpr (IsText<T>::value) {
        m.add(FixedText{field.value, T::kWidth});
    } else if constexpr (IsArray<T>::value) {
        for (const auto& item : field) write(m, item);
    } else if constexpr (IsVector<T>::value) {
        m.add(field.size());
        for (const auto& item : field) write(m, item);
    } else {
        m.add(field);  // a number, an enum or a `SuperLong`
    }
}

template <class T>
void read(Message& m, T& field) {
    if constexpr (Record<T>) {
        std::apply([&](auto&... inner) { (read(m, inner), ...); }, T::fields(field));
    } else if constexpr (IsText<T>::value) {
        field.value = m.getString(T::kWidth);
    } else if constexpr (IsArray<T>::value) {
        for (auto& item : field) read(m, item);
    } else if constexpr (IsVector<T>::value) {
        field.clear();
        for (int left = m.getCount(); left > 0; --left) read(m, field.emplace_back());
    } else if constexpr (std::is_same_v<T, SuperLong>) {
        field.value = m.getSuperLong();
    } else {
        field = m.get<T>();
    }
}

}  // namespace declared

// The whole request: the id, the uid, then the fields.
template <class Fields, class Returned>
Message encode(RequestId<Fields, Returned> id, Id uid, const Fields& fields) {
    Message m(id, uid);
    declared::write(m, fields);
    return m;
}

// The whole push: the id, the uid, then the fields.
template <class Fields>
Message encode(PushId<Fields> id, Id uid, const Fields& fields) {
    Message m(id, uid);
    declared::write(m, fields);
    return m;
}

// The fields that follow the uid, which the reader has already taken. A message that ends early, or holds a field of
// another kind or width, throws; what follows the declared fields is left to read.
template <class Fields>
Fields decode(Message& m) {
    Fields fields{};
    declared::read(m, fields);
    return fields;
}

}  // namespace qelt
