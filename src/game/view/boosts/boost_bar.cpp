#include "game/view/boosts/boost_bar.h"

#include "engine/ui/progress.h"
#include "state/dd.h"
#include "state/formats.h"

namespace qelt {

void showBoostTime(ProgressBar& bar, int effect) {
    const auto boost = dd.myplus.findRow("id", effect);
    const Seconds now = getServerTime();
    bar.setRatio(double(now - boost["start"]), double(boost["end"] - boost["start"]));
    bar.setText("time", getLeftTime(boost["end"] - now));
}

}  // namespace qelt
