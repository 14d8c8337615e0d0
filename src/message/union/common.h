// What the alliance commands share.
#pragma once

#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "native/message.h"
#include "native/reply.h"

namespace qelt {

namespace union_width {
inline constexpr int kTag = 3;
inline constexpr int kName = 15;  // of an alliance or a player
inline constexpr int kNotice = 256;
}  // namespace union_width

enum class UnionRelation { Neutral = 0, Friend = 3, Enemy = 4, Any = 9 };  // `Any` only as a filter

template <class Row>
struct UnionRows {
    Code code;
    std::vector<Row> rows;
};

}  // namespace qelt
