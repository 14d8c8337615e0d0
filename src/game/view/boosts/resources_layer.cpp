/*
 * Fills one table in two ways, chosen by _type: the overview lists resources with stock, output
 * and boost, the other page lists held items. onShowResources must set the type before onStart,
 * since InitData builds the rows from it. On the overview a beat each second calls takeLines,
 * whose answer decides between a full refresh and a rewrite of the figures in place.
 */
#include "game/view/boosts/resources_layer.h"

#include <algorithm>

#include "engine/ui/progress.h"
#include "framework/upward/dialogs.h"
#include "game/kit/gifts.h"
#include "game/kit/kit.h"
#include "game/kit/row_table.h"
#include "game/view/boosts/boost_bar.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/gift_display.h"
#include "state/lang.h"
#include "state/rules/effects.h"
#include "state/rules/production.h"

namespace qelt {
namespace {

struct ResourceLine {
    Tag tag;
    Resource resource;
    std::string_view name;
    int packs;   // the showtype of its packs, and the number of its icon
    int boosts;  // the showtype of its boosts
    int effect;
};

// Rows appear in this order, and Line::place is an index into it. The packs number also names the
// icon, so wood with 2 takes ic02_bk.png.
constexpr ResourceLine kLines[]{{10000, Resource::Wood, "木材", 2, 12, 512},
                                {10001, Resource::Food, "粮食", 4, 14, 514},
                                {10002, Resource::Stone, "石油", 1, 11, 511},
                                {10003, Resource::Iron, "钢铁", 3, 13, 513},
                                {10004, Resource::Silver, "银币", 5, 15, 515}};

std::string figure(std::string_view caption, const TextParam& value) {
    return labelValue(langString(caption), value.text);
}

void fillResource(Widget& row, const ResourceLine& line) {
    row.setTag(line.tag);
    row.setPicture("ico", fmt::format("images/icon/res/ic0{}_bk.png", line.packs));
    row.setText("name", langString(line.name));
    row.show("keep", line.resource == Resource::Food);
    // Holding line by reference works only because it is an element of kLines, which outlives the
    // row; a reference to a local copy would dangle by the time of the tap.
    row.onTap("supplement",
              [&line] { dialogs().onShowMulTools(dialogs().node(), {.showtype = line.packs, .closeAfterUse = true}); });
    row.onTap("buff", [&line] {
        dialogs().onShowMulTools(dialogs().node(), {.showtype = line.boosts, .closeAfterUse = true});
    });
}

// Called when a row is filled and also on each beat without a refill, so whatever can change with
// time belongs here and not in fillResource.
void showFigures(Widget& row, const ResourceLine& line) {
    const std::string column(columnOf(line.resource));
    const Count output = dd.myResOut[column];
    const Count upkeep = dd.myResOut["keepfood"];
    row.setText("total", figure("总量", showKM(getResource(line.resource))));
    row.setText("production", figure("产量", getFormatMoney(output)));
    row.setText("upperlimit", figure("生产上限", getFormatMoney(dd.myResOut[column + "_max"])));
    // Written for each resource, though fillResource shows it for food alone.
    row.setText("keep", figure("维持", getFormatMoney(upkeep)));
    row.child("keep").setColor(upkeep > output ? palette::kBad : palette::kMuted);

    // A boost of 125 per mille is shown as 12.5 percent. Without a boost the whole block is
    // hidden, its progress bar included.
    const Long perMille = effectOf(dd.myeffect, line.effect);
    row.show("forgeinfo", perMille > 0);
    row.setText("forgeinfo/buffer", figure("增效", double(perMille) / 10) + "%");
}

void fillItem(Widget& row, int item, Count count) {
    const GiftTips texts = getGiftsTips(GiftKind::Item, item, count);
    row.setTag(item);
    showProp(row.child<ItemSlot>("ico"), item, std::to_string(count));
    row.setText("name", texts.name);
    row.setText("info", texts.tip);
}

bool isBoosted(const ResourceLine& line) {
    return effectOf(dd.myeffect, line.effect) > 0;
}

}  // namespace

// The rows are as long as what they show: an item's text, a resource's boost while it runs.
void resourcesLayer::onCreate() {
    child<RowTable>("resources")
        .setRows({.count = [this] { return int(_type == ResourcesPage::Overview ? _lines.size() : _expiring.size()); },
                  .fill =
                      [this](Widget& row, int index) {
                          // The index points into _expiring or _lines according to the page. The
                          // count and model callbacks make the same choice, and the three must
                          // agree.
                          if (_type != ResourcesPage::Overview) {
                              const Expiring& held = _expiring[std::size_t(index)];
                              return fillItem(row, held.item, held.count);
                          }
                          const ResourceLine& line = kLines[_lines[std::size_t(index)].place];
                          fillResource(row, line);
                          countBoostTime(*this, row.child<ProgressBar>("forgeinfo/progressbar"), line.effect);
                          showFigures(row, line);
                      },
                  .model = [this](int) { return _type == ResourcesPage::Overview ? "item" : "ExpiredItem"; },
                  .fitted = true});
}

void resourcesLayer::onShowResources(ResourcesPage type) {
    _type = type;
    setText("title", langString(type == ResourcesPage::Overview ? "资源汇总" : "道具"));
}

void resourcesLayer::onStart() {
    InitData();
    // The item page gets no beat, so it keeps what InitData found.
    if (_type == ResourcesPage::Overview) eachSecond([this] { updateList(); });
}

void resourcesLayer::onEnd() {
    child<RowTable>("resources").dropRows();
}

void resourcesLayer::InitData() {
    auto& list = child<RowTable>("resources");
    // Emptying _lines also forgets which resources were listed, so takeLines checks the level anew
    // for each of them.
    _lines.clear();
    _expiring.clear();
    if (_type == ResourcesPage::Overview) {
        // The result doesn't matter here, as the table is refreshed below in either case.
        takeLines();
    } else {
        for (const auto held : dd.mytools) {
            const PropRow* prop = dd.cfgProp.find(held["tid"]);
            // At level 9 this keeps the items whose vanish is 10. Items with another level, or
            // with no config row, are left out.
            if (!prop || prop->vanish != dd.myinfo["level"] + 1) continue;
            _expiring.push_back({.item = prop->id, .count = held["count"]});
        }
    }
    list.refresh();
    list.scrollToTop();
}

// The figures change each second; the rows are measured again only when one comes or a boost starts or ends.
void resourcesLayer::updateList() {
    auto& list = child<RowTable>("resources");
    // A refresh fills the rows with current figures, so the loop below isn't needed after it.
    if (takeLines()) return list.refresh();
    for (std::size_t index = 0; index < _lines.size(); ++index) {
        // A place without a row widget at the moment is passed over; the fill callback writes its
        // figures when it gets one.
        if (Widget* row = list.findRow(int(index))) showFigures(*row, kLines[_lines[index].place]);
    }
}

// A resource is listed from the level that brings it, and stays listed while the screen is open. True when the
// list or a boost has changed.
bool resourcesLayer::takeLines() {
    std::vector<Line> lines;
    for (std::size_t place = 0; place < std::size(kLines); ++place) {
        const ResourceLine& line = kLines[place];
        const bool listed = std::ranges::any_of(_lines, [place](const Line& at) { return at.place == place; });
        if (!listed && dd.myinfo["level"] < firstLevelWith(line.resource)) continue;
        // The boost is part of what is compared below, so its start or end brings a refresh even
        // when the same resources are listed.
        lines.push_back({.place = place, .boosted = isBoosted(line)});
    }
    if (lines == _lines) return false;
    _lines = std::move(lines);
    return true;
}

}  // namespace qelt
