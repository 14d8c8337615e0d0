/*
 * Finds the charter's row for the level, then the effect that row names, and hands both to
 * captainSeats; a missing row or effect leaves the effect value at 0.
 */
#include "game/view/union/charter_seats.h"

#include "state/alliance_research.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/qz.h"

namespace qelt {

Long charterSeats(Long charterLevel) {
    const std::optional<CharterLevel> row = findCharterSeats(qz.dbmanager, charterLevel);
    Long effectValue = 0;
    if (row) {
        if (const EffectRow* effect = dd.cfgEffect.find(int(row->effect))) effectValue = effect->value;
    }
    return captainSeats(charterLevel, row, effectValue);
}

}  // namespace qelt
