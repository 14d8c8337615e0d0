/*
 * Shows one troop by its id: a card for each leader, a card for each kind of soldier present, the
 * total, and a recall button whose effect depends on the march's state. onShowArmyInfo fills the
 * cards once, while the recall button is judged again in onStart and the state once more on a tap.
 * Only the id is kept, so each step reads the troop's row from dd.myTroops afresh.
 */
#include "game/view/army/army_info_layer.h"

#include "engine/ui/scroll_view.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/troops.h"
#include "framework/sounds.h"
#include "framework/upward/dialogs.h"
#include "framework/upward/toasts.h"
#include "game/kit/squad_card.h"
#include "message/city/outskirts.h"
#include "native/map_content.h"
#include "state/config/army_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr int kTiers = 6;
constexpr int kSiegeTiers = 4;
constexpr int kRecallItem = 1018;

// The world map reports a refusal.
void recall(Id troop) {
    qz.net->rpc(recallRequest(troop), Mask::Clear);
    playSound(sound::Recall);
    pop.onClosePopDialog(screen::armyInfo);
}

}  // namespace

void armyInfoLayer::onCreate() {
    onTap("recall", [this] { onRecall(); });
}

void armyInfoLayer::onShowArmyInfo(Id id) {
    _id = id;
    child("squads/grid").removeAllChildren();
    addLeaders();
    setText("total", getFormatMoney(addSoldiers()));
    fitSquads(child<ScrollView>("squads"));
    setText("title", troop() ? langString("{0}的军队", playerText(dd.myinfo.text("name"))) : "");
    showRecall();
}

void armyInfoLayer::onStart() {
    showRecall();
}

void armyInfoLayer::onEnd() {
    child("squads/grid").removeAllChildren();
}

ConstTableRow armyInfoLayer::troop() const {
    return dd.myTroops.findRow("id", _id);
}

void armyInfoLayer::addLeader(const std::string& icon, const std::string& name, Long level) {
    Widget& card = child<Widget>("squads/grid").addClone(child<Widget>("leader"));
    card.setPicture("icon", icon);
    card.setText("name", name);
    card.setText("level", levelText(level));
}

void armyInfoLayer::addLeaders() {
    const auto hero = dd.heros.findRow("hid", troop()["hid"]);
    // A hero without a positive id in dd.heros gets no card, and one whose own name is empty goes
    // by the name in the config.
    if (const int kind = hero.as<int>("id"); troop()["hid"] > 0 && kind > 0) {
        const std::string ownName = hero.text("name");
        addLeader(getHeroIcon(kind), ownName.empty() ? langString(dd.cfgHero[kind].name) : ownName, hero["level"]);
    }
    if (troop()["s1"] == 1)
        addLeader("images/effect/Alchemist/ico.png", langString("炼金术士"), dd.myAlchemist["level"]);
}

Count armyInfoLayer::addSoldiers() {
    Count total = 0;
    // Slots run from the highest tier down: b6, q6, g6, b5 and so on. The w line joins only from
    // tier 4, so w6 and w5 are never looked up.
    for (int tier = kTiers; tier >= 1; --tier) {
        for (const char line : std::string_view(tier <= kSiegeTiers ? "bqgw" : "bqg")) {
            const std::string slot = fmt::format("{}{}", line, tier);
            const Count count = troop()[slot];
            // Added before the skip below, so that soldiers of a slot without a config entry still
            // count in the total.
            total += count;
            const auto soldier = dd.cfgSoldierIndex2.find(slot);
            if (count <= 0 || soldier == dd.cfgSoldierIndex2.end()) continue;
            showSquad(child<Widget>("squads/grid").addClone(child<Widget>("squad")), soldier->second,
                      dd.cfgSoldier[soldier->second].step, getFormatMoney(count));
        }
    }
    return total;
}

void armyInfoLayer::showRecall() {
    child<Widget>("recall").setActive(troop().as<MarchState>("state") != MarchState::Returning);
}

void armyInfoLayer::onRecall() {
    // The row may have left dd.myTroops while the screen stood open.
    if (!troop()) return;
    switch (troop().as<MarchState>("state")) {
        case MarchState::Returning: return tip("部队正在返回中");
        case MarchState::Going:
            // The id is copied into the callback, so a later onShowArmyInfo can't turn the
            // confirmed recall to another troop.
            return dialogs().onShowSureUseTools(*this, "部队召回", kRecallItem, 1, [id = _id] { recall(id); });
        default: recall(_id);
    }
}

}  // namespace qelt
