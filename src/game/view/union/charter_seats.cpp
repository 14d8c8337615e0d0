#include "game/view/union/charter_seats.h"

#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/qz.h"

namespace qelt {

Long charterSeats(Long charterLevel) {
    std::optional<CharterLevel> row;
    Long effectValue = 0;
    if (charterLevel > 0) {
        const NetTable found = qz.dbmanager.sql_fetch_rows(
            "select effect3, params3 from cfg_league_tech_levelup where id = ?", {kCharter * 100 + charterLevel});
        if (!found.empty()) {
            row = CharterLevel{found.row(1)["effect3"], found.row(1)["params3"]};
            if (const EffectRow* effect = dd.cfgEffect.find(int(row->effect))) effectValue = effect->value;
        }
    }
    return captainSeats(charterLevel, row, effectValue);
}

}  // namespace qelt
