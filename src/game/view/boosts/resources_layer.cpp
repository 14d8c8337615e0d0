#include "game/view/boosts/resources_layer.h"

#include "engine/ui/list_view.h"
#include "engine/ui/progress.h"
#include "framework/upward/hud.h"
#include "game/kit/gifts.h"
#include "game/kit/kit.h"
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
    row.onTap("supplement",
              [&line] { hud().onShowMulTools(hud().node(), {.showtype = line.packs, .closeAfterUse = true}); });
    row.onTap("buff",
              [&line] { hud().onShowMulTools(hud().node(), {.showtype = line.boosts, .closeAfterUse = true}); });
}

void showFigures(Widget& row, const ResourceLine& line) {
    const std::string column(columnOf(line.resource));
    const Count output = dd.myResOut[column];
    const Count upkeep = dd.myResOut["keepfood"];
    row.setText("total", figure("总量", showKM(getResource(line.resource))));
    row.setText("production", figure("产量", getFormatMoney(output)));
    row.setText("upperlimit", figure("生产上限", getFormatMoney(dd.myResOut[column + "_max"])));
    row.setText("keep", figure("维持", getFormatMoney(upkeep)));
    row.child("keep").setColor(upkeep > output ? palette::kBad : palette::kMuted);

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

}  // namespace

void resourcesLayer::onShowResources(ResourcesPage type) {
    _type = type;
    setText("title", langString(type == ResourcesPage::Overview ? "资源汇总" : "道具"));
}

void resourcesLayer::onStart() {
    InitData();
    if (_type == ResourcesPage::Overview) eachSecond([this] { updateList(); });
}

void resourcesLayer::onEnd() {
    child("resources").removeAllChildren();
}

void resourcesLayer::InitData() {
    auto& list = child<ListView>("resources");
    list.removeAllChildren();
    if (_type == ResourcesPage::Overview) {
        updateList();
    } else {
        for (const auto held : dd.mytools) {
            const PropRow* prop = dd.cfgProp.find(held["tid"]);
            if (!prop || prop->vanish != dd.myinfo["level"] + 1) continue;
            fillItem(list.addClone(child<Widget>("ExpiredItem")), prop->id, held["count"]);
        }
    }
    list.scrollToTop();
}

void resourcesLayer::updateList() {
    auto& list = child<ListView>("resources");
    std::size_t place = 0;
    for (const ResourceLine& line : kLines) {
        if (!list.findChild(line.tag)) {
            if (dd.myinfo["level"] < firstLevelWith(line.resource)) continue;
            const Ref<Widget> row = child<Widget>("item").clone();
            fillResource(*row, line);
            list.insertItem(row, place);
            countBoostTime(*this, row->child<ProgressBar>("forgeinfo/progressbar"), line.effect);
        }
        showFigures(list.item(place++), line);
    }
}

}  // namespace qelt
