// What a reader hands to screens for a reply that is its code and then a declared record: the record itself, with the
// code beside it, so that a screen reads the record's own fields and no reader copies them across.
//
//     inline constexpr Reply<Answer<GemTraded>> Qmb_rpc_GemTrade{kGemTradeAnswer};
//
//     Answer<GemTraded> onGemTrade(Message& m) {
//         const auto traded = readAnswer<GemTraded>(m);
//         if (traded.code.ok()) dd.gold(traded.gold);
//         return traded;
//     }
#pragma once

#include "native/message.h"
#include "protocol/declared.h"

namespace qelt {

// The record's fields are left at their defaults when the code is not ok.
template <class Record>
struct Answer : Record {
    static_assert(
        !requires { &Record::code; }, "the answer's code would hide the record's own");
    Code code;
};

// The record that follows `code`, which the caller has already taken from `m` (with its tip or without).
template <class Record>
Answer<Record> readAnswer(Message& m, Code code) {
    Answer<Record> answer{};
    answer.code = code;
    if (code.ok()) static_cast<Record&>(answer) = decode<Record>(m);
    return answer;
}

template <class Record>
Answer<Record> readAnswer(Message& m) {
    const Code code = m.getCode();
    return readAnswer<Record>(m, code);
}

// For the few replies whose record follows the code whatever it is.
template <class Record>
Answer<Record> readWholeAnswer(Message& m) {
    Answer<Record> answer{};
    answer.code = m.getCode();
    static_cast<Record&>(answer) = decode<Record>(m);
    return answer;
}

}  // namespace qelt
