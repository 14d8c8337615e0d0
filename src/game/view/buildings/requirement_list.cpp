/*
 * Turns a level's needs and rewards into lines, and lets the table draw its rows from them. `show`
 * builds the lines anew and refreshes the table, while `update` judges one line again and refills
 * its row in place. The table reaches the lines by index through the callbacks set in the
 * constructor, so `_lines` has to be complete before a refresh.
 */
#include "game/view/buildings/requirement_list.h"

#include <algorithm>

#include "game/kit/kit.h"
#include "game/kit/row_table.h"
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

// The default case is left with the five resources, for which resourceOf has a value; a new kind
// above Silver needs its own case, or the dereference there has nothing to read.
Caption captionOf(RowKind kind, int id) {
    switch (kind) {
        case RowKind::Building: return {getBuildImage(id, getBuildLevel(id)), langString(dd.cfgBuilding[id].name)};
        case RowKind::Exp: return {"⭐", langString("经验")};
        case RowKind::Power: return {"⚔️", langString("战力")};
        case RowKind::Item: return {getToolsIcon(id), propName(dd.cfgProp[id])};
        case RowKind::Tec:
            return {"🔬", id == kEveryResearch ? langString("全部科技") : langString(dd.cfgTec[id].tec_name)};
        default: {
            const auto gift = GiftKind(*resourceOf(kind));
            return {getGiftsIcon(gift, 0), getGiftsTips(gift, 0, 0).name};
        }
    }
}

// Three styles: levels as level text, resources shortened by showKM, and the rest, such as items
// and experience, as full figures.
std::string amountText(RowKind kind, Count amount) {
    if (kind == RowKind::Building || kind == RowKind::Tec) return levelText(amount);
    return resourceOf(kind) ? showKM(amount) : getFormatMoney(amount);
}

// The row that asks for all research has no single level to show, so its held text stays empty.
std::string heldText(const Requirement& need) {
    if (need.kind == RowKind::Building && need.held == 0) return langString("无");
    if (need.kind == RowKind::Tec && need.id == kEveryResearch) return {};
    return amountText(need.kind, need.held);
}

// Decides the button when the list is first shown. An unmet item gets none, nor does a building
// the player lacks altogether; one held at level 3 where 5 is needed does.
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

// The callbacks keep `this`, so the list must stay at its address for as long as the table can
// call them.
RequirementList::RequirementList(Widget& area) : _area(area) {
    list().setRows({.count = [this] { return int(_lines.size()); },
                    .fill = [this](Widget& row, int index) { fill(row, std::size_t(index)); },
                    .model =
                        [this](int index) {
                            // Picks the row template by the line's model. `fill` branches on the
                            // same model, so a new one has to be handled in both.
                            switch (_lines[std::size_t(index)].model) {
                                case Line::Model::Heading: return "td01";
                                case Line::Model::Title: return "th01";
                                default: return "item";
                            }
                        },
                    .fitted = true});
}

RowTable& RequirementList::list() const {
    return _area.child<RowTable>("needs");
}

void RequirementList::clear() {
    _lines.clear();
    _onChange = nullptr;
    list().dropRows();
}

void RequirementList::show(const BuildingLevelRow& level, const ChangeHandler& onChange) {
    constexpr float kScrollSeconds = 0.2F;
    // Set ahead of the refresh, because `fill` copies the handler into each button it sets up.
    _onChange = onChange;
    _lines.clear();
    _lines.push_back({.model = Line::Model::Heading});
    for (const Requirement& need : requirementsOf(level)) {
        _lines.push_back({.kind = need.kind, .id = need.id, .amount = need.need, .need = need});
    }

    const auto rewards = rewardsOf(level);
    if (!rewards.empty()) _lines.push_back({.model = Line::Model::Title, .title = langString("奖励")});
    // Rewards leave `need` empty, which is how `fill` and `update` tell them from things needed.
    for (const LevelReward& reward : rewards) {
        _lines.push_back({.kind = reward.kind, .id = reward.id, .amount = reward.count});
    }
    list().refresh();
    list().scrollToTop(kScrollSeconds);
}

// Only resources and the item can be judged again. Building and research rows give false even when
// listed, and the caller has to rebuild the list for those.
bool RequirementList::update(const BuildingLevelRow& level, RowKind kind) {
    const auto line =
        std::ranges::find_if(_lines, [kind](const Line& shown) { return shown.need && shown.need->kind == kind; });
    if (line == _lines.end() || (!resourceOf(kind) && kind != RowKind::Item)) return false;
    for (const Requirement& need : requirementsOf(level)) {
        if (need.kind != kind) continue;
        line->need = need;
        // From here on the line's button follows the verdict alone, even for an item.
        line->judgedAgain = true;
    }
    // Without a row for the line at the moment, the new verdict waits in `_lines` until the table
    // next fills one.
    if (Widget* row = list().findRow(int(line - _lines.begin()))) fill(*row, std::size_t(line - _lines.begin()));
    return true;
}

// Rows are reused for other lines, so each branch must set or clear whatever an earlier line may
// have left on the row.
void RequirementList::fill(Widget& row, std::size_t index) const {
    const Line& line = _lines[index];
    if (line.model == Line::Model::Heading) return;
    if (line.model == Line::Model::Title) return row.setText(line.title);

    // The rows count the heading above them for their stripes.
    stripe(row, index + 1);
    const Caption caption = captionOf(line.kind, line.id);
    row.setPicture("icon", caption.icon);
    row.setText("res", caption.name);
    row.setText("needs", amountText(line.kind, line.amount));
    // Only the row of every research marks what it needs.
    row.child("needs").setColor(list().model("item").child("needs").color());
    if (!line.need) {
        // A row that showed a thing needed before shows no verdict on a thing given.
        row.setText("have", "");
        row.show("fuhe", false);
        row.show("change", false);
        return;
    }
    const Requirement& need = *line.need;
    const bool isLink = need.kind == RowKind::Building || need.kind == RowKind::Tec;
    row.setText("change", isLink ? langString("查看") : langString("购买"));
    // The handler owns copies of the need and the callback, so a tap does not depend on `_lines`,
    // which may have been rebuilt since.
    row.onTap("change", [onChange = _onChange, need] {
        if (onChange) onChange(need.kind, need.id);
    });
    showVerdict(row, need);
    // Has to come after showVerdict, which sets the button by the first rule. An item short at 3
    // of 5 has no button when first shown, but gets one after an update.
    if (line.judgedAgain) row.show("change", !need.met);
}

}  // namespace qelt
