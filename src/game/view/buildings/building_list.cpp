/*
 * Lists the buildings that can be put on a plot and fills the rows of the list with them.
 * buildingsOffered filters the configured order by isOffered, and fillBuildingList reuses the rows
 * already there, adding or removing only the difference. A row carries its building id as its
 * name, which buildingOf reads back. The tutorial's hand hangs on a row under the tag kHand, so
 * that stopPointing can find and remove it.
 */
#include "game/view/buildings/building_list.h"

#include "engine/gfx/sprite.h"
#include "engine/ui/list_view.h"
#include "game/guide/guide_control.h"
#include "game/kit/building_picture.h"
#include "game/view/buildings/requirements.h"
#include "state/dd.h"
#include "state/lang.h"

namespace qelt {
namespace {

constexpr Tag kHand = 77;

int ownedCount(int bid) {
    int count = 0;
    for (const auto built : dd.mybuilds) count += built["bid"] == bid;
    return count;
}

// A plot with a bid of its own takes only that building, one with 0 takes any of its type. The
// lord's level is checked against the row for level 1, and the count must be below the maximum:
// with a maxcount of 3, owning 2 still offers it and owning 3 does not.
bool isOffered(int bid, const PlotRow& plot) {
    const BuildingRow* kind = dd.cfgBuilding.find(bid);
    if (!kind || kind->type != plot.type || (plot.bid != 0 && plot.bid != bid)) return false;
    return dd.myinfo["level"] >= dd.cfgBuildingUp[bid][1].level1 && ownedCount(bid) < kind->maxcount;
}

// Names only the first unmet building and passes over other kinds of requirement. An empty result
// means that no building is missing, and fillRow then hides the line.
std::string firstMissingBuilding(int bid) {
    for (const Requirement& each : requirementsOf(dd.cfgBuildingUp[bid][1])) {
        if (each.kind != RowKind::Building || each.met) continue;
        return fmt::format("{} Lv {}", langString(dd.cfgBuilding[each.id].name), each.need);
    }
    return {};
}

void fillRow(Widget& row, int bid) {
    const BuildingRow& kind = dd.cfgBuilding[bid];
    row.setName(std::to_string(bid));
    showBuildingPicture(row.child<Widget>("icon"), bid, 1);
    row.setText("base/name", langString(kind.name));
    row.setText("base/tips", langString(kind.tips));
    row.setText("base/count", fmt::format("{}/{}", ownedCount(bid), kind.maxcount));
    const std::string missing = firstMissingBuilding(bid);
    row.setText("base/reqs", missing);
    row.show("base/reqs", !missing.empty());
}

// The hand goes from (400, 180) to (380, 140) and back, without end. As the dip is relative and
// then reversed, it does not drift.
void pointAt(Widget& row) {
    constexpr Vec2 kStart{400, 180};
    constexpr Vec2 kDip{-20, -40};
    constexpr float kSeconds = 0.5F;
    const auto hand = makeNode<Sprite>("images/city/effect/hand.png");
    hand->setPosition(kStart);
    const Action dip = act::moveBy(kSeconds, kDip);
    hand->run(act::forever(act::sequence(dip, act::reverse(dip))));
    row.addChild(hand, 1, kHand);
    row.setLook(Look::Highlight);
}

}  // namespace

// The newcomer comes first but must pass the same test as the others; the loop skips it so that it
// is not listed twice.
std::vector<int> buildingsOffered(const PlotRow& plot, int newbie) {
    std::vector<int> offered;
    if (isOffered(newbie, plot)) offered.push_back(newbie);
    for (const int bid : dd.cfgBuildingOrder) {
        if (bid != newbie && isOffered(bid, plot)) offered.push_back(bid);
    }
    return offered;
}

// The rows are reused by hand rather than through the kit's table: the tutorial's hand starts its dip when it is put
// on the newcomer's row, and a table would fill that row again, and start the dip again, each time it came back into
// view.
void fillBuildingList(ListView& list, const Widget& model, const PlotRow& plot, int newbie) {
    // Rows are reused, so an old hand or highlight would otherwise stay on a row that now shows
    // another building.
    stopPointing(list);
    std::size_t used = 0;
    for (const int bid : buildingsOffered(plot, newbie)) {
        Widget& row = used < list.itemCount() ? list.item(used) : list.addClone(model);
        // Tags count from 1, and the same step moves used on to the next row.
        row.setTag(Tag(++used));
        fillRow(row, bid);
        if (bid == newbie && canShowHandArrow()) pointAt(row);
    }
    while (list.itemCount() > used) list.removeItem(used);
    list.scrollToTop();
}

void stopPointing(ListView& list) {
    for (std::size_t index = 0; index < list.itemCount(); ++index) {
        list.item(index).removeChildByTag(kHand);
        list.item(index).setLook(Look::Normal);
    }
}

// Works only for rows that fillRow has named; std::stoi throws on a name that does not start with
// a number.
int buildingOf(const Widget& row) {
    return std::stoi(row.name());
}

}  // namespace qelt
