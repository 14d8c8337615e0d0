/*
 * Lists the troops stationed in the embassy and sends them back, singly or all at once.
 * `onShowEmbassy` registers for the server's answers before `onBefore` asks for the list. The
 * answers change `enforceInfo`, from which `redraw` derives the table, the buttons and the total.
 * A card's look button opens the detail panel, and `_detailed` holds that troop's id for the
 * panel's own send-back button.
 */
#include "game/view/buildings/embassy/embassy_layer.h"

#include "engine/ui/scroll_view.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/city.h"
#include "framework/upward/toasts.h"
#include "game/kit/row_table.h"
#include "game/kit/squad_card.h"
#include "message/build/visitors.h"
#include "state/config/city_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr int kTiers = 6;

struct Squad {
    Id soldier;
    int tier;
    Count count;
};

// A tier that the config lacks looks like the first of its line.
Id soldierIn(char slot, int tier) {
    // For slot b and tier 4 it tries b4, then b1; with neither in the config the soldier is 0.
    for (const int step : {tier, 1}) {
        const auto found = dd.cfgSoldierIndex2.find(fmt::format("{}{}", slot, step));
        if (found != dd.cfgSoldierIndex2.end()) return found->second;
    }
    return 0;
}

// By tier, then by line.
std::vector<Squad> squadsOf(ConstTableRow troop) {
    // Each pair joins a troop's column prefix to the config's line letter: `bu_3` holds the count
    // of soldier b3. The letters need not match, as `tou` goes with w.
    constexpr std::pair<const char*, char> kLines[]{{"bu", 'b'}, {"qi", 'q'}, {"gong", 'g'}, {"tou", 'w'}};
    std::vector<Squad> squads;
    for (int tier = 1; tier <= kTiers; ++tier) {
        for (const auto& [column, slot] : kLines) {
            const Count count = troop[fmt::format("{}_{}", column, tier)];
            if (count > 0) squads.push_back({soldierIn(slot, tier), tier, count});
        }
    }
    return squads;
}

Count soldiersOf(ConstTableRow troop) {
    Count total = 0;
    // Summed over the same squads that the detail panel shows, so the total agrees with its cards.
    for (const Squad& squad : squadsOf(troop)) total += squad.count;
    return total;
}

}  // namespace

void embassyLayer::onCreate() {
    _detail.attach(
        child<Widget>("detail"),
        {.rise = InnerPanel::Rise::None, .onBack = [this] { closeDetail(); }, .close = &child<Widget>("detail/close")});
    onTap("info/help", [] { pop.onShowPopDialog(screen::embassy_help); });
    onTap("sendall", [this] { sendAllBack(); });
    // The table counts its rows from 0 and `enforceInfo` from 1, hence the added one.
    child<RowTable>("troops").setRows({.count = [this] { return enforceInfo.rowCount(); },
                                       .fill = [this](Widget& card, int index) { fillTroop(card, index + 1); }});
    onTap("detail", [this] { closeDetail(); });
    // `_detailed` is read at the tap, so the one handler serves whichever troop the panel shows.
    onTap("detail/sendback", [this] { qz.net->rpc(reinforceSendBackRequest(_detailed), Mask::Clear); });
}

void embassyLayer::onShowEmbassy(const PlotArgs& plot) {
    const auto built = dd.mybuilds.findRow("pos", plot.pos);
    _bid = built.as<int>("bid");
    // A plot without a level counts as level 1 when `redraw` looks up the capacity.
    _lv = std::max(built.as<int>("level"), 1);
    whileOpen(qz.net->registerEvent(Qmb_GetMyReinforceInfo, [this](const Reinforcements& r) { onReinforcements(r); }));
    whileOpen(qz.net->registerEvent(Qmb_ReinforceSendBack, [this](const SendBackResult& r) { onSentBack(r); }));
    // `onEnd` left `enforceInfo` empty, so this draws a total of 0 and brings up the empty notice,
    // which the next line hides again.
    redraw();
    show("empty", false);  // not known until the server has answered
    child<RowTable>("troops").scrollToTop();
}

