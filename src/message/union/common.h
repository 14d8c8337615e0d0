// What the alliance commands share.
#pragma once

#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "native/message.h"
#include "native/reply.h"
#include "protocol/alliance.h"

namespace qelt {

template <class Row>
struct UnionRows {
    Code code;
    std::vector<Row> rows;
};

}  // namespace qelt
