/*
 * Fills one table with the present skin's remaining time, a row for each skin and a row for the
 * standard look, and sends the player's choice to the server. Opening clears the old state and
 * asks which skin is worn; the answer arrives in onSetAvatar(), which stores it and redraws the
 * rows. A tap changes nothing locally: a new skin shows only once such an answer has come.
 */
#include "game/view/world/change_skin_layer.h"

#include <algorithm>

#include "engine/ui/progress.h"
#include "framework/net_layer.h"
#include "framework/upward/dialogs.h"
#include "game/kit/countdown.h"
#include "game/kit/gifts.h"
#include "game/kit/row_table.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr int kStandardLook = 1103;  // an item

void sendMsg(AvatarAction action, Id skin = 0) {
    qz.net->rpc(setAvatarRequest(action, skin), Mask::Clear);
}

// Opens the synthesis view on the first recipe that yields the item, or with 0 where no recipe
// does.
void onMake(int item) {
    const auto& recipes = dd.cfgPropsynthersis;
    const auto recipe = std::ranges::find(recipes, item, &SynthesisRow::target_id);
    dialogs().showHeChengView(recipe != recipes.end() ? recipe->id : 0);
}

}  // namespace

// With 5 skins there are 7 rows: index 0 is the time, 1 to 5 are places 0 to 4, and index 6 is
// place 5, which fillSkin() takes as the standard look.
void changeSkinLayer::onCreate() {
    // The present skin's time, then the skins, then the standard look.
    child<RowTable>("scrollview")
        .setRows({.count = [] { return int(dd.cfgAppearance.size()) + 2; },
                  .fill = [this](Widget& row, int index) { index == 0 ? fillInfo(row) : fillSkin(row, index - 1); },
                  .model = [](int index) { return index == 0 ? "block4" : "item"; },
                  .fitted = true});
}

void changeSkinLayer::onShowchangeSkin() {
    // Until the query is answered, 0 keeps the bar hidden and the times of an earlier opening out
    // of use.
    _id = _startTime = _endTime = 0;
    showList();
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
    child<RowTable>("scrollview").dropRows();
}

void changeSkinLayer::showList() {
    auto& list = child<RowTable>("scrollview");
    list.refresh();
    list.scrollToTop();
}

void changeSkinLayer::fillInfo(Widget& info) {
    auto& bar = info.child<ProgressBar>("progress");
    bar.setVisible(_id != 0);
    auto& time = bar.child<Countdown>("time");
    time.onShow([this, &bar](Seconds left) {
        // The bar shows the time gone by: with start 1000, end 4600 and 900 left, it stands at
        // 2700 of 3600, three quarters.
        bar.setRatio(double(_endTime - left - _startTime), double(_endTime - _startTime));
    });
    time.countWhileOpen(
        *this, [this] { return _endTime; }, true);
}

// The skins' rows are named by their items.
void changeSkinLayer::fillSkin(Widget& row, int place) {
    const bool standard = place == int(dd.cfgAppearance.size());
    // Null for the last place, where the iterator would be past the table's end.
    const AppearanceRow* skin = standard ? nullptr : &*(dd.cfgAppearance.begin() + place);
    const int item = skin ? skin->itemid : kStandardLook;
    row.setTag(item);
    if (skin) {
        row.setText("name", langString(skin->name));
        row.setText("info", langString(skin->tips));
        row.onTap("sure", [this, id = skin->id] { onUse(AvatarAction::Apply, id); });
        row.onTap("sure1", [item] { onMake(item); });
    } else {
        const PropRow& look = dd.cfgProp[kStandardLook];
        row.setText("name", langString(look.name));
        row.setText("info", langString(look.tips));
        row.onTap("sure", [this] { onUse(AvatarAction::UseItem, 0); });
    }
    row.show("sure1", !standard);
    showProp(row.child<ItemSlot>("ico"), item, "");
    // The standard look's count stays as the slot shows it.
    if (skin) row.setText("ico/count", std::to_string(getToolsCount(item)));
}

void changeSkinLayer::showCounts() {
    child<RowTable>("scrollview").refresh();
}

void changeSkinLayer::onUse(AvatarAction action, Id skin) {
    if (!isOpen()) return;
    // Asks first only when another skin would be replaced. With skin 3 worn, choosing 3 again is
    // sent at once, while 5 or the standard look, passed as 0, needs the player's consent.
    if (_id == 0 || skin == _id) return sendMsg(action, skin);
    dialogs().onShowSure(*this, {.title = langString("警告"),
                                 .text = child<RowTable>("scrollview").model("block4").child<Widget>("heroname").text(),
                                 .onConfirm = [action, skin] { sendMsg(action, skin); },
                                 .look = SureLook::SignOnly});
}

void changeSkinLayer::onSetAvatar(const AvatarResult& result) {
    if (!result.code.ok()) return;
    _id = result.skin;
    _startTime = result.start;
    _endTime = result.end;
    showCounts();
}

}  // namespace qelt
