#include "game/view/buildings/requirement_list.h"

#include "engine/ui/list_view.h"
#include "game/kit/kit.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/gift_display.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/rules/construction.h"

namespace qelt {
namespace {

struct Caption {
    std::string icon;
    std::string name;
};

Caption captionOf(RowKind kind, int id) {
    switch (kind) {
        case RowKind::Building: return {getBuildImage(id, getBuildLevel(id)), langString(dd.cfgBuilding[id].name)};
        case RowKind::Exp: return {"⭐", langString("经验")};
        case RowKind::Power: return {"⚔️", langString("战力")};
        case RowKind::Item: return {getToolsIcon(id), langString(dd.cfgProp[id].name, dd.cfgProp[id].name1_lan)};
        case RowKind::Tec:
            return {"🔬", id == kEveryResearch ? langString("全部科技") : langString(dd.cfgTec[id].tec_name)};
        default: {
            const auto gift = GiftKind(*resourceOf(kind));
            return {getGiftsIcon(gift, 0), getGiftsTips(gift, 0, 0).name};
        }
    }
}

std::string amountText(RowKind kind, Count amount) {
    if (kind == RowKind::Building || kind == RowKind::Tec) return levelText(amount);
    return resourceOf(kind) ? showKM(amount) : getFormatMoney(amount);
}

std::string heldText(const Requirement& need) {
    if (need.kind == RowKind::Building && need.held == 0) return langString("无");
    if (need.kind == RowKind::Tec && need.id == kEveryResearch) return {};
    return amountText(need.kind, need.held);
}

bool offersWayOut(const Requirement& need) {
    if (need.met || need.kind == RowKind::Item) return false;
    return need.kind != RowKind::Building || need.held > 0;
}

void showVerdict(Widget& row, const Requirement& need) {
    row.setText("have", heldText(need));
    row.child("have").setColor(need.met ? palette::kGood : palette::kBad);
    row.show("fuhe", need.met);
    row.show("change", offersWayOut(need));
    if (need.kind == RowKind::Tec && need.id == kEveryResearch) row.child("needs").setColor(palette::kBad);
}

}  // namespace

ListView& RequirementList::list() const {
    return _area.child<ListView>("needs");
}

void RequirementList::clear() {
    list().removeAllChildren();
}

void RequirementList::show(const BuildingLevelRow& level, const ChangeHandler& onChange) {
    constexpr float kScrollSeconds = 0.2F;
    clear();
    list().addClone(_area.child<Widget>("td01"));
    for (const Requirement& need : requirementsOf(level)) {
        Widget& row = addItem(need.kind, need.id, need.need);
        const bool isLink = need.kind == RowKind::Building || need.kind == RowKind::Tec;
        row.setTag(Tag(need.kind));
        row.setText("change", isLink ? langString("查看") : langString("购买"));
        row.onTap("change", [onChange, need] { onChange(need.kind, need.id); });
        showVerdict(row, need);
    }

    const auto rewards = rewardsOf(level);
    if (!rewards.empty()) addTitle(langString("奖励"));
    for (const LevelReward& reward : rewards) addItem(reward.kind, reward.id, reward.count);
    list().scrollToTop(kScrollSeconds);
}

bool RequirementList::update(const BuildingLevelRow& level, RowKind kind) {
    auto* row = list().findChild<Widget>(Tag(kind));
    if (!row || (!resourceOf(kind) && kind != RowKind::Item)) return false;
    for (const Requirement& need : requirementsOf(level)) {
        if (need.kind != kind) continue;
        showVerdict(*row, need);
        row->show("change", !need.met);
    }
    return true;
}

void RequirementList::addTitle(const std::string& text) {
    list().addClone(_area.child<Widget>("th01")).setText(text);
}

Widget& RequirementList::addItem(RowKind kind, int id, Count amount) {
    Widget& row = list().addClone(_area.child<Widget>("item"));
    stripe(row, list().itemCount());
    const Caption caption = captionOf(kind, id);
    row.setPicture("icon", caption.icon);
    row.setText("res", caption.name);
    row.setText("needs", amountText(kind, amount));
    return row;
}

}  // namespace qelt
