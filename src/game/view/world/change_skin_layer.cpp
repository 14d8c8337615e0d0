#include "game/view/world/change_skin_layer.h"

#include <algorithm>

#include "engine/ui/progress.h"
#include "engine/ui/scroll_view.h"
#include "framework/net_layer.h"
#include "framework/upward/hud.h"
#include "game/kit/countdown.h"
#include "game/kit/gifts.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr int kStandardLook = 1103;  // an item
constexpr Tag kInfoRow = 1;

void sendMsg(AvatarAction action, Id skin = 0) {
    qz.net->rpc(setAvatarRequest(action, skin), Mask::Clear);
}

void onMake(int item) {
    const auto& recipes = dd.cfgPropsynthersis;
    const auto recipe = std::ranges::find(recipes, item, &SynthesisRow::target_id);
    hud().showHeChengView(recipe != recipes.end() ? recipe->id : 0);
}

}  // namespace

void changeSkinLayer::onShowchangeSkin() {
    _id = _startTime = _endTime = 0;
    showList();
    update();
}

bool changeSkinLayer::onBefore() {
    whileOpen(qz.net->registerEvent(Qmb_SetAvatar, [this](const AvatarResult& r) { onSetAvatar(r); }));
    whileOpen(qz.net->registerEvent(Qmb_ItemExchange, [this](Code code) {
        if (code.ok()) showCounts();
    }));
    sendMsg(AvatarAction::Query);
    return true;
}

void changeSkinLayer::onStart() {
    eachSecond();
}

void changeSkinLayer::onEnd() {
    child("scrollview").removeAllChildren();
}

void changeSkinLayer::showList() {
    auto& list = child<ScrollView>("scrollview");
    list.removeAllChildren();
    _counted.clear();
    Widget& info = list.addClone(child<Widget>("block4"));
    info.setTag(kInfoRow);
    _info = info;
    auto& bar = info.child<ProgressBar>("progress");
    auto& time = bar.child<Countdown>("time");
    time.onShow([this, &bar](Seconds left) {
        bar.setRatio(double(_endTime - left - _startTime), double(_endTime - _startTime));
    });
    time.countWhileOpen(*this, [this] { return _endTime; });
    for (const AppearanceRow& skin : dd.cfgAppearance) {
        Widget& row = addRow(skin.itemid, langString(skin.name), langString(skin.tips));
        row.onTap("sure", [this, id = skin.id] { onUse(AvatarAction::Apply, id); });
        row.onTap("sure1", [item = skin.itemid] { onMake(item); });
        _counted.push_back({row, skin.itemid});
    }
    const PropRow& standard = dd.cfgProp[kStandardLook];
    Widget& row = addRow(kStandardLook, langString(standard.name), langString(standard.tips));
    row.onTap("sure", [this] { onUse(AvatarAction::UseItem, 0); });
    row.show("sure1", false);
    showCounts();
    list.scrollToTop();
}

Widget& changeSkinLayer::addRow(int item, const std::string& name, const std::string& info) {
    Widget& row = child<Widget>("scrollview").addClone(child<Widget>("item"));
    row.setTag(item);
    row.setText("name", name);
    row.setText("info", info);
    showProp(row.child<ItemSlot>("ico"), item, "");
    return row;
}

void changeSkinLayer::showCounts() {
    for (const auto& [row, item] : _counted) row->setText("ico/count", std::to_string(getToolsCount(item)));
}

void changeSkinLayer::update() {
    Widget* info = _info.get();
    if (info == nullptr) return;
    auto& bar = info->child<ProgressBar>("progress");
    bar.setVisible(_id != 0);
    bar.child<Countdown>("time").refresh();
}

void changeSkinLayer::onUse(AvatarAction action, Id skin) {
    if (!isOpen()) return;
    if (_id == 0 || skin == _id) return sendMsg(action, skin);
    hud().onShowSure(*this, {.title = langString("警告"),
                             .text = child<Widget>("block4/heroname").text(),
                             .onConfirm = [action, skin] { sendMsg(action, skin); },
                             .warningIcon = true});
}

void changeSkinLayer::onSetAvatar(const AvatarResult& result) {
    if (!result.code.ok()) return;
    _id = result.skin;
    _startTime = result.start;
    _endTime = result.end;
    update();
    showCounts();
}

}  // namespace qelt
