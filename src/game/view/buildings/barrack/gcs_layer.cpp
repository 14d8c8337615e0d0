/*
 * Adapts the common troop screen to siege vehicles: it supplies their cards and turns down kinds
 * that cannot be built, while the jobs and the selection stay with TroopScreen.
 */
#include "game/view/buildings/barrack/gcs_layer.h"

#include "framework/net_layer.h"
#include "framework/upward/toasts.h"
#include "message/events/military.h"
#include "state/config/army_rows.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {}  // namespace

void gcsLayer::onShowGCS(const PlotArgs& plot) {
    setPlot(plot.pos);
    // Follows setPlot directly, as onStart does nothing on this screen.
    onInit();
}

bool gcsLayer::onBefore() {
    listenToJobs();
    whileOpen(qz.net->registerEvent(Qmb_GetSoldierTech, [](const SoldierTechs& result) { refuse(result.code); }));
    // Sent after its listener is registered. The handler here only reports a refusal.
    qz.net->rpc(soldierTechRequest(), Mask::Clear);
    return false;
}

void gcsLayer::fillCards() {
    _cards.clear();
    for (const SoldierRow* kind : kindsMadeBy(queue::Siege)) {
        const std::string icon = fmt::format("images/icon/gcs/{}.png", kind->soldierid);
        _cards.add(child<Widget>("kinds"), child<Widget>("wide"), *kind, icon, !isUnlocked(*kind, dd.myTec));
    }
}

void gcsLayer::selectArmy(Id kind) {
    // Returns before the base class hears of the tap, so the earlier selection stays.
    if (!dd.cfgSoldier[kind].canBuild) return tip("据说不能造，这里直接打开老虎机");
    TroopScreen::selectArmy(kind);
}

}  // namespace qelt
