#include "game/view/buildings/tower/tower_layer.h"

#include "engine/ui/progress.h"
#include "engine/ui/scroll_view.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/alliance.h"
#include "framework/screens/city.h"
#include "framework/screens/troops.h"
#include "game/kit/countdown.h"
#include "game/view/buildings/tower/march_row.h"
#include "message/build/visitors.h"
#include "message/global_message.h"
#include "state/config/city_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/player.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr float kScrollSeconds = 0.5F;

// A march's row counts down to its arrival until the tower's list lets it go; one that takes no time has no count.
void countTimeLeft(Screen& screen, Widget& item, Tag army) {
    const auto march = [army] { return dd.myTower.findRow("army_id", army); };
    countBarWhileOpen(
        screen, item.child<ProgressBar>("progress"), "time",
        [march]() -> std::optional<Period> {
            if (const auto found = march()) return Period{found["start"], found["arrival"]};
            return std::nullopt;
        },
        true)
        .setFormat([march](Seconds left) {
            const auto found = march();
            return left > 0 && found["arrival"] > found["start"] ? getLeftTime(left) : "";
        });
}

// A transport's goods travel in its first soldier columns, with iron before food.
NetTable goodsOf(const IncomingMarch& march) {
    constexpr std::pair<const char*, const char*> kGoods[]{
        {"res1", "bu_1"}, {"res2", "bu_2"}, {"res3", "bu_4"}, {"res4", "bu_3"}, {"res5", "bu_5"}};
    NetTable goods = NetTable::plain({"to", "from"});
    for (const auto& [slot, column] : kGoods) goods.addCol(slot);
    const TableRow row = goods.append().set("to", march.to).set("from", march.from);
    for (const auto& [slot, column] : kGoods) row.set(slot, std::max<Count>(march.info[column], 0));
    return goods;
}

}  // namespace

void towerLayer::onCreate() {
    setPanelName("towerLayer");
    onTap("help", [this] { pop.onShowPopDialog(screen::buildHelp, {.bid = _bid, .level = _lv}); });
    child<Widget>("march").onTap([this](Widget& item) { itemEvent(item.tag()); });
}

void towerLayer::onShowTower(const PlotArgs& plot) {
    if (const auto built = dd.mybuilds.findRow("pos", plot.pos)) {
        _bid = built.as<int>("bid");
        _lv = built.as<int>("level");
    }
    _transport.reset();
    showinfo();
}

bool towerLayer::onBefore() {
    whileOpen(qz.net->registerEvent(Qmb_notify_SNWatchTower, [this](std::optional<Id> gone) { notify(gone); }));
    return false;
}

void towerLayer::onStart() {
    eachSecond([this] { updateinfo(); });
    whileOpen(qz.net->registerEvent(Qmb_GetWatchTowerDetail,
                                    [this](const std::optional<IncomingMarch>& march) { notifyYun(march); }));
}

void towerLayer::onEnd() {
    pop.onClosePopDialog(screen::buildHelp);
}

void towerLayer::showinfo() {
    const int percent = watchtowerPercent(_lv, dd.cfgBuilding[building::Watchtower].maxlevel);
    child<ProgressBar>("gauge").setPercent(percent);
    setText("gauge/percent", fmt::format("{}%", percent));

    child("marches").removeAllChildren();
    updateinfo();
    child<ScrollView>("marches").scrollToTop(kScrollSeconds);
}

void towerLayer::updateinfo() {
    for (const auto march : dd.myTower) {
        if (!child("marches").findChild(march.as<Tag>("army_id")) && isListedKind(march.as<MarchType>("type"))) {
            addItem(march);
        }
    }
    show("empty", dd.myTower.empty());
}

Widget& towerLayer::addItem(ConstTableRow march) {
    const auto kind = march.as<MarchType>("type");
    Widget& item = child<Widget>("marches").addClone(child<Widget>("march"));
    item.setTag(march.as<Tag>("army_id"));
    item.show("more", kind != MarchType::Scout);
    showMarchKind(item, kind, march.as<int>("from"));
    showMarcher(item, marcherOf(march["playerID"], march.text("allyFlag"), march.text("loginName")));
    countTimeLeft(*this, item, item.tag());
    return item;
}

void towerLayer::itemEvent(Id march) {
    switch (dd.myTower.findRow("army_id", march).as<MarchType>("type")) {
        case MarchType::Scout: break;
        case MarchType::Transport:
            _transport = march;
            qz.net->rpc(watchTowerDetailRequest(march), Mask::Clear);
            break;
        default: pop.onShowPopDialog(screen::towerinfo, march);
    }
}

void towerLayer::notify(std::optional<Id> gone) {
    if (!gone) return;
    if (Node* item = child("marches").findChild(Tag(*gone))) item->removeFromParent();
}

void towerLayer::notifyYun(const std::optional<IncomingMarch>& march) {
    if (!march || march->troopid != _transport || pop.isShowing(screen::towerinfo)) return;
    pop.onShowPopDialog(screen::transportInfo, {.viewOnly = std::make_shared<const NetTable>(goodsOf(*march))});
}

}  // namespace qelt
