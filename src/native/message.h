// A request, reply or push: a command id and typed fields, read back in the order they were written.
//
//     Message(0x10c, uid, FixedText{name, 15}, SuperLong{mailId})
//
//     Result r{.code = m.getCode()};
//     if (r.code.ok()) m.read(r.pos, r.level);
//
// Fields may be read inside braces, which run left to right, but never as two arguments of one call, which don't.
#pragma once

#include <type_traits>
#include <utility>
#include <vector>

#include "native/field.h"
#include "native/net_table.h"

namespace qelt {

// Why a synchronous call gave no reply.
enum class CallError { None = 0, NotConnected = 1, TimedOut = 2, ConnectionLost = 3 };

class Message {
public:
    Message() = default;
    template <class... Fields>
    explicit Message(Cmd cmd, const Fields&... fields) : _cmd(cmd) {
        add(fields...);
    }

    Cmd getCmd() const { return _cmd; }
    const std::vector<Field>& fields() const { return _fields; }

    // Writing

    Message& addCmd(Cmd cmd);
    // Each argument is a number, an enum, a `Code`, a `SuperLong`, a `FixedText`, or a vector or array of them.
    template <class... Fields>
    Message& add(const Fields&... fields) {
        (append(fields), ...);
        return *this;
    }
    Message& addLong(Long value) { return add(value); }
    Message& addSuperLong(Long value) { return add(SuperLong{value}); }
    Message& addString(std::string_view text, int width) { return add(FixedText{text, width}); }
    Message& addSizedString(std::string_view text);  // see `getSizedString`
    Message& addZeros(int count);
    // Room for that many fields, as a reader that knows their count asks for.
    void reserve(std::size_t fields) { _fields.reserve(fields); }
    Message& addRow(ConstTableRow row);       // its stream columns
    Message& addData(const NetTable& table);  // every row
    Message& addRows(const NetTable& table);  // the count, then every row

    // Reading. Past the end, or at a field of another kind or width, these throw.

    Long getLong();
    int getInt() { return get<int>(); }
    Code getCode() { return getLong(); }
    // A long as a number, an enum or a `Code`. One that the type cannot hold (an enum: its underlying type) throws,
    // as a short message does, so that nothing downstream meets a number that wrapped around.
    template <class Number>
    Number get() {
        if constexpr (std::is_same_v<Number, bool>) {
            return getLong() != 0;
        } else if constexpr (std::is_enum_v<Number>) {
            return Number(fit<std::underlying_type_t<Number>>(getLong()));
        } else if constexpr (std::is_integral_v<Number>) {
            return fit<Number>(getLong());
        } else {
            return Number(getLong());
        }
    }
    // A number from `lowest` to `highest`, for one that the reader does arithmetic on: an index to shift, a part
    // of a key. Outside them, it throws.
    template <class Number>
    requires std::is_integral_v<Number> Number get(Number lowest, Number highest) {
        const Long value = getLong();
        if (value < lowest || value > highest) throwOutOfRange();
        return Number(value);
    }
    Long getSuperLong();
    std::string getString(Long width);
    // A long that is one more than the width, then the text.
    std::string getSizedString();
    // One long into each number, enum or `Code`, as `get` reads it.
    template <class... Numbers>
    void read(Numbers&... numbers) {
        ((numbers = get<Numbers>()), ...);
    }
    void skip(int longs = 1);
    bool atEnd() const { return _next == _fields.size(); }

    // The count of a list: a negative one is 0, and one that the rest of the message cannot hold throws.
    int getCount();
    // A count, then that many items, each made by `readItem(message)`.
    template <class ReadItem>
    auto getList(ReadItem readItem) {
        std::vector<decltype(readItem(*this))> items;
        for (int left = getCount(); left > 0; --left) items.push_back(readItem(*this));
        return items;
    }
    std::vector<Long> getLongs(Long count);

    // Appends `count` records of the table's stream columns: all of them or, if it throws, none. No event is raised.
    void getData(Long count, NetTable& table);
    // The table with one record more, and with a count and that many records more.
    NetTable getRow(NetTable table);
    NetTable getRows(NetTable table);

    CallError getErrorCode() const { return _error; }
    void setErrorCode(CallError error) { _error = error; }

    friend bool operator==(const Message& a, const Message& b) { return a._cmd == b._cmd && a._fields == b._fields; }

private:
    void append(Field field);
    template <class Range>
    requires requires(const Range& range) { Field(*range.begin()); }
    void append(const Range& range) {
        static_assert(!std::is_convertible_v<Range, std::string_view>, "a text needs its width: FixedText{text, 15}");
        for (const auto& field : range) append(Field(field));
    }

    const Field& take(FieldKind kind);
    template <class Number>
    Number fit(Long value) const {
        if (!std::in_range<Number>(value)) throwOutOfRange();
        return Number(value);
    }
    [[noreturn]] void throwOutOfRange() const;  // for the field just read
    int checkedCount(Long count) const;

    Cmd _cmd = 0;
    std::vector<Field> _fields;
    std::size_t _next = 0;
    CallError _error = CallError::None;
};

// 0x10c 7 "Alice":15
std::string describe(const Message& message);

}  // namespace qelt
