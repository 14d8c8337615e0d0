// How a handler says no: `require` ends it, and the server answers with the code.
#pragma once

#include "native/numbers.h"

namespace qelt::server {

// The result codes that many features share; `cfg_recode` has their texts.
namespace code {
inline constexpr Code kOk = Code::kOk;
inline constexpr Code kFailed = 1;
inline constexpr Code kNoGold = Code::kNotEnoughGold;
inline constexpr Code kNoResources = 11;
inline constexpr Code kNoItem = 12;
inline constexpr Code kQueueBusy = 13;
}  // namespace code

struct Refusal {
    Code code;
};

template <class Condition>
void require(const Condition& condition, Code otherwise = code::kFailed) {
    if (!condition) throw Refusal{otherwise};
}

}  // namespace qelt::server
