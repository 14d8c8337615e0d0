/*
 * Shows one sentry tower from a copy of its record. Opening looks the tower up by `args.cid` and
 * keeps the copy in `_info`; `showList` then writes the head and refreshes the list, whose
 * callbacks read the same `_info`. An empty `_info` means no rows and an untouched head. Closing
 * drops the rows, hides the head and empties the record.
 */
#include "game/view/war/strong_tower.h"

#include "game/kit/row_table.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"

namespace qelt {
namespace {

constexpr int kGuardFace = 1005;
constexpr const char* kGuard = "黑杰克";

}  // namespace

const char* districtName(int district) {
    switch (district) {
        case 20: return "斯塔灵";
        case 30: return "白石城";
        case 40: return "哥谭";
        // Every id other than 20, 30 and 40 lands here, 0 included, so the result is never null.
        default: return "斯莫威尔";
    }
}

void StrongTowerLayer::onCreate() {
    _rules.attach(child<Widget>("pop"), {.box = &child<Widget>("pop/view"), .close = &child<Widget>("pop/view/shut")});
    onTap("info/help", [this] { _rules.show(); });
    setText("pop/view/content",
            langString("如何占领其他联盟的城区") + "\n" +
                langString("敌对联盟城区的任意一座哨塔被摧毁后，在守卫恢复之前，城区内的玩家城市都可以被攻击。") +
                "\n" + langString("摧毁全部4座哨塔，在守卫恢复之前占领核心并坚守8小时，即可占领该城区。"));
    // The guard, and then his rules.
    child<RowTable>("list").setRows({.count = [this] { return _info ? 2 : 0; },
                                     .fill = [this](Widget& row, int index) { fillRow(row, index); },
                                     .model = [](int index) { return index == 0 ? "item" : "string"; },
                                     .fitted = true});
}

// The record is copied, so later changes in `_Tower` do not reach the popup until it is opened
// again. An unknown `cid` clears `_info`, and `showList` then returns before it touches anything.
void StrongTowerLayer::onShowStrongTower(const SentryTowerArgs& args) {
    const auto tower = dd.sites._Tower.find(args.cid);
    _info = tower == dd.sites._Tower.end() ? std::nullopt : std::optional(tower->second);
    _id = args.district;
    showList();
}

// The rows go before the record, because `fillRow` reads `_info` for the guard's row without
// testing it.
void StrongTowerLayer::onEnd() {
    child<RowTable>("list").dropRows();
    show("head", false);
    _info.reset();
}

bool StrongTowerLayer::onReturn() {
    return _rules.closeOnBack();
}

void StrongTowerLayer::showList() {
    if (!_info) return;
    const std::string district = langString(districtName(_id));
    Widget& head = child<Widget>("head");
    head.setVisible(true);
    head.setPicture("Image_71", "images/active/702.png");
    head.setText("name", district);
    head.setText("zbd", langString("欢迎来到{0}，黑杰克会帮助你守护这里，在核心可以对黑杰克进行强化。", {district}));
    child<RowTable>("list").refresh();
}

void StrongTowerLayer::fillRow(Widget& row, int index) {
    if (index == 1) {
        return row.setText("string", langString("黑杰克的兵力会缓慢恢复，但如果被彻底击败，恢复需要更长的时间。"));
    }
    row.setText("name", langString(kGuard));
    row.setPicture("ico/ico", getPlayerIcon(kGuardFace));
    row.setText("info", partOf(_info->nowbing, _info->maxbing));
}

}  // namespace qelt
