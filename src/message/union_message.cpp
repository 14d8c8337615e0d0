/*
 * Binds the alliance's message readers by calling the four topics' own functions in turn,
 * membership first, perks last.
 */
#include "message/union_message.h"

#include "message/union/board.h"
#include "message/union/lists.h"
#include "message/union/membership.h"
#include "message/union/perks.h"

namespace qelt {

void union_addEventListener() {
    addUnionMembershipListeners();
    addUnionListListeners();
    addUnionBoardListeners();
    addUnionPerkListeners();
}

}  // namespace qelt
