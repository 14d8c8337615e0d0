/*
 * Shows how each resource's stock compares with the amount the treasury protects. onShowBaoKu
 * keeps just the plot's position; onInit, called from onStart, looks the building up there,
 * decides which rows appear, and works out the protected amounts from the level's base value and
 * the player's effects. The bar, its text and its marker all follow from one percentage per row.
 */
#include "game/view/buildings/baoKu/bao_ku_layer.h"

#include <fmt/format.h>

#include "engine/ui/progress.h"
#include "framework/popups.h"
#include "framework/screens/alliance.h"
#include "framework/screens/city.h"
#include "framework/upward/toasts.h"
#include "state/config/city_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/rules/economy.h"
#include "state/rules/effects.h"
#include "state/rules/production.h"

namespace qelt {
namespace {

constexpr Id kAllStores = 804;
constexpr float kLeastMarker = 13;
constexpr float kMarkerHalf = 40;  // half the marker's width

// Ties a row's widget to its resource and to the effect that raises its limit. The widget's name
// is not always the resource's: the "oil" row shows Resource::Stone.
struct Store {
    const char* row;
    Resource resource;
    Id bonus;
};
constexpr Store kStores[]{{"oil", Resource::Stone, 131},
                          {"wood", Resource::Wood, 132},
                          {"food", Resource::Food, 133},
                          {"iron", Resource::Iron, 134},
                          {"silver", Resource::Silver, 135}};

}  // namespace

void baoKuLayer::onCreate() {
    setPanelName("baoKuLayer");
    setText("bar/chu_help_text", langString("点击查看建筑效果"));
    show("bar/chu_help_text");
    onTap("bar/help_2", [this] { pop.onShowPopDialog(screen::buildHelp, {.bid = _bid, .level = _lv}); });
    onTap("bar/trans_btn", [] {
        if (dd.myUnion["unionid"] <= 0) return tip("暂无联盟");
        pop.onShowPopDialog(screen::unionMember);
    });
}

void baoKuLayer::onShowBaoKu(const PlotArgs& plot) {
    _pos = plot.pos;
}

bool baoKuLayer::onBefore() {
    // Both rows stay hidden until onInit has compared the lord's level with the first level that
    // has the resource.
    show("mainArea/oil", false);
    show("mainArea/iron", false);
    return false;
}

void baoKuLayer::onStart() {
    onInit();
}

void baoKuLayer::onEnd() {
    // The help dialog can be opened from this panel, so it is closed along with it.
    pop.onClosePopDialog(screen::buildHelp);
}

void baoKuLayer::onInit() {
    const auto built = dd.mybuilds.findRow("pos", _pos);
    _bid = built.as<int>("bid");
    // A building at level 0 is shown with the figures of level 1.
    _lv = std::max(built.as<int>("level"), 1);

    const int lord = dd.myinfo.as<int>("level");
    show("mainArea/oil", lord >= firstLevelWith(Resource::Stone));
    show("mainArea/iron", lord >= firstLevelWith(Resource::Iron));
    // The silver row appears only at the building's highest level.
    show("mainArea/silver", _lv == dd.cfgBuilding[_bid].maxlevel);

    const BuildingLevelRow* level = dd.cfgBuildingUp.find(_bid, _lv);
    // A level without a configuration row protects a base of 0.
    const Count base = level ? level->value1 : 0;
    const Long common = effectOf(dd.myeffect, kAllStores);
    for (const Store& store : kStores) {
        Widget& row = child("mainArea").child<Widget>(store.row);
        const Count stock = getResource(store.resource);
        // The store's own bonus and the common one are added before they are applied, so 20 and 10
        // act as 30 and do not compound.
        const Count kept = withBonus(base, effectOf(dd.myeffect, store.bonus) + common);
        row.setText("num_text", showKM(stock) + "/" + showKM(kept));
        const int percent = protectedPercent(stock, kept);
        auto& bar = row.child<ProgressBar>("pg/bar_icon");
        bar.setPercent(percent);
        row.setText("pg/bar_panel/arrow/rate_text", percent < 100 ? fmt::format("{}%", percent) : langString("MAX"));
        // Falls back to 520 while the bar has no width, so that the marker still gets a sensible
        // place.
        const float width = bar.size().width > 0 ? bar.size().width : 520;
        // The point may stand past the bar's ends; it never comes closer than 13 to its left.
        const float marker = std::max(width * float(percent) / 100, kLeastMarker);
        Widget& arrow = row.child<Widget>("pg/bar_panel/arrow");
        // Shifts by half the marker's width so that its middle stands at the point. On a bar 520
        // wide, 50 percent gives 260 and an x of 220; 0 percent gives 13 and an x of -27.
        arrow.setPosition(marker - kMarkerHalf, arrow.position().y);
    }
}

}  // namespace qelt
