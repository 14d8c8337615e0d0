/*
 * Decides what a plot opens. The newcomer's task comes first on its one plot, then a screen that
 * the building has to itself, and otherwise the building menu. Each of the last two checks the
 * player's level before opening, and the menu also needs the plot to be unlocked. A position that
 * is not in dd.cfgPos does nothing.
 */
#include "game/city/open_plot.h"

#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/economy.h"
#include "framework/screens/heroes.h"
#include "framework/screens/items.h"
#include "framework/screens/tasks.h"
#include "framework/screens/war.h"
#include "framework/sounds.h"
#include "framework/upward/toasts.h"
#include "game/view/buildings/builds_list_layer.h"
#include "message/city/affairs.h"
#include "state/config/city_rows.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {
constexpr int kNewbieTaskPlot = 118;
constexpr int kNeverOpens = 99;

using Opener = void (*)();

// Null for a building that the menu hosts.
Opener ownScreenOf(int bid) {
    switch (bid) {
        case building::Club: return [] { pop.onShowPopDialog(screen::club); };
        case building::ActivityHall: return [] { pop.onShowPopDialog(screen::Activityshou); };
        case building::Prison: return [] { pop.onShowPopDialog(screen::Jail); };
        case building::TradingPost: return [] { pop.onShowPopDialog(screen::ExchangeItem); };
        case building::Arena: return [] { pop.onShowPopDialog(screen::StrongholdInfoShow, RulesPage::CrossServer); };
        case building::Alchemist: return [] { pop.onShowPopDialog(screen::Alchemist); };
        case building::TrainingRoom: return [] { pop.onShowPopDialog(screen::TrainingRoom); };
        default: return nullptr;
    }
}

bool isOpenYet(const PlotRow& plot) {
    return dd.myinfo["level"] >= plot.lv;
}

void tellOpeningLevel(const PlotRow& plot) {
    tip("司令部等级达{0}级开放", {plot.lv});
}

bool isLocked(const PlotRow& plot) {
    // A row in myLocks, or a building already standing there, means the plot has been opened. A
    // plot with level 0 never needs it.
    return plot.lv > 0 && !dd.myLocks.findRow("pos", plot.pos) && !dd.mybuilds.findRow("pos", plot.pos);
}

void showBuildsList(const PlotRow& plot, const MenuOpening& opening) {
    if (!isOpenYet(plot)) {
        if (plot.lv != kNeverOpens) return tellOpeningLevel(plot);
        return tip("该功能尚未开放，敬请期待！");
    }
    // Only the unlock request goes out; the menu does not open in this call.
    if (isLocked(plot)) return qz.net->rpc(unlockLandRequest(plot.pos), Mask::Clear);
    playSound(sound::Open);
    hudElement<buildsListLayer>().open(opening);
}

}  // namespace

void onShowBuildsList(int pos, bool show, int param) {
    const PlotRow* plot = dd.cfgPos.find(pos);
    if (!plot) return;
    // Stands before the level check, so the task opens at any player level.
    if (pos == kNewbieTaskPlot && dd.myinfo["TaskNewbieId"] != 0) {
        pop.onShowPopDialog(screen::TaskNewbie);
    } else if (const Opener open = ownScreenOf(plot->bid)) {
        playSound(sound::Open);
        isOpenYet(*plot) ? open() : tellOpeningLevel(*plot);
    } else {
        showBuildsList(*plot, {.pos = pos, .upgrade = show, .param = param});
    }
}

void onShowBuildsListNewbie(int pos, int bid) {
    // Skips the task and the buildings' own screens, but keeps the checks on level and lock.
    if (const PlotRow* plot = dd.cfgPos.find(pos)) showBuildsList(*plot, {.pos = pos, .newbie = bid});
}

}  // namespace qelt
