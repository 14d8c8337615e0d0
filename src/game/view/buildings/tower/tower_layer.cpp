/*
 * Keeps the player's list of incoming marches and opens the screen that fits a tapped one. Marches
 * are copied from `dd.myTower` into `_marches`, once when the tower is shown and then every
 * second, and leave it when the server names one as gone. The table draws its rows from `_marches`
 * by index, so a change to that vector has to be followed by a refresh. A tapped transport is
 * first asked about at the server, and the answer opens its dialog only if it matches the march
 * remembered in `_transport`.
 */
#include "game/view/buildings/tower/tower_layer.h"

#include <algorithm>

#include "engine/ui/progress.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/alliance.h"
#include "framework/screens/city.h"
#include "framework/screens/troops.h"
#include "game/kit/countdown.h"
#include "game/kit/row_table.h"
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
    // Looked up by army at each call and not held, because the row can leave `dd.myTower` while
    // the item is still listed.
    const auto march = [army] { return dd.myTower.findRow("army_id", army); };
    countBarWhileOpen(
        screen, item.child<ProgressBar>("progress"), "time",
        [march]() -> std::optional<Period> {
            if (const auto found = march()) return Period{found["start"], found["arrival"]};
            return std::nullopt;
        },
        true)
        .setFormat([march](Seconds left) {
            // The text is blank at zero and for a march whose arrival equals its start, such as
            // 100 and 100.
            const auto found = march();
            return left > 0 && found["arrival"] > found["start"] ? getLeftTime(left) : "";
        });
}

// A transport's goods travel in its first soldier columns, with iron before food.
NetTable goodsOf(const IncomingMarch& march) {
    // The third and fourth pairs cross over: with `bu_3` at 500 and `bu_4` at 200, `res3` becomes
    // 200 and `res4` 500.
    constexpr std::pair<const char*, const char*> kGoods[]{
        {"res1", "bu_1"}, {"res2", "bu_2"}, {"res3", "bu_4"}, {"res4", "bu_3"}, {"res5", "bu_5"}};
    NetTable goods = NetTable::plain({"to", "from"});
    for (const auto& [slot, column] : kGoods) goods.addCol(slot);
    const TableRow row = goods.append().set("to", march.to).set("from", march.from);
    // A negative count is shown as 0.
    for (const auto& [slot, column] : kGoods) row.set(slot, std::max<Count>(march.info[column], 0));
    return goods;
}

}  // namespace

void towerLayer::onCreate() {
    setPanelName("towerLayer");
    onTap("help", [this] { pop.onShowPopDialog(screen::buildHelp, {.bid = _bid, .level = _lv}); });
    child<RowTable>("marches").setRows({.count = [this] { return int(_marches.size()); },
                                        .fill = [this](Widget& item, int index) { fillItem(item, index); }});
}

void towerLayer::onShowTower(const PlotArgs& plot) {
    // If no building stands on that plot, `_bid` and `_lv` keep their earlier values.
    if (const auto built = dd.mybuilds.findRow("pos", plot.pos)) {
        _bid = built.as<int>("bid");
        _lv = built.as<int>("level");
    }
    // Forgets the march asked about in an earlier opening, so that a late answer to it opens
    // nothing.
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

    _marches.clear();
    updateinfo();
    auto& list = child<RowTable>("marches");
    // `updateinfo` refreshes only when it has added a march, so without this call a list that is
    // now empty would still show its old rows.
    list.refresh();
    list.scrollToTop(kScrollSeconds);
}

// A march that the tower has seen stays listed as it was seen until the server says that it has gone.
void towerLayer::updateinfo() {
    bool added = false;
    for (const auto march : dd.myTower) {
        const Tag army = march.as<Tag>("army_id");
        const auto kind = march.as<MarchType>("type");
        // Skipping a listed army keeps `army` unique in `_marches`, and it is why a row's kind,
        // origin and marcher stay as first seen.
        if (isListed(army) || !isListedKind(kind)) continue;
        _marches.push_back({.army = army,
                            .kind = kind,
                            .from = march.as<int>("from"),
                            .marcher = marcherOf(march["playerID"], march.text("allyFlag"), march.text("loginName"))});
        added = true;
    }
    if (added) child<RowTable>("marches").refresh();
    show("empty", dd.myTower.empty());
}

bool towerLayer::isListed(Tag army) const {
    return std::ranges::any_of(_marches, [army](const Listed& listed) { return listed.army == army; });
}

void towerLayer::fillItem(Widget& item, int index) {
    const Listed& march = _marches[std::size_t(index)];
    item.show("more", march.kind != MarchType::Scout);
    showMarchKind(item, march.kind, march.from);
    showMarcher(item, march.marcher);
    countTimeLeft(*this, item, march.army);
    // The tap keeps the army's id and no reference to the entry, since adding or erasing marches
    // moves the entries of the vector.
    item.onTap([this, army = march.army] { itemEvent(army); });
}

void towerLayer::itemEvent(Id march) {
    switch (dd.myTower.findRow("army_id", march).as<MarchType>("type")) {
        case MarchType::Scout: break;
        case MarchType::Transport:
            // Set before the request goes out, because `notifyYun` drops an answer for any other
            // march.
            _transport = march;
            qz.net->rpc(watchTowerDetailRequest(march), Mask::Clear);
            break;
        default: pop.onShowPopDialog(screen::towerinfo, march);
    }
}

void towerLayer::notify(std::optional<Id> gone) {
    // An empty message or an army that isn't listed changes nothing, so the table is not redrawn.
    if (!gone ||
        std::erase_if(_marches, [army = Tag(*gone)](const Listed& listed) { return listed.army == army; }) == 0)
        return;
    child<RowTable>("marches").refresh();
}

void towerLayer::notifyYun(const std::optional<IncomingMarch>& march) {
    // While the detail screen is open the answer is left to it, even if it is for the transport
    // asked about here.
    if (!march || march->troopid != _transport || pop.isShowing(screen::towerinfo)) return;
    pop.onShowPopDialog(screen::transportInfo, {.viewOnly = std::make_shared<const NetTable>(goodsOf(*march))});
}

}  // namespace qelt
