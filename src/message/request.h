// A declared request of the player: its id, the player's uid, then its fields.
//
//     Message buildingActionRequest(BuildingActionCode action, Long pos, Id bid) {
//         return request(kBuildingAction, {action, pos, bid});
//     }
#pragma once

#include "protocol/declared.h"
#include "state/dd.h"

namespace qelt {

template <class Fields, class Returned>
Message request(RequestId<Fields, Returned> id, const Fields& fields) {
    return encode(id, dd.uid, fields);
}

template <class Returned>
Message request(RequestId<NoFields, Returned> id) {
    return encode(id, dd.uid, NoFields{});
}

}  // namespace qelt
