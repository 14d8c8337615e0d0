/*
 * Shows the watchtower's detail of one march: its row, its strength and its soldiers by type and
 * tier. The march id is stored and the answer's handler registered first, then onStart sends the
 * request, and the answer fills the list with clones of template widgets. After that a timer moves
 * only the progress bar, from the times kept of the last answer.
 */
#include "game/view/buildings/tower/tower_info_layer.h"

#include "engine/ui/scroll_view.h"
#include "framework/net_layer.h"
#include "game/kit/squad_card.h"
#include "game/view/buildings/tower/march_row.h"
#include "message/build/visitors.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

struct Line {
    const char* column;
    Id beforeFirst;  // plus the tier, the soldier's id
    int tiers;
};
// Column and id both come from the tier: "qi" at tier 2 reads column "qi_2" and shows soldier 12.
constexpr Line kLines[]{{"bu", 0, 6}, {"qi", 10, 6}, {"gong", 20, 6}, {"che", 200, 4}};

Count sumOver(const NetTable& parties, const std::string& column) {
    Count sum = 0;
    // Adds up one column over all parties; a negative entry counts as 0 and so cannot lower the
    // sum.
    for (const auto party : parties) sum += std::max<Count>(party[column], 0);
    return sum;
}

}  // namespace

void towerInfoLayer::onShowTowerInfo(Id march) {
    _troopID = march;
    child("list").removeAllChildren();
    whileOpen(qz.net->registerEvent(Qmb_GetWatchTowerDetail, [this](const std::optional<IncomingMarch>& seen) {
        // An answer about another march is ignored.
        if (seen && seen->troopid == _troopID) showMarch(*seen);
    }));
}

void towerInfoLayer::onStart() {
    qz.net->rpc(watchTowerDetailRequest(_troopID), Mask::Clear);
    every(1, [this] { update(); });
}

void towerInfoLayer::showMarch(const IncomingMarch& march) {
    _start = march.start;
    _arrival = march.arrival;
    auto& list = child<ScrollView>("list");
    // Each answer rebuilds the list, so a repeated one does not add a second set of rows.
    list.removeAllChildren();

    Widget& row = list.addClone(child<Widget>("march"));
    _row = row;
    // A transport skips this and keeps the template's own look.
    if (const auto kind = MarchType(march.type); kind != MarchType::Transport) showMarchKind(row, kind, march.from);
    Marcher marcher = marcherOf(march.playerid, march.allyFlag, march.loginName);
    marcher.portrait = std::max<Long>(marcher.portrait, 0);  // no picture for monsters here
    showMarcher(row, marcher);
    update();

    showStrength(march);
    showSoldiers(march.info);
    list.scrollToTop();
}

void towerInfoLayer::showStrength(const IncomingMarch& march) {
    // Zero stands for a number the tower does not know.
    const auto known = [](Long number, const char* hidden) { return number == 0 ? hidden : std::to_string(number); };
    Widget& panel = child<Widget>("list").addClone(child<Widget>("strength"));
    panel.show("hero", MarchType(march.type) != MarchType::Reinforce);
    panel.setText("hero", labelValue(langString("发起人英雄"), levelText(known(march.heroLv, "??"))));
    panel.setText("total",
                  labelValue(langString("总兵力"), march.alltroop == 0 ? "？？" : getFormatMoney(march.alltroop)));
}

void towerInfoLayer::showSoldiers(const NetTable& parties) {
    Widget& grid = child<Widget>("list").addClone(child<Widget>("squads"));
    for (const Line& line : kLines) {
        for (int tier = 1; tier <= line.tiers; ++tier) {
            const Count count = sumOver(parties, fmt::format("{}_{}", line.column, tier));
            if (count == 0) continue;
            showSquad(grid.addClone(child<Widget>("squad")), line.beforeFirst + tier, tier, std::to_string(count));
        }
    }
    // No card at all means that no soldiers are known, so a notice takes their place.
    if (grid.children().empty()) child<Widget>("list").addClone(child<Widget>("unseen"));
}

void towerInfoLayer::update() {
    // The timer may run before the first answer, when there is no row yet.
    if (_row) showMarchProgress(*_row, _start, _arrival);
}

}  // namespace qelt
