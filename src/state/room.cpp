/*
 * Switches the room number, stronghold count and world size together, so that they agree; a
 * negative room is stored as 0.
 */
#include "state/room.h"

#include "state/dd.h"
#include "state/qz.h"

namespace qelt {

void setRoom(Long room) {
    constexpr WorldSize kRoomSize{200, 200};
    constexpr int kRoomStrongholds = 5;
    const bool away = room > 0;
    dd.KSRoom = away ? room : 0;
    dd.StrongholdCnt = away ? kRoomStrongholds : dd.kHomeStrongholds;
    qz.world_maplayerSize = away ? kRoomSize : WorldSize();
}

}  // namespace qelt
