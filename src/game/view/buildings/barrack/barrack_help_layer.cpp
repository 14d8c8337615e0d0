/*
 * Lists the training speed that the barracks' levels give, below two panels that slide in by
 * turns. Each request to show it sets the intro and the headers and then rebuilds the table,
 * marking the current level; onEnd empties the table again.
 */
#include "game/view/buildings/barrack/barrack_help_layer.h"

#include "engine/scene/actions.h"
#include "game/kit/row_table.h"
#include "state/config/city_rows.h"
#include "state/dd.h"
#include "state/lang.h"

namespace qelt {
namespace {

constexpr float kListDelay = 0.3F;
constexpr float kSlideSeconds = 1;
constexpr float kSlideDistance = 720;
constexpr float kRowGap = 5;  // unlike the other buildings' tables, whose rows touch

}  // namespace

void barrackHelpLayer::onCreate() {
    setText("title", langString("Barracks"));
    setRowGap(kRowGap);
    onTap("intro/next", [this] { turnPanel("intro", "lines", kSlideDistance); });
    onTap("lines/front", [this] { turnPanel("lines", "intro", -kSlideDistance); });
}

void barrackHelpLayer::onShowBarrackHelp() {
    showIntro(building::Barracks, firstLevelOf(building::Barracks));
    setHeaders({langString("训练速度")});
    initDB();
}

void barrackHelpLayer::initDB() {
    const int current = firstLevelOf(building::Barracks);
    clearLevels();
    for (const BuildingLevelRow* row : levelsOf(building::Barracks)) {
        // Levels whose effect is not in the configuration are left out.
        if (dd.cfgEffect.contains(row->param1))
            addLevel(row->level, {tenthsAsPercent(row->value1)}, row->level == current);
    }
    // The table is hidden at once and appears after 0.3 seconds.
    levels().setVisible(false);
    levels().run(act::sequence(act::delay(kListDelay), act::show()));
}

void barrackHelpLayer::turnPanel(std::string_view from, std::string_view to, float side) {
    show(from, false);
    auto& panel = child<Widget>(to);
    // Stops a slide still under way, which would otherwise move the panel together with the new
    // one.
    panel.stopAllActions();
    panel.setVisible(true);
    // Starts 720 to the right when going on, 720 to the left when going back, and slides to the
    // origin.
    panel.setPosition(side, 0);
    panel.run(act::expoOut(act::moveTo(kSlideSeconds, {})));
}

void barrackHelpLayer::onEnd() {
    clearLevels();
}

}  // namespace qelt
