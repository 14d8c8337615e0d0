// A request written field by field under a bare id, as the bytes that a declared one must match.
#pragma once

#include "native/message.h"
#include "state/dd.h"

namespace qelt {

// The command, the player's uid, then the fields.
template <class... Fields>
Message request(Cmd cmd, const Fields&... fields) {
    return Message(cmd, dd.uid, fields...);
}

}  // namespace qelt
