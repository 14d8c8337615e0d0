/*
 * Asks for a new name for the city or the lord and sends it. The kind given at opening decides the
 * texts, the item, the old name, the request and the screen told at the end. onInitTool shows one
 * of two buttons, by item or by gold, and both lead to change(), which reads from the gold button
 * whether a price applies.
 */
#include "game/view/heroes/change_name_layer.h"

#include "engine/ui/edit_box.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/buildings.h"
#include "framework/screens/profile.h"
#include "framework/sounds.h"
#include "framework/upward/toasts.h"
#include "game/kit/kit.h"
#include "message/city/affairs.h"
#include "message/personal/profile.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/gift_display.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr int kCityNameplate = 1006;
constexpr int kLordNameplate = 1005;

bool isCity(NameKind type) {
    return type == NameKind::City;
}

const char* hintOf(NameKind type) {
    return isCity(type) ? "请输入新的城市名称" : "请输入新的主公名称";
}

}  // namespace

void changeNameLayer::onCreate() {
    onTap("gold", [this] { change(); });
    onTap("use", [this] { change(); });
    child<EditBox>("name").onEdit([](EditBox& edit, EditEvent event) {
        // The old name disappears when editing begins; if nothing is typed, change() stops at the
        // empty text and shows the hint.
        if (event == EditEvent::Began) edit.setText("");
    });
}

// Listening from here, since a tap during the fade-in may already send.
void changeNameLayer::onShowChangeNameLayer(NameKind type) {
    _type = type;
    NetLayer& net = *qz.net;
    whileOpen(net.registerEvent(Qmb_City_ChangeName, [this](const CityNameResult& r) { onChangeNameEvent(r.code); }));
    whileOpen(net.registerEvent(Qmb_User_ChangeName, [this](const ChangeNameResult& r) { onChangeNameEvent(r.code); }));
    setText("title", langString(isCity(type) ? "更改城市名称" : "更改主公名称"));
    setText("hint", langString(hintOf(type)));
    onInitTool(isCity(type) ? kCityNameplate : kLordNameplate);
    // Kept so that change() can turn down a name that was not altered.
    _oldname = isCity(type) ? dd.mycity.text("name") : dd.myinfo.text("name");
    child<EditBox>("name").setText(_oldname);
}

void changeNameLayer::onEnd() {
    const ScreenName caller = isCity(_type) ? ScreenName(screen::mainbase) : ScreenName(screen::powerInfo);
    // The caller may already be closed, in which case there is no masking to take away.
    if (auto* owner = pop.getDialog<MaskingView>(caller)) owner->closeMasking();
}

void changeNameLayer::freePictures() {
    child<ItemSlot>("tool/slot").setItem(kNoPicture, 0);
}

void changeNameLayer::onInitTool(int item) {
    const Count held = getToolsCount(item);
    const PropRow* prop = dd.cfgProp.find(item);
    child<ItemSlot>("tool/slot").setItem(getToolsIcon(item), prop ? prop->color : 0);
    auto& count = child<Widget>("tool/count");
    count.setText(countText(held));
    count.setColor(held < 1 ? palette::kBad : palette::kMuted);
    setText("tool/cost", langString("消耗 {0} {1} 个", prop ? propName(*prop) : "", 1));
    setText("gold/count", getFormatMoney(prop ? prop->value : 0));
    // The tag carries the price to change(). An item without a configuration row has the price 0.
    child<Widget>("gold").setTag(prop ? prop->value : 0);
    // Exactly one button shows: holding 0 gives the gold one, holding 3 the other.
    show("gold", held < 1);
    show("use", held >= 1);
}

void changeNameLayer::change() {
    const std::string name = child<EditBox>("name").text();
    if (name.empty() || name == _oldname) return tip(hintOf(_type));
    // A visible gold button means that no item is held. With a price of 200 and 150 gold, the
    // top-up is offered and no request goes out; with an item, the gold is not looked at.
    if (child("gold").isVisible() && Count(child("gold").tag()) > dd.gold()) {
        return offerTopUp();
    }
    qz.net->rpc(isCity(_type) ? changeCityNameRequest(name) : changeLordNameRequest(name), Mask::Clear);
}

void changeNameLayer::onChangeNameEvent(Code code) {
    // A refused name leaves the popup open with the text still in the box.
    if (refuse(code)) return;
    close();
    playSound(sound::Spend);
    tip("更改成功", TipStyle::Good);
}

}  // namespace qelt
