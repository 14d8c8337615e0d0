/*
 * Shows requests for help as cards and answers the other members' with one request to the server.
 * initHelpList rebuilds `_cards` from `dd` each time, the player's own first, then refreshes the
 * table, the empty tip and the button; the opening, an accepted reply, a push and noticeMyView all
 * end there. The cards are only copies: the handlers do not edit them but draw again from `dd`.
 */
#include "game/view/union/union_help_layer.h"

#include "engine/ui/progress.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/profile.h"
#include "framework/upward/toasts.h"
#include "game/kit/gold_counter.h"
#include "game/kit/row_table.h"
#include "state/config/city_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr Long kBuild = 1, kResearch = 2, kSecondBuild = 13;
constexpr Color kGreyLabel{116, 123, 125};

// What a request asks for; an unknown kind keeps the template's text.
std::optional<std::string> requestText(Long type, Id subject, Long level) {
    // Research is looked up among the techs, both build queues among the buildings. An id missing
    // from its table leaves the name empty but keeps the sentence.
    if (type == kResearch) {
        const TecRow* tec = dd.cfgTec.find(int(subject));
        return langString("帮助我升级Lv.{0} {1}", {level, tec ? langString(tec->tec_name) : std::string()});
    }
    if (type != kBuild && type != kSecondBuild) return std::nullopt;
    const BuildingRow* building = dd.cfgBuilding.find(int(subject));
    const std::string name = building ? langString(building->name) : std::string();
    // Level 0 on a building request is worded as a demolition, any other level as an upgrade.
    return langString(level == 0 ? "帮助我拆除Lv.{0} {1}" : "帮助我升级Lv.{0} {1}", {level, name});
}

// A request that can take no help shows an empty bar.
void fillCard(Widget& card, const unionHelpLayer::Card& c) {
    card.setPicture("face", c.face);
    card.setText("name_text", c.name);
    card.setText("help_text", requestText(c.type, c.subject, c.level).value_or(""));
    card.setText("help/label", langString("HELP {0}/{1}", c.cur, c.most));
    // 1 of 3 gives 33.3, as the sum is done in doubles; the test of `most` avoids a division by 0.
    card.child<ProgressBar>("help").setPercent(c.most > 0 ? double(c.cur) * 100 / double(c.most) : 0);
    // Own cards have a template of their own and get no tap; only a member's face opens a dialog.
    if (c.own) return;
    // The uid is copied, since the card itself is gone as soon as `_cards` is rebuilt.
    card.child<Widget>("face").onTap([uid = c.uid] { pop.onShowPopDialog(screen::power2, uid); });
}

}  // namespace

void unionHelpLayer::onCreate() {
    onTap("goBtn", [this] { helpAll(); });
    child<RowTable>("helpArea")
        .setRows({
            .count = [this] { return int(_cards.size()); },
            .fill = [this](Widget& row, int index) { fillCard(row, _cards[std::size_t(index)]); },
            .model = [this](int index) { return _cards[std::size_t(index)].own ? "myHelpItem" : "helpItem"; },
        });
    // Hidden until updateEmptyTip has looked at the requests.
    show("chu_no_tip", false);
}

void unionHelpLayer::onShowUnionHelp() {
    child<GoldCounter>("gold").refresh();
}

void unionHelpLayer::onStart() {
    NetLayer& net = *qz.net;
    whileOpen(net.bindProperty("gold", [this] { child<GoldCounter>("gold").refresh(); }));
    whileOpen(net.registerEvent(Qmb_union_AllyHelpAction, [this](const HelpAllResult& r) { backAllyHelpAction(r); }));
    whileOpen(net.registerEvent(Qmb_notify_SNAllyHelp, [this](const HelpPush& p) { backSNAllyHelp(p); }));
    setText("point_text", getFormatMoney(dd.myUnion["unionpoint"]));
    initHelpList();
}

void unionHelpLayer::onEnd() {
    _cards.clear();
    child<RowTable>("helpArea").dropRows();
}