bool embassyLayer::onBefore() {
    qz.net->rpc(reinforcementsRequest(), Mask::Clear);
    // The screen stays hidden for the building menu to show; the list arrives later, in
    // `onReinforcements`.
    return false;
}

bool embassyLayer::onReturn() {
    // The first press closes only the detail panel, and true tells the building menu that it is
    // used up. With no panel open, the menu takes its own step back.
    if (!_detail.isShown()) return false;
    closeDetail();
    return true;
}

void embassyLayer::onEnd() {
    enforceInfo.clear();
    ifAllBack = false;
    closeDetail();
    child<RowTable>("troops").dropRows();
    pop.onClosePopDialog(screen::embassy_help);
}

void embassyLayer::onReinforcements(const Reinforcements& result) {
    // On a failure the list already on the screen stays as it was.
    if (!result.code.ok()) return tip("操作失败");
    enforceInfo = result.rows;
    redraw();
}

void embassyLayer::redraw() {
    show("empty", enforceInfo.empty());
    show("sendall", !enforceInfo.empty());

    child<RowTable>("troops").refresh();
    Count stationed = 0;
    for (const auto troop : enforceInfo) stationed += soldiersOf(troop);
    setText("info/limit", labelValue(langString("当前驻守"),
                                     fmt::format("{}/{}", getFormatMoney(stationed),
                                                 getFormatMoney(dd.cfgBuildingUp[_bid][_lv].value1)),
                                     Colon::Padded));
}

// The troop of that row of `enforceInfo`, from 1.
void embassyLayer::fillTroop(Widget& card, int number) {
    const auto troop = enforceInfo.row(number);
    const Id id = troop["troopID"];
    card.setPicture("face", getPlayerIcon(troop.as<int>("user_pic")));
    card.setText("name", troop.text("user_name"));
    card.setText("count", getFormatMoney(soldiersOf(troop)));
    card.onTap("look", [this, id] { showDetail(id); });
}

void embassyLayer::showDetail(Id id) {
    const auto troop = enforceInfo.findRow("troopID", id);
    auto& detail = child<Widget>("detail");
    // A second opening would add its cards to those in the grid, which only `closeDetail` empties.
    // The troop may also have left since its card was drawn, so it is looked up by id.
    if (_detail.isShown() || !troop) return;
    _detailed = id;
    _detail.show();
    detail.setText("title", langString("{0}的军队", playerText(troop.text("user_name"))));

    auto& view = detail.child<ScrollView>("squads");
    for (const Squad& squad : squadsOf(troop)) {
        Widget& card = view.child<Widget>("grid").addClone(child<Widget>("squad"));
        showSquad(card, squad.soldier, squad.tier, getFormatMoney(squad.count));
    }
    fitSquads(view);
}

void embassyLayer::closeDetail() {
    _detail.hide();
    child("detail/squads/grid").removeAllChildren();
}

void embassyLayer::sendAllBack() {
    ifAllBack = true;
    // Sends one request for each troop; the rows go one by one, as `onSentBack` gets the answers.
    for (const auto troop : enforceInfo) qz.net->postMessage(reinforceSendBackRequest(troop["troopID"]));
}

void embassyLayer::onSentBack(const SendBackResult& result) {
    if (refuse(result.code)) return;
    // An answer for a troop no longer in the list changes nothing and shows no message.
    if (!enforceInfo.removeRow("troopID", result.troop)) return;
    redraw();
    closeDetail();
    // After sending all back, the message waits for the last troop: with three troops it comes
    // once, on the third answer. A single return is told at once.
    if (!ifAllBack || enforceInfo.empty()) tip("遣回成功", TipStyle::Good);
}

}  // namespace qelt
