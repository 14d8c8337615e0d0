/*
 * The callback holds only the effect's number and finds the row whenever it is called, so a
 * changed boost gives its new period.
 */
#include "game/view/boosts/boost_bar.h"

#include "game/kit/countdown.h"
#include "state/dd.h"

namespace qelt {

void countBoostTime(Screen& screen, ProgressBar& bar, int effect) {
    countBarWhileOpen(
        screen, bar, "time",
        [effect]() -> std::optional<Period> {
            const auto boost = dd.myplus.findRow("id", effect);
            return Period{boost["start"], boost["end"]};
        },
        true);
}

}  // namespace qelt
