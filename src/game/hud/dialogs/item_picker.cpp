/*
 * Runs two sheets that spend items. ItemPicker lists the items of one show type and either hands
 * the tapped one to its opener or sends the use request itself; the answer comes back as an event,
 * on which onUsed refreshes the strip. ItemConfirm shows one given item and count, and leaves the
 * action to the callback that it was opened with.
 */
#include "game/hud/dialogs/item_picker.h"

#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/tasks.h"
#include "framework/sounds.h"
#include "framework/upward/toasts.h"
#include "framework/upward/tutorial.h"
#include "game/guide/lessons.h"
#include "game/kit/gifts.h"
#include "game/kit/item_strip.h"
#include "message/prop_message.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/gift_display.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr int kShieldShowtype = 16;

// Keeps the order of dd.cfgPropOrder, apart from the item that a running lesson wants first. An
// item is listed when the player holds it or the shop sells it; kGreenCard is listed even when
// neither is so.
std::vector<int> itemsToOffer(int showtype) {
    std::vector<int> items;
    for (const int id : dd.cfgPropOrder) {
        const PropRow& prop = dd.cfgProp[id];
        const bool obtainable = getToolsCount(id) > 0 || prop.shop == 1 || id == kGreenCard;
        if (prop.showtype == showtype && obtainable) items.push_back(id);
    }
    if (const auto first = Lessons::itemFirst(Lessons::Picker::Items)) putFirst(items, *first);
    return items;
}

// The resource's number serves as its gift kind too, which is how the title gets its name.
void offerTasks(Resource lacking) {
    dialogs().onShowSure(dialogs().node(),
                         {.title = langString("{0} 不足", getGiftsTips(GiftKind(lacking), 0, 0).name),
                          .text = langString("您没有可以使用的资源道具.\n完成任务可以获得大量资源奖励，是否前往?"),
                          .onConfirm = [] { pop.onShowPopDialog(screen::task, {}); },
                          .look = SureLook::Warning,
                          .buttons = SureButtons::Offer,
                          .offerLabel = langString("去看看")});
}

void warnOfPrisoners(std::function<void()> goOn) {
    dialogs().onShowSure(dialogs().node(),
                         {.title = langString("警告"),
                          .text = langString("此时开启保护，将自动释放监狱中所有俘虏，是否仍要开启？"),
                          .onConfirm = std::move(goOn),
                          .look = SureLook::Warning,
                          .buttons = SureButtons::Offer,
                          .offerLabel = langString("使用")});
}

}  // namespace

void ItemPicker::onCreate() {
    SheetDialog::onCreate();
    auto& strip = view().child<ItemStrip>("tools");
    strip.onUse([this](int item, ItemSource source) { use(item, source); });
    strip.onResize([this](float growth) { settle(growth); });
}

// With nothing to list the sheet does not open: a show type that stands for a resource leads to
// the offer of tasks, another to nothing at all. _pick has to be set before showResource, which
// reads the show type from it.
void ItemPicker::onShowMulTools(ItemPick pick) {
    const std::vector<int> items = itemsToOffer(pick.showtype);
    if (items.empty()) {
        if (const auto resource = resourceOfShowtype(pick.showtype)) offerTasks(*resource);
        return;
    }
    _pick = std::move(pick);
    view().child<ItemStrip>("tools").setItems(items);
    showResource();
    rise();

    whileOpen(qz.net->registerEvent(Qmb_prop_use, [this](const PropResult& result) { onUsed(result); }));
    // Every city resource is watched, but showResource draws the one of the current pick, so a
    // change in another merely draws the same amount again.
    for (const Resource resource : kCityResources) {
        whileOpen(qz.net->bindProperty(columnOf(resource), [this] { showResource(); }));
    }
}

void ItemPicker::showResource() {
    const auto resource = resourceOfShowtype(_pick.showtype);
    view().show("res", resource.has_value());
    if (!resource) return;
    view().setPicture("res/icon", getGiftsIcon(GiftKind(*resource), 0));
    view().setText("res/count", getFormatMoney(getResource(*resource)));
}

void ItemPicker::use(int item, ItemSource source) {
    // With onPick set, the opener takes the item and no request goes out from here. The callback
    // is copied out of _pick, so it stays alive while it runs even if it opens the picker with
    // another pick.
    if (const auto handOver = _pick.onPick) {
        playSound(sound::Spend);
        handOver(item);
        return dismiss();
    }
    // Holds item and source by value, since the warning may run it long after use has returned.
    const auto send = [item, source] { qz.net->rpc(usePropRequest(item, 1, source), Mask::Clear); };
    // A shield frees the prisoners, so with some in the prison the request waits for the player's
    // consent; otherwise it goes at once.
    if (dd.cfgProp[item].showtype == kShieldShowtype && dd.myinfo["GeneralPrisonerCnt"] > 0) {
        warnOfPrisoners(send);
    } else {
        send();
        playSound(sound::Spend);
    }
    if (_pick.closeAfterUse) dismiss();
}

void ItemPicker::onUsed(const PropResult& result) {
    // A refused use leaves the strip and the tutorial as they were.
    if (refuse(result.code)) return;
    view().child<ItemStrip>("tools").refresh(result.item);
    tutorial().GuideCheck();
}

void ItemConfirm::onCreate() {
    SheetDialog::onCreate();
    onTap("view/sure", [this] { confirm(); });
    onTap("view/buy", [this] { confirm(); });
}

void ItemConfirm::onShowSureUseTools(const std::string& tips, int item, int count, std::function<void()> onConfirm) {
    const GiftTips texts = getGiftsTips(GiftKind::Item, item, count);
    const Count held = getToolsCount(item);
    // With 5 needed and 2 held, 3 are missing: "buy" shows the price of 3. With 7 held it is -2,
    // so "sure" shows, and the price is held at 0 rather than going negative.
    const Count missing = count - held;
    Widget& box = view();
    box.setText("title", langString(tips));
    showProp(box.child<ItemSlot>("slot"), item, {});
    box.setText("name", texts.name);
    box.setText("info", texts.tip);
    box.setText("held", countText(held));
    box.child("held").setColor(missing > 0 ? palette::kBad : palette::kMuted);
    box.show("sure", missing <= 0);
    box.show("buy", missing > 0);
    box.setText("buy/count", getFormatMoney(dd.cfgProp[item].value * std::max<Count>(missing, 0)));
    _callback = std::move(onConfirm);
    constexpr float kRiseFrom = 255;
    riseBy(kRiseFrom);
}

void ItemConfirm::confirm() {
    // Run from a copy, so that a callback which sets this box up anew does not destroy itself
    // midway.
    if (const auto callback = _callback) callback();
    dismiss();
}

}  // namespace qelt
