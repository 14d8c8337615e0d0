/*
 * Offers a list of portraits, marks one and sends it to the server, closing once the change is
 * accepted. Opening builds _heads, and onStart then draws them and marks the one in use. _heads
 * and _items run in parallel, the cell at a place showing the head at that place, so a change to
 * the order of one must be matched in the other.
 */
#include "game/view/heroes/change_head_layer.h"

#include "engine/ui/scroll_view.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/upward/toasts.h"
#include "message/personal/profile.h"
#include "state/dd.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr int kFirstDefault = 1001, kLastDefault = 1015;

// Each head with the item that unlocks it, in the order they are offered.
constexpr std::pair<int, int> kSpecialHeads[]{
    {2003, 1214}, {2004, 1215}, {2009, 1109}, {2008, 1108}, {2006, 1106}, {2005, 1105}, {2002, 1102},
    {2001, 1101}, {2012, 1078}, {2011, 1077}, {2010, 1076}, {2015, 1064}, {2014, 1063}, {2013, 1062},
    {2018, 1123}, {2017, 1122}, {2016, 1121}, {2021, 1130}, {2020, 1129}, {2019, 1128}, {2024, 1133},
    {2023, 1132}, {2022, 1131}, {2027, 1136}, {2026, 1135}, {2025, 1134}, {2030, 1139}, {2029, 1138},
    {2028, 1137}, {2032, 1275}, {2031, 1274}, {2035, 1285}, {2034, 1284}, {2033, 1283}, {2038, 1289},
    {2037, 1288}, {2036, 1287}, {2041, 1297}, {2040, 1296}, {2039, 1295}, {2042, 1300}, {2043, 1302},
};

}  // namespace

void changeHeadLayer::onCreate() {
    onTap("change", [this] { change(); });
    child<Widget>("head").onTap([this](Widget& cell) { onSelect(cell); });
}

// Nothing is chosen until the opening chooses the portrait in use, so a stale choice is never sent.
void changeHeadLayer::onShowChangeHeadLayer() {
    _selectid = 0;
    setChangeBtnLight(false);
    // The answer to a portrait change arrives as the same event that a new lord name uses.
    whileOpen(qz.net->registerEvent(Qmb_User_ChangeName, [this](const ChangeNameResult& r) { onChangeHead(r.code); }));
    _heads.clear();
    // With only item 1214 held, the list is 2003 and then 1001 to 1015, sixteen heads.
    for (const auto& [head, item] : kSpecialHeads) {
        if (getToolsCount(item) > 0) _heads.push_back(head);
    }
    for (int head = kFirstDefault; head <= kLastDefault; ++head) _heads.push_back(head);
}

void changeHeadLayer::onStart() {
    // Must come first: it leaves a live cell for each head, which the loop below relies on when it
    // dereferences _items. If the face in use is not among the heads, nothing is marked and the
    // button stays grey.
    updateHeadList();
    for (std::size_t i = 0; i < _heads.size(); ++i) {
        if (_heads[i] == dd.myinfo["face"]) onSelect(*_items[i]);
    }
}

// The cells themselves stay for the next opening, when updateHeadList gives them pictures again.
void changeHeadLayer::freePictures() {
    for (const auto& cell : _items) {
        if (!cell) continue;
        cell->setPicture("face", kNoPicture);
        cell->show("selected", false);
        cell->show("tick", false);
    }
}

void changeHeadLayer::updateHeadList() {
    // Dead handles go first, so that a place below the size of _items has a widget. All cells are
    // then hidden, and those past the end of a shorter list stay so.
    std::erase_if(_items, [](const Handle<Widget>& cell) { return !cell; });
    for (const auto& cell : _items) cell->setVisible(false);
    auto& grid = child<Widget>("list/grid");
    for (std::size_t i = 0; i < _heads.size(); ++i) {
        if (i >= _items.size()) _items.emplace_back(grid.addClone(child<Widget>("head")));
        Widget& cell = *_items[i];
        cell.setVisible(true);
        cell.setPicture("face", getPlayerIcon(_heads[i]));
        cell.show("selected", false);
        cell.show("tick", false);
    }
    child<ScrollView>("list").scrollToTop();
}

void changeHeadLayer::setChangeBtnLight(bool lit) {
    auto& button = child<Widget>("change");
    button.setGrey(!lit);
    button.setTouchable(lit);
}

void changeHeadLayer::onSelect(Widget& cell) {
    for (std::size_t i = 0; i < _items.size(); ++i) {
        Widget* each = _items[i].get();
        if (!each) continue;
        each->show("selected", each == &cell);
        each->show("tick", each == &cell);
        // A cell shows the head of its place; one past the list is hidden and can't be tapped.
        if (each == &cell && i < _heads.size()) _selectid = _heads[i];
    }
    // The button lights up for the portrait in use as well; change() answers that choice with a
    // tip and sends nothing.
    setChangeBtnLight(true);
}

void changeHeadLayer::change() {
    if (_selectid == 0) return;
    if (dd.myinfo["face"] == _selectid) return tip("正在使用该头像");
    qz.net->rpc(changeFaceRequest(_selectid), Mask::Clear);
}

void changeHeadLayer::onChangeHead(Code code) {
    // After a refusal the popup stays open, with the choice kept for another try.
    if (refuse(code)) return;
    tip("更换成功", TipStyle::Good);
    close();
}

}  // namespace qelt