bool unionHelpLayer::onReturn() {
    if (auto* home = pop.getShowing<UnionView>(screen::union_)) home->setManagerIndex(UnionManager::None);
    return false;
}

void unionHelpLayer::initHelpList() {
    _cards.clear();
    initMyHelp();
    for (const HelpRequest& help : dd.unionHelpList) {
        _cards.push_back({.face = getPlayerIcon(help.face),
                          .name = help.name,
                          .type = help.hType,
                          .subject = help.hid,
                          .level = help.lv,
                          .cur = help.curHelp,
                          .most = help.maxHelp,
                          .uid = help.uid});
    }
    auto& area = child<RowTable>("helpArea");
    // Only after `_cards` is complete: the table asks it for the count, the template and the
    // content.
    area.refresh();
    area.scrollToTop();
    updateEmptyTip();
    updateBtmBtn();
}

// The own cards in slot order; false when no slot is filled.
bool unionHelpLayer::initMyHelp() {
    bool any = false;
    for (const Long type : {kBuild, kResearch, kSecondBuild}) {
        const std::optional<OwnHelp>* slot = dd.myHelp.ofQueue(type);
        // The queue may give no slot at all or one that is empty; neither makes a card.
        if (!slot || !*slot) continue;
        any = true;
        const OwnHelp& own = **slot;
        // Drawing has an effect outside this screen: the count just read is stored in
        // `dd.myHelper`.
        dd.myHelper.set(type, own.curHelp);
        _cards.push_back({.face = getPlayerIcon(dd.myinfo.as<int>("face")),
                          .name = dd.myinfo.text("name"),
                          .type = type,
                          .subject = own.id,
                          .level = own.level,
                          .cur = own.curHelp,
                          .most = own.maxHelp,
                          .own = true});
    }
    return any;
}

// Looks at the slots itself, as calling initMyHelp again would add the own cards twice.
void unionHelpLayer::updateEmptyTip() {
    bool own = false;
    for (const Long type : {kBuild, kResearch, kSecondBuild}) {
        const std::optional<OwnHelp>* slot = dd.myHelp.ofQueue(type);
        own = own || (slot && *slot);
    }
    show("chu_no_tip", !own && dd.unionHelpList.empty());
}

void unionHelpLayer::updateBtmBtn() {
    // The player's own requests do not count: with only those on show the button is off.
    const bool some = !dd.unionHelpList.empty();
    auto& button = child<Widget>("goBtn");
    button.setActive(some);
    button.setTouchable(some);
    child("goBtn/chu_Label_470").setColor(some ? palette::kText : kGreyLabel);
}

void unionHelpLayer::helpAll() {
    // The button is off when drawn for an empty list, yet the list may have emptied since.
    if (dd.unionHelpList.empty()) return tip("没有需要帮助的盟友");
    qz.net->rpc(helpAllRequest(), Mask::Clear);
}

void unionHelpLayer::backAllyHelpAction(const HelpAllResult& result) {
    if (refuse(result.code)) return;
    setText("point_text", getFormatMoney(dd.myUnion["unionpoint"]));
    tip("成功帮助盟友", TipStyle::Good);
    if (result.pointsGained > 0) {
        toasts().showGiftNotice({GiftKind::UnionContribution, 0, result.pointsGained}, {360, float(qz.height) / 2});
    }
    initHelpList();
}

// The reader has applied the push already; each case only redraws.
void unionHelpLayer::backSNAllyHelp(const HelpPush& push) {
    // The counter goes back to not asked when the player's own request is gone. This comes first,
    // because initHelpList then sets the counter again for a slot that is still filled.
    if (push.help.uid == dd.uid && push.reason == PushReason::Gone) {
        dd.myHelper.set(push.help.hType, HelpCounters::kNotAsked);
    }
    initHelpList();
}

void unionHelpLayer::noticeMyView() {
    initHelpList();
}

}  // namespace qelt
