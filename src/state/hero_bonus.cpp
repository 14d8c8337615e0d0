/*
 * Adds up one attribute over a hero's worn pieces and their gems, going from the hero's row to the
 * player's pieces and on to the config rows.
 */
#include "state/hero_bonus.h"

#include "state/config/army_rows.h"
#include "state/dd.h"

namespace qelt {
namespace {

template <class Row>
Long bonusOf(const Row* row, int attribute) {
    if (!row) return 0;
    Long sum = 0;
    // Entries with the same id add up: 5 and 3 for one attribute give 8.
    for (const Bonus& bonus : row->bonuses()) sum += bonus.id == attribute ? bonus.value : 0;
    return sum;
}

Long bonusOfPiece(ConstTableRow piece, int attribute) {
    if (piece["aid"] <= 0) return 0;
    Long sum = bonusOf(dd.cfgArms.find(piece.as<int>("aid")), attribute);
    for (const char* hole : {"gem1", "gem2", "gem3", "gem4"}) {
        if (piece[hole] > 0) sum += bonusOf(dd.cfgGems.find(piece.as<int>(hole)), attribute);
    }
    return sum;
}

}  // namespace

Long getHeroPlus(int attribute, Id hero) {
    const ConstTableRow row = dd.heros.findRow("hid", hero);
    Long sum = 0;
    for (const char* slot : {"arms1", "arms2", "arms3", "arms4", "arms5", "arms6"}) {
        // The slot holds the `tid` of a piece; its `aid` then leads to the config.
        if (row[slot] > 0) sum += bonusOfPiece(dd.myArms.findRow("tid", row[slot]), attribute);
    }
    return sum;
}

}  // namespace qelt
